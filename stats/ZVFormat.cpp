#include "stats/ZVFormat.h"

#include "stats/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zorvik {

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Checks the reading convention. On success `out` holds the number without thousands
// separators and without a leading "+", ready for std::from_chars (it views `text` itself when
// nothing had to be dropped, otherwise `buffer`).
bool normalizeNumber(std::string_view text, std::string& buffer, std::string_view& out) {
    text = trim(text);
    size_t i = 0;
    bool plus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        plus = text[i] == '+';
        ++i;
    }
    bool digits = false;
    bool commas = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            digits = true;
        } else if (text[i] == ',' && digits) {
            // thousands separator: allowed anywhere after the first digit of the whole part
            commas = true;
        } else {
            break;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            digits = true;
            ++i;
        }
    }
    if (!digits) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        size_t firstDigit = j;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
        }
        if (j > firstDigit) {
            i = j;
        }
    }
    if (i != text.size()) {
        return false;
    }
    if (!plus && !commas) {
        out = text;
        return true;
    }
    buffer.clear();
    for (size_t k = plus ? 1 : 0; k < text.size(); ++k) {
        if (text[k] != ',') {
            buffer += text[k];
        }
    }
    out = buffer;
    return true;
}

// Whether a normalized number that does not fit its type is below 1 in magnitude: the position
// of its first significant digit plus its exponent is not positive.
bool isTiny(std::string_view number) {
    long long position = 0;
    bool seenPoint = false;
    bool found = false;
    size_t i = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (!found && c != '0') {
                found = true;
            }
            if (found && !seenPoint) {
                ++position;
            } else if (!found && seenPoint) {
                --position;
            }
        }
    }
    long long exponent = 0;
    if (i < number.size()) {
        std::string_view e = number.substr(i + 1);
        bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) {
            e.remove_prefix(1);
        }
        for (char c : e) {
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000);
        }
        exponent = negative ? -exponent : exponent;
    }
    return !found || position + exponent <= 0;
}

// Powers of ten that float and double hold exactly.
constexpr float kFloatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                  1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kDoublePowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of content numbers: "[-]digits[.digits]" with few significant digits. Such a
// number is a whole number and a power of ten that the type both holds exactly, so one
// (correctly rounded) division gives the nearest value, as std::from_chars does. Anything else
// (white space, "+", separators, exponents, long digit runs) is left to the full reader.
template <typename T>
bool readPlainDecimal(std::string_view text, T& out) {
    constexpr bool isFloat = std::is_same_v<T, float>;
    constexpr int kMaxDigits = isFloat ? 7 : 15;
    constexpr long kMaxScale = isFloat ? 10 : 22;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    const char* const start = p;
    const char* point = nullptr;
    std::uint64_t mantissa = 0;
    int significant = 0; // digits from the first non-zero one on
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            significant += mantissa != 0 ? 1 : 0;
        } else if (*p == '.' && point == nullptr) {
            point = p;
        } else {
            return false;
        }
    }
    // At least one digit on each side of the point ("5." and ".5" take the full reader).
    const long scale = point != nullptr ? end - point - 1 : 0;
    if (significant > kMaxDigits || scale > kMaxScale || p == start || point == start ||
        (point != nullptr && scale == 0)) {
        return false;
    }
    // The mantissa is below 10^15 here, so the signed conversion is exact.
    const auto whole = static_cast<std::int64_t>(mantissa);
    T value;
    if constexpr (isFloat) {
        value = static_cast<float>(whole) / kFloatPowers[scale];
    } else {
        value = static_cast<double>(whole) / kDoublePowers[scale];
    }
    out = negative ? -value : value;
    return true;
}

