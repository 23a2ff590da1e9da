#pragma once

#include <string>

namespace zorvik {

// The number format in force for everything the app writes: the decimal separator and the
// minus sign. Content numbers are always read with "." whatever this holds. The default is the
// invariant form ("." and "-"); a platform port sets it from the device's locale, and tests set a
// decimal-comma format to check that reading stays independent of it.
class NumberFormat {
public:
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";

    static const NumberFormat& Current();
    static void SetCurrent(NumberFormat format);
};

} // namespace zorvik
