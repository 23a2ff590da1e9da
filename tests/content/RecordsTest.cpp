/*
 * Checks the record types and their building blocks without any files: the Text string type, the
 * field tables, lookup by name, and the small helpers of single records. Two of the checks are
 * driven by the tables themselves: layoutProblem compares a table with the memory layout of its
 * record, and equalityProblem changes a filled record one field at a time. Both return an empty
 * string when they find nothing, so a failed expectation prints the reason. A new record type is
 * covered by them once it is added to the list in RecordTest.
 */
#include "content/LocalData.h"
#include "content/SavedData.h"
#include "tests/content/RecordFiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

namespace zorvik {
namespace {

TEST(TextTest, InlineAndSharedTextsBehaveLikeStrings) {
    const std::string longText(100, 'q');
    for (const std::string& s :
         {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'), longText}) {
        Text t = s;
        EXPECT_EQ(t, s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.empty(), s.empty());
        EXPECT_EQ(std::string(t.c_str()), s);
        // A text of exactly kMaxInline bytes is still held inline, and one more byte makes it
        // shared.
        EXPECT_EQ(t.isShared(), s.size() > Text::kMaxInline);
        Text copy = t;
        Text moved = std::move(t);
        EXPECT_EQ(copy, moved);
        // A moved-from Text is empty, which is a stronger promise than std::string makes.
        EXPECT_TRUE(t.empty());
        // Long texts may have copy and moved refer to one block here, so assigning to one must
        // leave the bytes of the other alone.
        copy = "short";
        EXPECT_EQ(moved, s);
        EXPECT_EQ(copy, "short");
    }
}

TEST(TextTest, SharedTextOutlivesItsSource) {
    Text copy;
    {
        Text original = std::string(40, 'z');
        copy = original;
        // The source gives up its hold on the long text here, and the block must live on through
        // copy.
        original = "gone";
    }
    EXPECT_EQ(copy, std::string(40, 'z'));
    // The view points into the storage that copy itself holds, so its bytes must be taken over
    // before that storage is released or overwritten.
    copy = copy.view().substr(1); // assigning from its own bytes
    EXPECT_EQ(copy, std::string(39, 'z'));
    std::string_view view = copy;
    EXPECT_EQ(view.size(), 39u);
    EXPECT_TRUE(Text("a") < Text("b"));
    EXPECT_TRUE("x" == Text("x"));
    // The bytes after the first n are letters, not zeros, so strlen gives n only if the text has a
    // terminator of its own.
    for (std::size_t n = 0; n <= 8; ++n) {
        const char padded[] = "abcdefghijklmnop";
        Text t = Text::fromPadded(padded, n);
        EXPECT_EQ(t, std::string_view(padded, n));
        EXPECT_EQ(std::strlen(t.c_str()), n);
    }
    EXPECT_NE(Text("x"), std::string("X"));
}

TEST(FieldTableTest, TablesListFieldsInOrder) {
    const auto& weapon = Weapon::fieldTable();
    ASSERT_EQ(weapon.size(), 42u);
    // Names at the start, in between and at the end pin the order: a field inserted before RPM
    // would move it from 6 to 7.
    EXPECT_EQ(weapon[0].name, "WeaponTag");
    EXPECT_EQ(weapon[6].name, "RPM");
    EXPECT_EQ(weapon[39].name, "SlideSpeed");
    EXPECT_EQ(weapon[40].name, "DamageStats");
    EXPECT_EQ(weapon[41].name, "Attachments");

    const auto& attachment = Attachment::fieldTable();
    ASSERT_EQ(attachment.size(), 49u);
    EXPECT_EQ(attachment[10].name, "RPM");
    EXPECT_EQ(attachment[44].name, "WiderPelletSpread");
    EXPECT_EQ(attachment[48].name, "SpecialString3");

    EXPECT_EQ(DamageStat::fieldTable().size(), 13u);
    EXPECT_EQ(Camo::fieldTable().size(), 24u);
    EXPECT_EQ(Guide::fieldTable().size(), 10u);
    EXPECT_EQ(Menus::fieldTable().size(), 10u);
    EXPECT_EQ(MapGuides::fieldTable().size(), 10u);
    EXPECT_EQ(Trackers::fieldTable().size(), 14u);
    EXPECT_EQ(Trackers::fieldTable()[2].name, "QuestCateogry");
    EXPECT_EQ(LocalData::fieldTable().size(), 11u);
    EXPECT_EQ(SavedCamo::fieldTable().size(), 15u);
}

// Where each field of R lies, and whether the fields of its table tile the record: laid out in
// offset order, each begins where the one before ends, rounded up to its alignment, and the last
// ends where the record does. A member that the table leaves out leaves a hole, so equality,
// the lookup and the file encodings (all driven by the table) cannot miss it unnoticed.
template <class R>
std::string layoutProblem() {
    struct Span {
        std::size_t offset, size, align;
        std::string_view name;
    };
    const R record{};
    const char* base = reinterpret_cast<const char*>(&record);
    std::vector<Span> spans;
    for (const auto& field : R::fieldTable().fields()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                // A pointer to member does not reveal its offset, so the offset is measured as the
                // distance between two addresses in a real object.
                spans.push_back({static_cast<std::size_t>(
                                     reinterpret_cast<const char*>(&(record.*member)) - base),
                                 sizeof(T), alignof(T), field.name});
            },
            field.member);
    }
    // The check for gaps needs ascending offsets, whatever order the table has.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.offset < b.offset; });
    std::size_t end = 0;
    for (const Span& span : spans) {
        // Rounds up to the next multiple of the alignment: after an end of 5, a member aligned to
        // 4 is expected at (5 + 3) / 4 * 4 = 8.
        const std::size_t expected = (end + span.align - 1) / span.align * span.align;
        if (span.offset != expected) {
            return "a member not in the table lies before " + std::string(span.name);
        }
        end = span.offset + span.size;
    }
    // The size of the record is padded to its own alignment in the same way, so an end of 33 with
    // an alignment of 8 gives 40.
    const std::size_t size = (end + alignof(R) - 1) / alignof(R) * alignof(R);
    return size == sizeof(R) ? "" : "a member not in the table lies after the last field";
}

// A filled record differs from its copy once any one field of the copy changes.
template <class R>
std::string equalityProblem() {
    R filled;
    test::RecordFiller().fill(filled);
    // The first half catches an equality that is never true and the second one that is always
    // true.
    if (!(filled == filled) || filled == R{}) {
        return "a filled record is not equal to itself, or equal to an empty one";
    }
    for (const auto& field : R::fieldTable().fields()) {
        // A fresh copy for each field keeps earlier changes out, so a difference can come only
        // from the current field.
        R changed = filled;
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(changed.*member)>;
                if constexpr (std::is_same_v<T, Text>) {
                    // The filler leaves some texts empty, so resetting a text might change
                    // nothing, while appending a character always does.
                    changed.*member = (changed.*member).str() + "!";
                } else {
                    changed.*member = T{}; // the filler leaves no other field at its default
                }
            },
            field.member);
        if (changed == filled) {
            return "changing " + std::string(field.name) + " is not seen by ==";
        }
    }
    return "";
}