template <typename T>
std::optional<T> readNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt; // most effect fields of an attachment are empty
    }
    if (const char c = text.front();
        !isDigit(c) && !isSpace(c) && c != '-' && c != '+' && c != '.') {
        return std::nullopt; // "x" and other words
    }
    if (T value; readPlainDecimal(text, value)) {
        return value;
    }
    std::string buffer;
    std::string_view normalized;
    if (!normalizeNumber(text, buffer, normalized)) {
        return std::nullopt;
    }
    const char* first = normalized.data();
    const char* last = first + normalized.size();
    T value{};
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Magnitudes too small for the type read as 0; too large ones are no usable number.
        return isTiny(normalized) ? std::optional<T>(T{0}) : std::nullopt;
    }
    if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

// A finite non-negative number as decimal digits: value = 0.d1d2d3... x 10^(pointPos), that is
// `digits` with the decimal point after `pointPos` digits (negative: leading zeros first).
// No leading or trailing zeros in `digits`; empty `digits` is zero.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Uint128;

// 10^n for n in 0..38 as 128-bit integers.
Uint128 power10(int n) {
    static const auto table = [] {
        std::array<Uint128, 39> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i) {
            t[i] = t[i - 1] * 10;
        }
        return t;
    }();
    return table[static_cast<size_t>(n)];
}

// An upper bound of the bits of 10^n (log2 10 < 3.322).
int pow10Bits(int n) {
    return n * 3322 / 1000 + 1;
}

// `magnitude` (finite, above 0) rounded to `significantDigits` (at most 17) digits, halves to
// even, in exact integer arithmetic: the result std::to_chars gives, for the magnitudes whose
// scaled value fits 128 bits (decimal exponents -20 to 20). False for any other magnitude.
bool toDecimalExact(double magnitude, int significantDigits, Decimal& d) {
    int binaryExponent = 0;
    double fraction = std::frexp(magnitude, &binaryExponent); // magnitude = fraction * 2^e
    // The 53-bit integer significand: magnitude = mantissa * 2^shift.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = binaryExponent - 53;
    if (mantissa == 0) {
        return false;
    }
    const int zeros = __builtin_ctzll(mantissa);
    mantissa >>= zeros;
    shift += zeros;
    const int mantissaBits = 64 - __builtin_clzll(mantissa);
    // Decimal exponent: 10^exp10 <= magnitude < 10^(exp10 + 1), first estimated from the binary
    // exponent (2^(e-1) <= magnitude < 2^e), then corrected.
    int exp10 = (binaryExponent - 1) * 30103;
    exp10 = exp10 >= 0 ? exp10 / 100000 : -((-exp10 + 99999) / 100000);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // scaled = magnitude * 10^(digits - 1 - exp10) = numerator / denominator exactly, both
        // below 2^126.
        const int scale = significantDigits - 1 - exp10;
        if (exp10 < -20 || exp10 > 20 || scale < -38 || scale > 38) {
            return false;
        }
        const int numeratorBits =
            mantissaBits + (scale > 0 ? pow10Bits(scale) : 0) + (shift > 0 ? shift : 0);
        const int denominatorBits = (scale < 0 ? pow10Bits(-scale) : 0) + (shift < 0 ? -shift : 0);
        if (numeratorBits > 126 || denominatorBits > 125) {
            return false;
        }
        Uint128 numerator = mantissa;
        Uint128 denominator = 1;
        if (scale >= 0) {
            numerator *= power10(scale);
        } else {
            denominator = power10(-scale);
        }
        if (shift >= 0) {
            numerator <<= shift;
        } else {
            denominator <<= -shift;
        }
        Uint128 quotient;
        Uint128 remainder;
        if (scale >= 0) {
            // The denominator is a power of two.
            const int bits = shift < 0 ? -shift : 0;
            quotient = numerator >> bits;
            remainder = numerator - (quotient << bits);
        } else {
            quotient = numerator / denominator;
            remainder = numerator - quotient * denominator;
        }
        if (quotient >= power10(significantDigits)) {
            ++exp10;
            continue;
        }
        if (quotient < power10(significantDigits - 1)) {
            --exp10;
            continue;
        }
        Uint128 twice = remainder * 2;
        if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) {
            ++quotient;
        }
        if (quotient == power10(significantDigits)) {
            quotient = power10(significantDigits - 1);
            ++exp10;
        }
        auto digits = static_cast<std::uint64_t>(quotient);
        while (digits % 10 == 0) {
            digits /= 10;
        }
        char buffer[24];
        auto written = std::to_chars(buffer, buffer + sizeof buffer, digits);
        d.digits.assign(buffer, written.ptr);
        d.pointPos = exp10 + 1;
        return true;
    }
    return false;
}

