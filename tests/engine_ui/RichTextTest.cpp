/*
 * Checks how a tagged string becomes a flat list of styled runs, and the helpers that share the
 * same tag syntax: stripping tags, writing text literally, and putting a mark behind colours that
 * do not read on their ground. The table test turns runs into short strings, so one row can hold
 * an input and its whole expected result. Sizes are resolved against a label of 40, which makes a
 * percentage visible as a number. Hex colour parsing is tested on its own at the end.
 */
#include "engine/graphics/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using zv::Color;
using zv::RichText;
using zv::TextRun;

// A run summarised: its text, its size for a label of size 40, colour as #RRGGBBAA or "-",
// font or "-", and the flags b, i, s.
std::string describe(const TextRun& r) {
    std::string color = "-";
    if (r.color) {
        // "#RRGGBBAA" needs nine characters and a terminator, so 16 bytes hold it.
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", r.color->r8(), r.color->g8(),
                      r.color->b8(), r.color->a8());
        color = buf;
    }
    char size[16];
    // %g drops trailing zeros, so 50% of 40 is compared as "20", not "20.000000".
    std::snprintf(size, sizeof size, "%g", r.size.resolve(40.0f));
    return r.text + "|" + size + "|" + color + "|" + (r.font.empty() ? "-" : r.font) + "|" +
           (r.bold ? "b" : "") + (r.italic ? "i" : "") + (r.strikethrough ? "s" : "");
}

std::vector<std::string> parse(const std::string& text) {
    std::vector<std::string> out;
    for (const TextRun& r : RichText::parse(text)) {
        out.push_back(describe(r));
    }
    return out;
}

struct Case {
    const char* input;
    std::vector<std::string> runs;
};

TEST(RichText, ParsesTagsIntoStyledRuns) {
    // A percentage applies to the size around it, not to the label's: inside a size of 30, 50%
    // gives 15, and its closing tag returns to 30.
    const std::vector<Case> cases = {
        {"plain", {"plain|40|-|-|"}},
        {"a<size=50%>b</size>c", {"a|40|-|-|", "b|20|-|-|", "c|40|-|-|"}},
        {"<size=30>x<size=50%>y</size>z", {"x|30|-|-|", "y|15|-|-|", "z|30|-|-|"}},
        {"<color=#117722>good", {"good|40|#117722FF|-|"}},
        {"<color=#FE604380>half</color>!", {"half|40|#FE604380|-|", "!|40|-|-|"}},
        {"<#FF0000>red<#00FF00>green</color>red",
         {"red|40|#FF0000FF|-|", "green|40|#00FF00FF|-|", "red|40|#FF0000FF|-|"}},
        {"<font=\"Roboto-Bold SDF\">T</font>t", {"T|40|-|Roboto-Bold SDF|", "t|40|-|-|"}},
        {"<b>B<i>BI</b>I</i><s>S</s>", {"B|40|-|-|b", "BI|40|-|-|bi", "I|40|-|-|i", "S|40|-|-|s"}},
        // Unknown or malformed tags stay as text; a stray closing tag is dropped.
        {"<u>x</u>", {"<u>x</u>|40|-|-|"}},
        {"a < b and c > d", {"a < b and c > d|40|-|-|"}},
        {"<color=#12345>x", {"<color=#12345>x|40|-|-|"}},
        {"<size=abc>x", {"<size=abc>x|40|-|-|"}},
        {"1 <2 <b>3", {"1 <2 |40|-|-|", "3|40|-|-|b"}},
        {"</b>x", {"x|40|-|-|"}},
        {"", {}},
        {"line1\nline2", {"line1\nline2|40|-|-|"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.input), c.runs) << "input: " << c.input;
    }
}

TEST(RichText, DeepNestingAndHugeSizesStayBounded) {
    std::string text;
    // Unbounded, 500 doublings would overflow a float, which ends just below 2 to the power 128.
    for (int i = 0; i < 500; ++i) {
        text += "<size=200%><b>";
    }
    text += "x";
    auto runs = RichText::parse(text);
    // An assertion, because runs[0] is read next and must exist.
    ASSERT_EQ(runs.size(), 1u);
    float x = runs[0].size.resolve(40.0f);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_LE(x, 40.0f * 1000.0f);
    EXPECT_TRUE(runs[0].bold);
    runs = RichText::parse("<size=99999999>y");
    ASSERT_EQ(runs.size(), 1u);
    // A fixed size is capped at 10000 itself; the nested percentages above may reach 1000 times
    // the label's size, here 40000.
    EXPECT_FLOAT_EQ(runs[0].size.resolve(40.0f), 10000.0f);
}