template <class... R>
void expectRecords() {
    // The type parameter cannot be deduced from an argument, so the fold below names operator()
    // explicitly, once for each type.
    auto expectRecord = []<class One>() {
        EXPECT_EQ(layoutProblem<One>(), "") << typeid(One).name();
        EXPECT_EQ(equalityProblem<One>(), "") << typeid(One).name();
    };
    (expectRecord.template operator()<R>(), ...);
}

TEST(RecordTest, TablesCoverEveryMemberAndEqualityComparesEveryField) {
    expectRecords<Weapon, Attachment, DamageStat, Camo, Guide, Menus, MapGuides, Trackers, Version,
                  Loadout, LocalData, SavedCamo, StatChart, SavedData>();
}

TEST(FieldLookupTest, LookupByName) {
    Weapon w;
    w.RPM = "750";
    // An unset text field gives an empty value, while a field that is a list, a name in other
    // letter case and an unknown name give nullopt.
    EXPECT_EQ(w["RPM"], std::optional<std::string_view>("750"));
    EXPECT_EQ(w["BPM"], std::optional<std::string_view>(""));
    EXPECT_EQ(w["DamageStats"], std::nullopt);
    EXPECT_EQ(w["rpm"], std::nullopt);
    EXPECT_EQ(w["VelocityTTK"], std::nullopt);

    Attachment a;
    a.Damage = "1.1";
    EXPECT_EQ(a["Damage"], std::optional<std::string_view>("1.1"));
    EXPECT_EQ(a["VelocityTTK"], std::optional<std::string_view>(""));

    Guide g;
    g.Title = "Hello";
    EXPECT_EQ(g["Title"], std::optional<std::string_view>("Hello"));
}