#else
bool toDecimalExact(double, int, Decimal&) {
    return false;
}
#endif

Decimal toDecimal(double magnitude, int significantDigits) {
    Decimal d;
    if (magnitude == 0) {
        return d;
    }
    if (significantDigits <= 17 && toDecimalExact(magnitude, significantDigits, d)) {
        return d;
    }
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, significantDigits - 1);
    std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (isDigit(text[i])) {
            d.digits += text[i];
        }
    }
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    bool negative = !expText.empty() && expText.front() == '-';
    if (!expText.empty() && (expText.front() == '-' || expText.front() == '+')) {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    d.pointPos = (negative ? -exponent : exponent) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Rounds half away from zero so that at most `fractionDigits` digits follow the point.
void roundTo(Decimal& d, int fractionDigits) {
    int keep = d.pointPos + fractionDigits;
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

std::string integerPart(const Decimal& d) {
    if (d.pointPos <= 0 || d.digits.empty()) {
        return "";
    }
    std::string out = d.digits.substr(0, std::min(d.digits.size(), size_t(d.pointPos)));
    out.append(size_t(d.pointPos) - out.size(), '0');
    return out;
}

std::string fractionPart(const Decimal& d) {
    if (d.digits.empty()) {
        return "";
    }
    if (d.pointPos >= 0) {
        return size_t(d.pointPos) < d.digits.size() ? d.digits.substr(size_t(d.pointPos)) : "";
    }
    return std::string(size_t(-d.pointPos), '0') + d.digits;
}

std::string specialValue(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? NumberFormat::Current().negativeSign + "Infinity" : "Infinity";
}

// The general form: `precision` significant digits, trailing zeros dropped; scientific
// notation ("1.5E+07", "1E-05") when the exponent is below -4 or not below the precision.
std::string generalForm(double value, int precision) {
    if (!std::isfinite(value)) {
        return specialValue(value);
    }
    const NumberFormat& nf = NumberFormat::Current();
    const double magnitude = std::fabs(value);
    if (magnitude >= 1 && magnitude < 1e7 && magnitude == std::floor(magnitude)) {
        // A whole number of at most 7 digits is its own digits at any precision used here.
        char buffer[16];
        auto written =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(magnitude));
        std::string out = value < 0 ? nf.negativeSign : std::string();
        out.append(buffer, written.ptr);
        return out;
    }
    Decimal d = toDecimal(magnitude, precision);
    if (d.digits.empty()) {
        return "0";
    }
    std::string out = value < 0 ? nf.negativeSign : "";
    int exponent = d.pointPos - 1;
    if (exponent > -5 && exponent < precision) {
        std::string whole = integerPart(d);
        out += whole.empty() ? "0" : whole;
        std::string fraction = fractionPart(d);
        if (!fraction.empty()) {
            out += nf.decimalSeparator + fraction;
        }
        return out;
    }
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        out += nf.decimalSeparator + d.digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    std::string expDigits = std::to_string(std::abs(exponent));
    if (expDigits.size() < 2) {
        expDigits.insert(expDigits.begin(), '0');
    }
    return out + expDigits;
}

// One section of a custom number pattern, read into digit placeholders and literals.
struct Token {
    enum class Type { Zero, Hash, Point, Literal } type;
    std::string text;
};

struct Section {
    std::vector<Token> tokens;
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int maxFractionDigits = 0;
    int minFractionDigits = 0;
};

std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

Section parseSection(std::string_view text) {
    Section s;
    bool afterPoint = false;
    int firstZero = -1;
    int lastFractionZero = -1;
    auto literal = [&s](std::string_view chars) {
        if (!s.tokens.empty() && s.tokens.back().type == Token::Type::Literal) {
            s.tokens.back().text += chars;
        } else {
            s.tokens.push_back({Token::Type::Literal, std::string(chars)});
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '0' || c == '#') {
            s.tokens.push_back({c == '0' ? Token::Type::Zero : Token::Type::Hash, {}});
            if (afterPoint) {
                if (c == '0') {
                    lastFractionZero = s.maxFractionDigits;
                }
                ++s.maxFractionDigits;
            } else {
                if (c == '0' && firstZero < 0) {
                    firstZero = s.integerPlaceholders;
                }
                ++s.integerPlaceholders;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                s.tokens.push_back({Token::Type::Point, {}});
                afterPoint = true;
            }
        } else if (c == ',') {
            // Grouping is never written.
        } else if (c == '\\') {
            if (i + 1 < text.size()) {
                literal(text.substr(i + 1, 1));
                ++i;
            }
        } else if (c == '\'' || c == '"') {
            size_t end = text.find(c, i + 1);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            literal(text.substr(i + 1, end - i - 1));
            i = end;
        } else {
            literal(text.substr(i, 1));
        }
    }
    s.minIntegerDigits = firstZero < 0 ? 0 : s.integerPlaceholders - firstZero;
    s.minFractionDigits = lastFractionZero + 1;
    return s;
}

std::string writeSection(const Section& s, const Decimal& d) {
    const NumberFormat& nf = NumberFormat::Current();
    std::string whole = integerPart(d);
    if (static_cast<int>(whole.size()) < s.minIntegerDigits) {
        whole.insert(0, size_t(s.minIntegerDigits) - whole.size(), '0');
    }
    std::string fraction = fractionPart(d);
    if (static_cast<int>(fraction.size()) < s.minFractionDigits) {
        fraction.append(size_t(s.minFractionDigits) - fraction.size(), '0');
    }
    const int offset = static_cast<int>(whole.size()) - s.integerPlaceholders;
    std::string out;
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    // Without whole-part placeholders the whole part goes in front of the decimal point; a
    // section with no placeholders at all writes no digits.
    bool wholeWritten = s.integerPlaceholders > 0;
    for (const Token& t : s.tokens) {
        switch (t.type) {
        case Token::Type::Literal:
            out += t.text;
            break;
        case Token::Type::Point:
            afterPoint = true;
            if (!wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
            if (!fraction.empty()) {
                out += nf.decimalSeparator;
            }
            break;
        case Token::Type::Zero:
        case Token::Type::Hash:
            if (afterPoint) {
                if (fractionIndex < static_cast<int>(fraction.size())) {
                    out += fraction[size_t(fractionIndex)];
                }
                ++fractionIndex;
            } else {
                int index = integerIndex + offset;
                if (integerIndex == 0 && offset > 0) {
                    out += whole.substr(0, size_t(offset) + 1);
                } else if (index >= 0) {
                    out += whole[size_t(index)];
                }
                ++integerIndex;
            }
            break;
        }
    }
    return out;
}

// A number pattern read once: up to three sections (positive, negative, zero).
struct NumberPattern {
    std::vector<Section> sections;
    bool hasNegative = false; // a second, non-empty section
    bool hasZero = false;     // a third, non-empty section

    explicit NumberPattern(std::string_view pattern) {
        std::vector<std::string_view> texts = splitSections(pattern);
        if (texts.size() > 3) {
            texts.resize(3);
        }
        for (std::string_view text : texts) {
            sections.push_back(parseSection(text));
        }
        hasNegative = texts.size() >= 2 && !texts[1].empty();
        hasZero = texts.size() == 3 && !texts[2].empty();
    }
};

std::string customForm(double value, int precision, const NumberPattern& pattern) {
    if (!std::isfinite(value)) {
        return specialValue(value);
    }
    Decimal magnitude = toDecimal(std::fabs(value), precision);
    bool negative = value < 0 && !magnitude.digits.empty();

    // Section choice: the negative section writes its own sign; an empty or missing one falls
    // back to the first with the minus sign of the number format. A value that is zero, or that
    // rounds to zero, takes the zero section when there is one.
    size_t index = negative && pattern.hasNegative ? 1 : 0;
    bool addMinus = negative && index == 0;
    const Section* section = &pattern.sections[index];
    roundTo(magnitude, section->maxFractionDigits);
    if (magnitude.digits.empty()) {
        addMinus = false;
        if (pattern.hasZero) {
            section = &pattern.sections[2];
        }
    }
    std::string out = writeSection(*section, magnitude);
    return addMinus ? NumberFormat::Current().negativeSign + out : out;
}

std::string formatNumber(double value, int precision, const NumberPattern* pattern) {
    return pattern == nullptr ? generalForm(value, precision)
                              : customForm(value, precision, *pattern);
}

std::string formatArgument(const FormatArg& arg, const NumberPattern* pattern) {
    switch (arg.kind()) {
    case FormatArg::Kind::Float:
        return formatNumber(arg.asFloat(), 7, pattern);
    case FormatArg::Kind::Double:
        return formatNumber(arg.asDouble(), 15, pattern);
    case FormatArg::Kind::Integer:
        if (pattern == nullptr) {
            long long v = arg.asInteger();
            std::string digits = std::to_string(v);
            return v < 0 ? NumberFormat::Current().negativeSign + digits.substr(1) : digits;
        }
        return formatNumber(static_cast<double>(arg.asInteger()), 19, pattern);
    case FormatArg::Kind::Text:
        return std::string(arg.asText());
    }
    return {};
}

// A composite pattern read once into literal runs and placeholders. Whether a placeholder's
// index names an argument is only known per call: one that does not is written as it stands.
struct CompositePattern {
    struct Piece {
        std::string literal;      // written first
        bool placeholder = false; // then the placeholder, if any
        std::string raw;          // "{...}" as written
        bool readable = false;    // the index is a number
        size_t index = 0;
        int alignment = 0;
        std::unique_ptr<NumberPattern> number; // none: the general form
    };
    std::vector<Piece> pieces;

    explicit CompositePattern(std::string_view composite) {
        Piece current;
        size_t i = 0;
        while (i < composite.size()) {
            char c = composite[i];
            if (c == '}') {
                current.literal += '}';
                i += (i + 1 < composite.size() && composite[i + 1] == '}') ? 2 : 1;
                continue;
            }
            if (c != '{') {
                current.literal += c;
                ++i;
                continue;
            }
            if (i + 1 < composite.size() && composite[i + 1] == '{') {
                current.literal += '{';
                i += 2;
                continue;
            }
            // A placeholder: "{index[,alignment][:pattern]}".
            size_t close = composite.find('}', i + 1);
            if (close == std::string_view::npos) {
                current.literal += composite.substr(i);
                break;
            }
            std::string_view item = composite.substr(i + 1, close - i - 1);
            std::string_view pattern;
            if (size_t colon = item.find(':'); colon != std::string_view::npos) {
                pattern = item.substr(colon + 1);
                item = item.substr(0, colon);
            }
            if (size_t comma = item.find(','); comma != std::string_view::npos) {
                std::string_view alignText = trim(item.substr(comma + 1));
                std::from_chars(alignText.data(), alignText.data() + alignText.size(),
                                current.alignment);
                item = item.substr(0, comma);
            }
            item = trim(item);
            auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), current.index);
            current.readable =
                !item.empty() && ec == std::errc() && ptr == item.data() + item.size();
            current.placeholder = true;
            current.raw = std::string(composite.substr(i, close - i + 1));
            if (!pattern.empty()) {
                current.number = std::make_unique<NumberPattern>(pattern);
            }
            pieces.push_back(std::move(current));
            current = Piece();
            i = close + 1;
        }
        if (!current.literal.empty()) {
            pieces.push_back(std::move(current));
        }
    }

    void write(std::string& out, std::initializer_list<FormatArg> args) const {
        for (const Piece& piece : pieces) {
            out += piece.literal;
            if (!piece.placeholder) {
                continue;
            }
            if (!piece.readable || piece.index >= args.size()) {
                // Unreadable placeholder or missing argument: written as it stands.
                out += piece.raw;
                continue;
            }
            std::string text = formatArgument(*(args.begin() + piece.index), piece.number.get());
            // Padding is at most 1000 characters either way (clamped first: the most negative
            // int has no absolute value).
            const int pad = std::clamp(piece.alignment, -1000, 1000);
            size_t width = static_cast<size_t>(pad < 0 ? -pad : pad);
            if (text.size() < width && piece.alignment > 0) {
                out.append(width - text.size(), ' ');
            }
            out += text;
            if (text.size() < width && piece.alignment < 0) {
                out.append(width - text.size(), ' ');
            }
        }
    }
};

