#pragma once

#include <string>

namespace zv {

// How the driver writes texts and numbers in its output.
class DriverText {
public:
    // Line breaks written as the two characters \n (carriage returns dropped).
    static std::string escapeBreaks(const std::string& text);
    // In double quotes, with " and \ escaped as a script line writes them.
    static std::string quoted(const std::string& text);
    // At most two decimals, trailing zeros dropped, never an exponent (1000000, not 1e+06), no
    // "-0", independent of the locale.
    static std::string number(double value);
};

} // namespace zv