// The parser's lookup compares the hinted field's name a word at a time, reading past the end of
// the key (which lies in a padded buffer): only the key's own bytes may decide.
TEST(FieldLookupTest, PaddedLookupMatchesOnlyTheWholeName) {
    const auto& table = Attachment::fieldTable();
    const std::size_t special1 = table.indexOf("SpecialString1");
    const std::size_t rpm = table.indexOf("RPM");
    struct Case {
        std::string key; // followed in the buffer by `after`
        std::string after;
        std::size_t hint;
        std::size_t expected;
    };
    const Case cases[] = {
        {"SpecialString1", "\":\"x\"}", special1, special1},
        {"SpecialString2", "\":\"x\"}", special1, table.indexOf("SpecialString2")}, // 14th byte
        {"SpecialString", "1\":\"x\"}", special1, Attachment::Table::npos},         // a prefix
        {"RPM", "\":1}", rpm, rpm},
        {"RPN", "\":1}", rpm, Attachment::Table::npos},
        {"RP", "M\":1}", rpm, Attachment::Table::npos},
        {"RPM", "\":1}", special1, rpm}, // a wrong hint falls back to the index
    };
    for (const Case& c : cases) {
        // The view ends with the key, but the buffer goes on with the other text, so SpecialString
        // followed by 1 looks like SpecialString1 to a comparison that ignores the length. The 16
        // spaces keep reads past the key inside the buffer.
        const std::string buffer = c.key + c.after + std::string(16, ' ');
        EXPECT_EQ(table.indexOfPadded(std::string_view(buffer.data(), c.key.size()), c.hint),
                  c.expected)
            << c.key;
    }
}

TEST(AttachmentTest, SlotAsWholeNumber) {
    // Spaces around the number are ignored, but the rest must be one whole number that fits: 2.5
    // gives 0 rather than 2, and 99999999999 is beyond the range of a 32-bit int.
    const std::pair<const char*, int> cases[] = {{"3", 3}, {"-1", -1}, {" 12 ", 12},      {"", 0},
                                                 {"x", 0}, {"2.5", 0}, {"99999999999", 0}};
    for (auto [slot, expected] : cases) {
        Attachment a;
        a.Slot = slot;
        EXPECT_EQ(a.nSlot(), expected) << slot;
    }
}

TEST(SavedCamoTest, ProgressByCamoName) {
    SavedCamo saved;
    EXPECT_TRUE(saved.set("Tiger", "25"));
    EXPECT_EQ(saved.Tiger, "25");
    EXPECT_EQ(saved["Tiger"], std::optional<std::string_view>("25"));
    // An unknown name is reported by the return value.
    EXPECT_FALSE(saved.set("Unicorn", "1"));
    EXPECT_EQ(saved["Unicorn"], std::nullopt);
    // camo is a real member, but a nested record rather than a text, so the lookup has no value to
    // return.
    EXPECT_EQ(saved["camo"], std::nullopt);
}

TEST(CamoTest, StepLadders) {
    Camo camo;
    camo.Tiger = "Get kills";
    camo.TigerNumbers = "  0|5|10 ";
    camo.TopoNumbers = "0|5||10";
    // Spaces around the ladder are dropped, and an empty step between two bars is kept, so 0|5||10
    // has four steps.
    EXPECT_EQ(camo.getNumbersByName("Tiger"), (std::vector<std::string>{"0", "5", "10"}));
    EXPECT_EQ(camo.getNumbersByName("Topo"), (std::vector<std::string>{"0", "5", "", "10"}));
    // No ladder is set for Skulls, and splitting an empty text gives one empty step.
    EXPECT_EQ(camo.getNumbersByName("Skulls"), (std::vector<std::string>{""}));
    // A name that is no challenge gives nine empty steps instead, even if it is a field of the
    // record, as TigerNumbers is.
    EXPECT_EQ(camo.getNumbersByName("WeaponTag"), std::vector<std::string>(9));
    EXPECT_EQ(camo.getNumbersByName("TigerNumbers"), std::vector<std::string>(9));
    EXPECT_EQ(camo.getDescriptionByName("Tiger"), "Get kills");
    EXPECT_EQ(camo.getDescriptionByName("WeaponName"), "");
}

} // namespace
} // namespace zorvik