struct PatternHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The patterns are the constants of the definition tables and of the code, so each is read
// once per thread and kept; the cache is emptied should it ever grow past a few hundred.
const CompositePattern& compiled(std::string_view composite) {
    thread_local std::unordered_map<std::string, std::unique_ptr<CompositePattern>, PatternHash,
                                    std::equal_to<>>
        cache;
    // Patterns are mostly constants at fixed addresses: a few recent ones are found by address
    // first (and confirmed by their text, as an address may hold another text later).
    struct Recent {
        const char* address = nullptr;
        const std::string* text = nullptr;
        const CompositePattern* pattern = nullptr;
    };
    thread_local std::array<Recent, 16> recent{};
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(composite.data()) >> 3) % 16];
    if (slot.address == composite.data() && slot.text != nullptr && *slot.text == composite) {
        return *slot.pattern;
    }
    auto it = cache.find(composite);
    if (it == cache.end()) {
        if (cache.size() >= 512) {
            cache.clear();
            recent.fill(Recent{});
        }
        it = cache.emplace(std::string(composite), std::make_unique<CompositePattern>(composite))
                 .first;
    }
    slot = Recent{composite.data(), &it->first, it->second.get()};
    return *it->second;
}

} // namespace

std::optional<float> ZVFormat::ReadFloat(std::string_view value) {
    return readNumber<float>(value);
}

