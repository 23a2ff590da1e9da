/*
 * Checks how ZVFormat turns text into numbers and numbers into text. The early tests are tables or
 * single calls with expected results, and the last two compare many generated inputs with the
 * standard library's from_chars and to_chars. The current NumberFormat is static state shared by
 * the tests, so the fixture resets it after each one. Formatting follows that state, while reading
 * is expected to give the same results whichever format is set.
 */
#include "stats/ZVFormat.h"
#include "stats/NumberFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// Restores the invariant number format after each test that changes it.
class ZVFormatTest : public ::testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT has ended the test early, so a decimal comma cannot
    // leak into the next test.
    void TearDown() override { NumberFormat::SetCurrent(NumberFormat{}); }
    static void useDecimalComma() { NumberFormat::SetCurrent(NumberFormat{",", "-"}); }
};

// One text for both float readers: the value GetFloat must return, and whether ReadFloat must
// return a value at all.
struct ReadCase {
    const char* text;
    float lenient;
    bool strictOk;
};

TEST_F(ZVFormatTest, ReadsNumbersIndependentOfTheNumberFormat) {
    // Commas are skipped between whole digits wherever they stand, so "1,2,3" reads as 123, but a
    // leading comma or one after the decimal point is refused. Overflow and underflow differ:
    // "1e999" is a failure, while "1e-999" is a successful zero.
    const ReadCase cases[] = {
        {"1.15", 1.15f, true},     {"1,000.5", 1000.5f, true}, {" 2 ", 2.0f, true},
        {"\t-3.5\n", -3.5f, true}, {"+7", 7.0f, true},         {"1.5e2", 150.0f, true},
        {"2E-1", 0.2f, true},      {".5", 0.5f, true},         {"5.", 5.0f, true},
        {"1,2,3", 123.0f, true},   {"", 0.0f, false},          {"x", 0.0f, false},
        {"+10%", 0.0f, false},     {",5", 0.0f, false},        {"1.000,5", 0.0f, false},
        {"1e", 0.0f, false},       {"1 2", 0.0f, false},       {"--1", 0.0f, false},
        {".", 0.0f, false},        {"1e999", 0.0f, false},     {"1e-999", 0.0f, true},
        {"NaN", 0.0f, false},      {"0x10", 0.0f, false},      {"1.2.3", 0.0f, false},
    };
    // The default format must come first, because the decimal comma stays set until TearDown.
    for (bool comma : {false, true}) {
        if (comma) {
            useDecimalComma();
        }
        for (const ReadCase& c : cases) {
            // A refused text gives 0 here, the same as a real zero, so the strict check on the
            // next line is what tells the two apart.
            EXPECT_FLOAT_EQ(ZVFormat::GetFloat(c.text), c.lenient) << '"' << c.text << '"';
            EXPECT_EQ(ZVFormat::ReadFloat(c.text).has_value(), c.strictOk) << '"' << c.text << '"';
        }
    }
}

// An empty optional compares unequal to any int, so a refused text fails these checks without
// being dereferenced.
TEST_F(ZVFormatTest, ReadsWholeNumbersStrictly) {
    EXPECT_EQ(ZVFormat::ReadInt("3"), 3);
    EXPECT_EQ(ZVFormat::ReadInt(" -12 "), -12);
    EXPECT_EQ(ZVFormat::ReadInt("+0"), 0);
    EXPECT_EQ(ZVFormat::ReadInt("03"), 3);
    EXPECT_EQ(ZVFormat::ReadInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ZVFormat::ReadInt("2147483647"), INT_MAX);
    EXPECT_FALSE(ZVFormat::ReadInt("2147483648").has_value());
    // Group commas and decimal points are refused here even when the value would be whole, unlike
    // in the float reader.
    for (const char* bad : {"", "x", "3.0", "1,000", "99999999999", "-", "3a"}) {
        EXPECT_FALSE(ZVFormat::ReadInt(bad).has_value()) << bad;
    }
}

struct PatternCase {
    const char* pattern;
    float value;
    const char* expected;
};

