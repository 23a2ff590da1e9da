/*
 * Fills stat lines from a weapon and a loadout and compares the label texts. Each case builds a
 * small scene with three labels wired to a SingleStat, calls Initialize with a shared StatContext
 * and reads the labels back. The same loadout is tried for two games, which combine its
 * attachments differently.
 */
#include "screens/weapons/SingleStat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// A stat line as the layout builds it: the component with its three labels as children.
struct StatLineObject {
    // Holds the objects the four pointers below refer to, so these are valid only as long as this
    // struct lives.
    zv::Scene scene;
    SingleStat* line = nullptr;
    zv::Label* name = nullptr;
    zv::Label* value = nullptr;
    zv::Label* change = nullptr;

    StatLineObject() {
        zv::GameObject& root = scene.create("Single Stat");
        name = &root.createChild("Name").addComponent<zv::Label>();
        value = &root.createChild("Value").addComponent<zv::Label>();
        change = &root.createChild("Change").addComponent<zv::Label>();
        line = &root.addComponent<SingleStat>();
        // The labels are children, but the component does not get them by that alone: its pointers
        // are set here, before Initialize is called.
        line->statNameText = name;
        line->statValue = value;
        line->statChange = change;
    }
};

TEST(SingleStatTest, FillsItsThreeLabelsFromTheStatCard) {
    Weapon w = test::weapon("600");
    w.ADSSpeed = "0.240";
    StatContext context;
    context.codGame = "MW";
    context.currentWeapon = &w;
    // Two attachments act on the aiming time and one on damage, so each stat line must pick out
    // the effects of its own tag.
    context.currentLoadout = test::loadout({test::attachment("ADSSpeed", "1.1", "Scope"),
                                            test::attachment("ADSSpeed", "1.05", "Stock"),
                                            test::attachment("Damage", "1.1")});
    StatLineObject ads;
    ads.line->Initialize(w, "ADSSpeed", context);
    EXPECT_EQ(ads.name->text(), "ADS Time");
    // 0.240 x 1.205 = 0.2892, shown as 0.289, with a change of 0.0492 shown as +0.049.
    EXPECT_EQ(ads.value->text(), "0.289 sec");
    EXPECT_EQ(ads.change->text(), "<color=#FE6043>+0.049");
    // The result is the added share, 0.205, and not the factor 1.205.
    EXPECT_NEAR(SingleStat::GetMultiplier("ADSSpeed", context), 0.205f, 1e-6);

    StatLineObject damage;
    damage.line->Initialize(w, "Damage", context);
    EXPECT_EQ(damage.name->text(), "Damage");
    // Damage has no single base value to show here, so the value stays empty and the change is a
    // percentage.
    EXPECT_EQ(damage.value->text(), "");
    EXPECT_EQ(damage.change->text(), "<color=#117722>+10%");

    // Only the game changes. The same two attachments now add up to 0.1 + 0.05, so 0.240 x 1.15 =
    // 0.276.
    context.codGame = "CW";
    StatLineObject cw;
    cw.line->Initialize(w, "ADSSpeed", context);
    EXPECT_EQ(cw.value->text(), "0.276 sec");
    EXPECT_EQ(cw.change->text(), "<color=#FE6043>+0.036");

    // Labels the layout did not wire are skipped.
    StatLineObject unwired;
    // Clears the component's pointer but not the fixture's, so the label can still be read and
    // must have stayed empty. The text is worked out all the same and can be had from texts().
    unwired.line->statValue = nullptr;
    unwired.line->Initialize(w, "RPM", context);
    EXPECT_EQ(unwired.name->text(), "Fire Rate");
    EXPECT_EQ(unwired.value->text(), "");
    EXPECT_EQ(unwired.line->texts().statValue, "600 RPM");
}

} // namespace
} // namespace zorvik
