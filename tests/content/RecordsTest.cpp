#include "content/LocalData.h"
#include "content/SavedData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
        EXPECT_EQ(t.isShared(), s.size() > Text::kMaxInline);
        Text copy = t;
        Text moved = std::move(t);
        EXPECT_EQ(copy, moved);
        EXPECT_TRUE(t.empty());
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
        original = "gone";
    }
    EXPECT_EQ(copy, std::string(40, 'z'));
    copy = copy.view().substr(1); // assigning from its own bytes
    EXPECT_EQ(copy, std::string(39, 'z'));
    std::string_view view = copy;
    EXPECT_EQ(view.size(), 39u);
    EXPECT_TRUE(Text("a") < Text("b"));
    EXPECT_TRUE("x" == Text("x"));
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

TEST(FieldLookupTest, LookupByName) {
    Weapon w;
    w.RPM = "750";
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

TEST(AttachmentTest, SlotAsWholeNumber) {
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
    EXPECT_FALSE(saved.set("Unicorn", "1"));
    EXPECT_EQ(saved["Unicorn"], std::nullopt);
    EXPECT_EQ(saved["camo"], std::nullopt);
}

TEST(CamoTest, StepLadders) {
    Camo camo;
    camo.Tiger = "Get kills";
    camo.TigerNumbers = "  0|5|10 ";
    camo.TopoNumbers = "0|5||10";
    EXPECT_EQ(camo.getNumbersByName("Tiger"), (std::vector<std::string>{"0", "5", "10"}));
    EXPECT_EQ(camo.getNumbersByName("Topo"), (std::vector<std::string>{"0", "5", "", "10"}));
    EXPECT_EQ(camo.getNumbersByName("Skulls"), (std::vector<std::string>{""}));
    EXPECT_EQ(camo.getNumbersByName("WeaponTag"), std::vector<std::string>(9));
    EXPECT_EQ(camo.getNumbersByName("TigerNumbers"), std::vector<std::string>(9));
    EXPECT_EQ(camo.getDescriptionByName("Tiger"), "Get kills");
    EXPECT_EQ(camo.getDescriptionByName("WeaponName"), "");
}

} // namespace
} // namespace zorvik