std::optional<double> ZVFormat::ReadDouble(std::string_view value) {
    return readNumber<double>(value);
}

std::optional<int> ZVFormat::ReadInt(std::string_view value) {
    value = trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    for (char c : value) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    // Accumulated as a negative number, so that the most negative int fits.
    long long result = 0;
    for (char c : value) {
        result = result * 10 - (c - '0');
        if (result < static_cast<long long>(INT_MIN)) {
            return std::nullopt;
        }
    }
    if (!negative) {
        result = -result;
        if (result > static_cast<long long>(INT_MAX)) {
            return std::nullopt;
        }
    }
    return static_cast<int>(result);
}

std::string ZVFormat::Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    std::string out;
    compiled(composite).write(out, args);
    return out;
}

std::string ZVFormat::FormatFloat(std::string_view format, float value) {
    return Format(format, {value});
}

std::string ZVFormat::FormatDouble(std::string_view format, double value) {
    return Format(format, {value});
}

std::string ZVFormat::FormatFloat(int numDecimal, float value, std::string_view suffix) {
    const char* pattern = numDecimal == 0 ? "{0:0}" : numDecimal == 2 ? "{0:0.00}" : "{0:0.000}";
    return Format(pattern, {value}) + std::string(suffix);
}

std::string ZVFormat::FormatFloatWithSign(int numDecimal, float value, std::string_view suffix) {
    const char* pattern = numDecimal == 0   ? "{0:+0;-0;0}"
                          : numDecimal == 2 ? "{0:+0.00;-0.00;0.00}"
                                            : "{0:+0.000;-0.000;0.000}";
    return Format(pattern, {value}) + std::string(suffix);
}

} // namespace zorvik
