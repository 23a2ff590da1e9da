#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// One argument of a composite format pattern.
class FormatArg {
public:
    enum class Kind { Float, Double, Integer, Text };

    FormatArg(float value) : m_kind(Kind::Float), m_float(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(int value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    Kind kind() const { return m_kind; }
    float asFloat() const { return m_float; }
    double asDouble() const { return m_double; }
    long long asInteger() const { return m_integer; }
    std::string_view asText() const { return m_text; }

private:
    Kind m_kind;
    float m_float = 0;
    double m_double = 0;
    long long m_integer = 0;
    std::string_view m_text;
};

// Reading of content numbers and formatting of numbers by pattern.
//
// Reading is independent of the number format in force: optional surrounding white space, an
// optional sign, digits with optional "," thousands separators, an optional "." fraction and an
// optional exponent ("1.5e2").
//
// Writing uses composite patterns: literal text with placeholders "{index}" or
// "{index:pattern}" ("{{" and "}}" write single braces). A number pattern is built from "0" (a
// digit always written), "#" (a digit written unless it is a leading or trailing zero), "." (the
// decimal separator of the current number format) and literal text ('quoted', "quoted" or
// \escaped characters are literal too); up to three sections separated by ";" serve positive,
// negative and zero values, each writing its own sign. No pattern means the general form: up to 7
// significant digits for a float, 15 for a double, trailing zeros dropped, scientific notation for
// very large and very small magnitudes. A float is taken to 7 significant digits (a double to 15)
// before the last shown digit is rounded half away from zero. Thousands separators are never
// written. A malformed pattern is written as far as it can be read and never fails.
class ZVFormat {
public:
    // Lenient reader: anything that is not a number (empty text included) reads as 0.
    static float GetFloat(std::string_view value) {
        return value.empty() ? 0.0f : ReadFloat(value).value_or(0.0f);
    }
    // Strict readers: nothing when the text is not a number (or does not fit).
    static std::optional<float> ReadFloat(std::string_view value);
    static std::optional<double> ReadDouble(std::string_view value);
    // A whole number: optional white space and sign, then digits only.
    static std::optional<int> ReadInt(std::string_view value);

    static std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);

    static std::string FormatFloat(std::string_view format, float value);
    static std::string FormatDouble(std::string_view format, double value);
    // "{0:0}" for 0 decimals, "{0:0.00}" for 2, "{0:0.000}" for any other count; then `suffix`.
    static std::string FormatFloat(int numDecimal, float value, std::string_view suffix);
    // The same choice with the sign patterns "{0:+0;-0;0}", "{0:+0.00;-0.00;0.00}" and
    // "{0:+0.000;-0.000;0.000}".
    static std::string FormatFloatWithSign(int numDecimal, float value, std::string_view suffix);
};

} // namespace zorvik