TEST_F(ZVFormatTest, FormatsTheNumberPatterns) {
    // Halves round away from zero: 0.25 with one decimal gives 0.3, and -1.25 gives -1.3. Sections
    // split by semicolons serve positive, negative and zero values, and the choice respects
    // rounding: 0.001 becomes zero at two decimals and prints as "0.00" without a plus. An empty
    // negative section falls back to the first one with a minus sign. A negative value that rounds
    // to zero loses its sign, as -0.4 does with "{0:0}".
    const PatternCase cases[] = {
        {"{0}", 2.5f, "2.5"},
        {"{0}", 0.25f, "0.25"},
        {"{0}", -1.25f, "-1.25"},
        {"{0}", 540.0f, "540"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 123456789.0f, "1.234568E+08"},
        {"{0}", 0.00001f, "1E-05"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", -0.0f, "0"},
        {"{0:0}", 2.5f, "3"},
        {"{0:0}", 0.25f, "0"},
        {"{0:0}", -1.25f, "-1"},
        {"{0:0}", -0.4f, "0"},
        {"{0:0.0}", 2.5f, "2.5"},
        {"{0:0.0}", 0.25f, "0.3"},
        {"{0:0.0}", -1.25f, "-1.3"},
        {"{0:0.00}", 2.5f, "2.50"},
        {"{0:0.00}", 0.25f, "0.25"},
        {"{0:0.00}", -1.25f, "-1.25"},
        {"{0:0.000}", 2.5f, "2.500"},
        {"{0:0.000}", 0.25f, "0.250"},
        {"{0:0.000}", -1.25f, "-1.250"},
        {"{0:0.000}", 0.289f, "0.289"},
        {"{0:0.#}", 2.5f, "2.5"},
        {"{0:0.#}", 0.25f, "0.3"},
        {"{0:0.#}", -1.25f, "-1.3"},
        {"{0:0.#}", 34.0f, "34"},
        {"{0:0.#}", 30.75f, "30.8"},
        {"{0:0.#}", 9.96f, "10"},
        {"{0:0.##}", 2.5f, "2.5"},
        {"{0:0.##}", 0.25f, "0.25"},
        {"{0:0.##}", -1.25f, "-1.25"},
        {"{0:0.##}", 0.005f, "0.01"},
        {"{0:00.0}", 5.0f, "05.0"},
        {"{0:#.##}", 0.5f, ".5"},
        {"{0:+0.00;-0.00;0.00}", 2.5f, "+2.50"},
        {"{0:+0.00;-0.00;0.00}", -1.25f, "-1.25"},
        {"{0:+0.00;-0.00;0.00}", 0.0f, "0.00"},
        {"{0:+0.00;-0.00;0.00}", 0.001f, "0.00"},
        {"{0:+0;-0;0}", -2.6f, "-3"},
        {"{0:0.0;(0.0)}", -2.5f, "(2.5)"},
        {"{0:0.0;}", -2.5f, "-2.5"},
        {"{0:0.##}%", 10.0f, "10%"},
        {"<color=#117722>+{0:0.##}%", -20.0f, "<color=#117722>+-20%"},
        {"<size=80%>0-{0}m", 36.0f, "<size=80%>0-36m"},
        {"{0:0 'm'}", 3.0f, "3 m"},
        {"S{0:0}S", 3.0f, "S3S"},
        {"{{{0}}}", 1.0f, "{1}"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(ZVFormat::FormatFloat(c.pattern, c.value), c.expected)
            << c.pattern << " with " << c.value;
    }
}

TEST_F(ZVFormatTest, TakesSevenSignificantDigitsBeforeRounding) {
    // 2.675f is stored as 2.67499995..., which is 2.675000 at 7 digits and rounds up.
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.00}", 2.675f), "2.68");
    // A double keeps 15 digits, so the stored value decides.
    EXPECT_EQ(ZVFormat::FormatDouble("{0:0.00}", 2.675), "2.68");
    // These nine digits fit within 15, so the third decimal is still 4 and the result rounds down.
    // 2.675 is stored slightly low too, but becomes exactly 2.675 at 15 digits and rounds up.
    EXPECT_EQ(ZVFormat::FormatDouble("{0:0.00}", 2.67499999), "2.67");
    // The sum is stored as about 0.30000000000000004; the stray digit lies beyond the fifteenth
    // and disappears.
    EXPECT_EQ(ZVFormat::FormatDouble("{0}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(ZVFormat::FormatDouble("{0}", 1.0 / 3.0), "0.333333333333333");
    // The carry runs through every nine and adds a whole digit.
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.0}", 99.96f), "100.0");
}

TEST_F(ZVFormatTest, WritesWithTheCurrentNumberFormat) {
    useDecimalComma();
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.000}", 0.25f), "0,250");
    EXPECT_EQ(ZVFormat::FormatFloat("{0}", -1.25f), "-1,25");
    EXPECT_EQ(ZVFormat::FormatFloat("{0:+0.00;-0.00;0.00}", 2.5f), "+2,50");
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.#}", 34.0f), "34");
    // Reading still takes the point as the decimal separator while the comma is current.
    EXPECT_FLOAT_EQ(ZVFormat::GetFloat("0.25"), 0.25f);
    NumberFormat::SetCurrent(NumberFormat{".", "\xE2\x88\x92"}); // U+2212 minus sign
    // The literal is split because a hex escape takes in every hex digit that follows, so an
    // unsplit "\x922" would be read as one escape.
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.0}", -2.5f), "\xE2\x88\x92"
                                                       "2.5");
    EXPECT_EQ(ZVFormat::Format("{0}", {-4}), "\xE2\x88\x92"
                                             "4");
}

