/*
 * Turns texts and numbers into the spelling the driver prints, each function working on its
 * argument alone.
 */
#include "engine/driver/DriverText.h"

#include <charconv>
#include <cmath>

namespace zv {

std::string DriverText::escapeBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out.push_back(c);
        }
    }
    return out;
}

std::string DriverText::quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out + "\"";
}

std::string DriverText::number(double value) {
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    // A double has at most 309 digits before the point; with sign, point and two decimals that
    // makes 313 characters.
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 2);
    if (ec != std::errc()) {
        return "?";
    }
    std::string out(buf, end);
    // 1.50 becomes 1.5; 100.00 becomes 100. and then 100, as the point ends the loop before the
    // whole digits.
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

} // namespace zv