TEST(RichText, MarkSetsAGroundBehindItsRuns) {
    const auto runs = RichText::parse("a<mark=#F8F6F2>b<color=#117722>c</mark>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].mark);
    EXPECT_EQ(runs[1].mark, Color::rgba8(0xF8, 0xF6, 0xF2));
    // The colour tag starts a new run but leaves the mark in force, so b and c both carry it.
    EXPECT_EQ(runs[2].mark, Color::rgba8(0xF8, 0xF6, 0xF2));
    EXPECT_FALSE(runs[3].mark);
    EXPECT_EQ(RichText::stripTags("<mark=#000000>x</mark>"), "x");
}

TEST(RichText, MarksOnlyTheColoursThatDoNotReadOnTheGround) {
    const Color dark = Color::rgba8(0x0E, 0x11, 0x16);
    const Color light = Color::rgba8(0xF8, 0xF6, 0xF2);
    struct MarkCase {
        const char* input;
        Color ground;
        const char* expected;
    };
    const std::vector<MarkCase> cases = {
        // Green reads on light only; red on the dark ground already.
        {"<color=#117722>+5", dark, "<color=#117722><mark=#F8F6F2FF>+5</mark>"},
        {"<color=#FE6043>-60", dark, "<color=#FE6043>-60"},
        {"<color=#FE6043>-60", light, "<color=#FE6043><mark=#0E1116FF>-60</mark>"},
        // A stretch ends at its closing tag or at the next colour tag.
        {"A <color=#117722>good</color> and <color=#FE6043>bad</color> end", dark,
         "A <color=#117722><mark=#F8F6F2FF>good</mark></color> and <color=#FE6043>bad</color> end"},
        {"770 RPM\n<#117722>+105<color=#FFFFFF>!", dark,
         "770 RPM\n<#117722><mark=#F8F6F2FF>+105</mark><color=#FFFFFF>!"},
        {"no tags < here", dark, "no tags < here"},
    };
    for (const MarkCase& c : cases) {
        // The candidates for the mark are passed light first, then dark. In the table, a marked
        // stretch gets the one that is not its ground.
        EXPECT_EQ(RichText::markUnreadable(c.input, c.ground, light, dark), c.expected) << c.input;
    }
}

TEST(RichText, StripTagsKeepsWhatIsShown) {
    EXPECT_EQ(RichText::stripTags("<size=60%>Update:</size> <color=#FE6043>-5"), "Update: -5");
    EXPECT_EQ(RichText::stripTags("<b>Fire <u>rate</u></b>"), "Fire <u>rate</u>");
    EXPECT_EQ(RichText::stripTags("a<b"), "a<b");
}

TEST(RichText, TextWrittenLiterallyShowsItsTags) {
    // The second text holds a closing noparse tag. If that ended the literal span, the size tag
    // after it would be read as styling and vanish from the text.
    for (const char* text : {"<b>Bold</b> <color=#FF0000>Red", "</noparse><size=200>x",
                             "a<noparse>b</noparse>c", "plain", ""}) {
        SCOPED_TRACE(text);
        const std::vector<TextRun> runs = RichText::parse(RichText::literal(text));
        // The empty text gives no run at all, hence at most one and not exactly one.
        ASSERT_LE(runs.size(), 1u);
        // The conditional yields a std::string, so this compares characters, not pointers.
        EXPECT_EQ(runs.empty() ? "" : runs[0].text, text);
        if (!runs.empty()) {
            EXPECT_FALSE(runs[0].bold);
            EXPECT_FALSE(runs[0].color.has_value());
        }
    }
    // An open span lasts to the end.
    EXPECT_EQ(RichText::stripTags("<b>x</b><noparse><b>y"), "x<b>y");
}

TEST(Color, ParsesSixAndEightDigitHex) {
    EXPECT_EQ(Color::fromHex("#117722"), Color::rgba8(0x11, 0x77, 0x22));
    // Lower-case digits are accepted, and the last pair is alpha: 0x80 is 128.
    EXPECT_EQ(Color::fromHex("#ffffff80"), Color::rgba8(255, 255, 255, 128));
    // Rejected in turn: no leading #, five digits, and a letter that is no hex digit.
    EXPECT_FALSE(Color::fromHex("117722"));
    EXPECT_FALSE(Color::fromHex("#11772"));
    EXPECT_FALSE(Color::fromHex("#11772G"));
}

} // namespace