TEST_F(ZVFormatTest, CompositeArgumentsAndMalformedPatterns) {
    EXPECT_EQ(ZVFormat::Format("<size=80%>{0}m-{1}m", {20.0, 44.0}), "<size=80%>20m-44m");
    EXPECT_EQ(ZVFormat::Format("{1} {0}", {"a", "b"}), "b a");
    EXPECT_EQ(ZVFormat::Format("{0}", {42}), "42");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(ZVFormat::Format("[{0,4}|{0,-4}]", {7}), "[   7|7   ]");
    EXPECT_EQ(ZVFormat::Format("{0:0.00}", {3}), "3.00");
    // Malformed input is written as it stands, never fails.
    EXPECT_EQ(ZVFormat::Format("{2} {x} {", {1}), "{2} {x} {");
    EXPECT_EQ(ZVFormat::Format("a}b", {1}), "a}b");
    // The unclosed quote runs to the end of the item, and its text is still written.
    EXPECT_EQ(ZVFormat::FormatFloat("{0:'open}", 1.0f), "open");
    // NaN and infinity are written as words; the digit pattern has no effect on NaN.
    EXPECT_EQ(ZVFormat::FormatFloat("{0:0.0}", std::nanf("")), "NaN");
    EXPECT_EQ(ZVFormat::FormatFloat("{0}", -INFINITY), "-Infinity");
}

TEST_F(ZVFormatTest, DecimalCountForms) {
    // A count of 1 gives three decimals, the same as a count of 3.
    EXPECT_EQ(ZVFormat::FormatFloat(1, 0.12345f, "s"), "0.123s");
    EXPECT_EQ(ZVFormat::FormatFloat(3, 0.12345f, "s"), "0.123s");
    EXPECT_EQ(ZVFormat::FormatFloat(0, 2.5f, ""), "3");
    EXPECT_EQ(ZVFormat::FormatFloat(2, 2.5f, " m"), "2.50 m");
    EXPECT_EQ(ZVFormat::FormatFloatWithSign(0, 2.5f, ""), "+3");
    EXPECT_EQ(ZVFormat::FormatFloatWithSign(2, -1.25f, "%"), "-1.25%");
    // Zero gets no plus sign.
    EXPECT_EQ(ZVFormat::FormatFloatWithSign(3, 0.0f, ""), "0.000");
    EXPECT_EQ(ZVFormat::FormatFloatWithSign(1, 0.02f, ""), "+0.020");
}

// Plain decimals take a short path in the readers; every text must read bit for bit as the
// standard library reads it, whatever the digit count, scale and sign.
TEST_F(ZVFormatTest, PlainDecimalsReadExactlyAsTheStandardLibraryReadsThem) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(19);
    auto standardFloat = [](const std::string& text) {
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    auto standardDouble = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    // Comparing bytes tells -0 from 0, which == would treat as equal.
    auto sameBits = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // 16777217 is 2^24 + 1, which a float cannot hold, so it checks rounding to the nearest float.
    std::vector<std::string> texts = {"0",         "-0",        "0.0",          "00012.50",
                                      "16777217",  "9999999",   "0.1",          "0.3",
                                      "3.4028235", "1.1754944", "0.000001",     "123456.7",
                                      "8.589973",  "1.0000001", "0.00000000001"};
    for (int i = 0; i < 200000; ++i) {
        // Gives 1 to 9 whole digits and 0 to 11 decimals. The longest texts have 20 digits, more
        // than a 64-bit integer can always hold.
        int whole = static_cast<int>(random() % 9);
        int fraction = static_cast<int>(random() % 12);
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < whole + 1; ++d) {
            text += static_cast<char>('0' + random() % 10);
        }
        if (fraction > 0) {
            text += '.';
            for (int d = 0; d < fraction; ++d) {
                text += static_cast<char>('0' + random() % 10);
            }
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        std::optional<float> f = ZVFormat::ReadFloat(text);
        std::optional<double> d = ZVFormat::ReadDouble(text);
        // Must stay an ASSERT, as the lines below dereference both optionals.
        ASSERT_TRUE(f && d) << text;
        ASSERT_TRUE(sameBits(*f, standardFloat(text))) << text;
        ASSERT_TRUE(sameBits(*d, standardDouble(text))) << text;
    }
}

// Formatting rounds a float to 7 significant digits (a double to 15) with exact integer
// arithmetic where it can; the digits must be those of std::to_chars, ties to even included.
TEST_F(ZVFormatTest, SignificantDigitsAreThoseOfTheStandardLibrary) {
    // The general form written back as a number: equal numbers mean equal digits.
    auto written = [](const std::string& text) {
        std::string plain = text;
        if (size_t e = plain.find('E'); e != std::string::npos) {
            plain[e] = 'e';
        }
        double value = 0;
        std::from_chars(plain.data(), plain.data() + plain.size(), value);
        return value;
    };
    // Scientific form puts one digit before the point, so the precision is one less than the
    // digits wanted: 7 digits need 6. For 1234567.5 that is a tie, which goes to the even 1234568.
    auto expected = [](double value, int digits) {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific, digits - 1);
        double back = 0;
        std::from_chars(buffer, end.ptr, back);
        return back;
    };
    std::mt19937_64 random(23);
    std::vector<float> floats = {0.5f,        2.5f,   1234567.5f, 9999999.5f, 9999999.0f,
                                 1e7f,        1e-5f,  1e-20f,     3e20f,      0.1f,
                                 16777216.0f, 0.125f, 8.5e-6f,    1.0e-21f,   4.2e21f};
    std::vector<double> doubles = {
        0.5, 2.5, 0.1 + 0.2, 1.0 / 3.0, 999999999999999.5, 1e-7, 123456789012345.6};
    for (int i = 0; i < 100000; ++i) {
        // Random bit patterns spread the floats over the whole exponent range, including
        // subnormals. NaN, infinities and zero are dropped below, and the sign is removed.
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f) && f != 0.0f) {
            floats.push_back(std::fabs(f));
        }
        // The remainder is unsigned, so it is converted to double before 20 is subtracted;
        // otherwise small values would wrap round. The exponent runs from -20 to 19.
        double scale = std::pow(10.0, static_cast<double>(random() % 40) - 20.0);
        doubles.push_back(static_cast<double>(random() % 100000000000) / 7.0 * scale);
    }
    // This relies on the default format, since from_chars would stop at a decimal comma and lose
    // the fraction.
    for (float f : floats) {
        std::string text = ZVFormat::FormatFloat("{0}", f);
        ASSERT_EQ(written(text), expected(f, 7)) << text;
    }
    for (double d : doubles) {
        std::string text = ZVFormat::FormatDouble("{0}", d);
        ASSERT_EQ(written(text), expected(d, 15)) << text;
    }
}

} // namespace
} // namespace zorvik
