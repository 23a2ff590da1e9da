/*
 * Checks how camo progress is read, stored and found again: number ladders are split into steps, a
 * progress text is looked up on its ladder, and records are created or reused in a saved list.
 * Load runs in two forms here. The static one takes the list and the preferences and returns an
 * index, while the one on the component works on the DataController's list and returns a handle.
 * Both file a "WZ" request under "CW" mode 1, which several tests rely on.
 */
#include "screens/camos/CamoController.h"
#include "screens/camos/SavedCamoProgress.h"

#include "content/DataController.h"
#include "content/SavedData.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// The tag falls back to the weapon name, so a test passes one just when tag and name must differ.
Camo camo(std::string weaponName, std::string tag = "") {
    Camo c;
    c.WeaponTag = tag.empty() ? weaponName : tag;
    c.WeaponName = weaponName;
    c.WeaponClass = "Assault Rifle";
    return c;
}

TEST(CamoLadder, StepsAndDescriptions) {
    using V = std::vector<std::string>;
    struct Case {
        const char* numbers;
        V steps;
    };
    const Case cases[] = {
        {"  0|5|10 \t", {"0", "5", "10"}},
        {"0|5||10", {"0", "5", "", "10"}},
        {"0| 5 |10", {"0", " 5 ", "10"}}, // pieces are not trimmed
        {"", {""}},
        {"25", {"25"}},
    };
    // The text is trimmed as a whole and then split at each bar. An empty piece keeps its place,
    // so "0|5||10" gives four steps and the last one stays at index 3.
    for (const Case& c : cases) {
        Camo record = camo("M4");
        record.TigerNumbers = c.numbers;
        EXPECT_EQ(record.getNumbersByName("Tiger"), c.steps) << c.numbers;
    }
    Camo record = camo("M4");
    record.Skulls = "Get 100 headshots";
    EXPECT_EQ(record.getDescriptionByName("Skulls"), "Get 100 headshots");
    // A real member that is no camo gives an empty description rather than its own value "M4".
    EXPECT_EQ(record.getDescriptionByName("WeaponName"), "");
    // Gold yields nine empty steps, unlike the empty Tiger text above, which yields a single one.
    EXPECT_EQ(record.getNumbersByName("Gold"), V(9, ""));
}

TEST(CamoLadder, ReachedStepAndCompletion) {
    const std::vector<std::string> ladder = {"0", "5", "", "10"};
    struct Case {
        const char* progress;
        int step;
        bool complete;
    };
    const Case cases[] = {
        {"0", 0, false}, {"5", 1, false},  {"", 2, false},
        {"10", 3, true}, {"7", -1, false}, {"10 ", -1, false},
    };
    // The progress text must equal a step exactly, so "10 " with its trailing space gives -1 just
    // like the unknown "7". Completion means the last step: "" matches index 2 and is still
    // incomplete, "10" matches index 3 and is complete.
    for (const Case& c : cases) {
        EXPECT_EQ(SavedCamoProgress::ReachedStep(ladder, c.progress), c.step) << c.progress;
        EXPECT_EQ(SavedCamoProgress::IsComplete(ladder, c.progress), c.complete) << c.progress;
    }
}

class CamoControllerTest : public ::testing::Test {
protected:
    zv::test::TempDir dir;
    zv::Storage storage{dir.path()};
    zv::Preferences prefs{storage};
    SavedData saved;

    SavedCamo& load(const Camo& c, const char* game, int mode) {
        std::size_t index = CamoController::Load(saved, c, game, mode, prefs);
        return saved.savedCamos.at(index);
    }
};

TEST_F(CamoControllerTest, NewRecordsReadTheirFirstValuesFromOlderPreferenceKeys) {
    // The same camo gets a different value under each key form, so the value read shows which
    // prefix was used: none for "MW", "CW_" for mode 1 and "CW_ZOMBIES_" for mode 2. The key with
    // a space must not be picked up.
    prefs.setString("M4Tiger", "50");
    prefs.setString("CW_M4Tiger", "60");
    prefs.setString("CW_ZOMBIES_M4Tiger", "70");
    prefs.setString("CW_ZOMBIES_M4SprayPaint", "5");
    prefs.setString("M4 Tiger", "wrong");
    struct Case {
        const char* game;
        int mode;
        const char* tiger;
        const char* sprayPaint;
        const char* storedGame;
        int storedMode;
    };
    const Case cases[] = {
        {"MW", -1, "50", "0", "MW", -1},
        {"CW", 1, "60", "0", "CW", 1},
        {"CW", 2, "70", "5", "CW", 2},
        {"WZ", 7, "60", "0", "CW", 1}, // "WZ" is the CW multiplayer record
    };
    for (const Case& c : cases) {
        // A new list for each case forces a new record. With a shared list, the "WZ" case would
        // find the record made for "CW" mode 1 and its first read would go untested.
        SavedData fresh;
        std::size_t index = CamoController::Load(fresh, camo("M4"), c.game, c.mode, prefs);
        const SavedCamo& record = fresh.savedCamos.at(index);
        EXPECT_EQ(record.Tiger, c.tiger) << c.game << c.mode;
        EXPECT_EQ(record.SprayPaint, c.sprayPaint) << c.game << c.mode;
        EXPECT_EQ(record.Skulls, "0");
        EXPECT_EQ(record.codGame, c.storedGame);
        EXPECT_EQ(record.nGameMode, c.storedMode);
        EXPECT_FALSE(record.isFavorite);
        // The ID has the form of a random version 4 UUID: the third group starts with 4 and the
        // fourth with 8, 9, a or b.
        EXPECT_TRUE(std::regex_match(
            record.ID.str(),
            std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    }
    // Only read, never written.
    EXPECT_FALSE(prefs.hasKey("M4Woodland"));
    EXPECT_FALSE(prefs.hasKey("CW_M4Woodland"));
}

TEST_F(CamoControllerTest, RecordsAreFoundAgainByWeaponNameGameAndMode) {
    Camo m4 = camo("M4", "tag1");
    std::size_t mw = CamoController::Load(saved, m4, "MW", -1, prefs);
    std::size_t cw = CamoController::Load(saved, m4, "CW", 1, prefs);
    std::size_t zm = CamoController::Load(saved, m4, "CW", 2, prefs);
    EXPECT_EQ(saved.savedCamos.size(), 3u);
    // The mode given with "WZ" is ignored: mode 2 still leads to the multiplayer record, not to
    // the zombies one.
    EXPECT_EQ(CamoController::Load(saved, m4, "WZ", 2, prefs), cw);
    EXPECT_EQ(CamoController::Load(saved, m4, "MW", -1, prefs), mw);
    EXPECT_EQ(CamoController::Load(saved, m4, "CW", 2, prefs), zm);

    // Same weapon name, other tag and new content: the same record, now pointing at the new
    // content record; its progress is kept.
    saved.savedCamos[mw].Tiger = "10";
    Camo renewed = camo("M4", "tag2");
    renewed.TigerNumbers = "0|10|20";
    EXPECT_EQ(CamoController::Load(saved, renewed, "MW", -1, prefs), mw);
    EXPECT_EQ(saved.savedCamos[mw].camo.WeaponTag, "tag2");
    EXPECT_EQ(saved.savedCamos[mw].camo.TigerNumbers, "0|10|20");
    EXPECT_EQ(saved.savedCamos[mw].Tiger, "10");
    EXPECT_EQ(saved.savedCamos.size(), 3u);

    CamoController::Load(saved, camo("AK"), "MW", -1, prefs);
    EXPECT_EQ(saved.savedCamos.size(), 4u);
}

TEST(CamoControllerInstance, HandlesSurviveTheListGrowing) {
    zv::test::TempDir dir;
    zv::Runtime runtime(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
    // The weapon name goes into the key unchanged, including its space.
    runtime.prefs().setString("CW_AK 0Tiger", "25");
    auto& data = runtime.scene().create("Data").addComponent<DataController>();
    data.Load();
    auto& camos = runtime.scene().create("Camos").addComponent<CamoController>();
    ASSERT_EQ(CamoController::Instance(), &camos);

    // Loading as "WZ" creates the "CW" mode 1 record, which is why the "CW_" preference supplies
    // the 25.
    SavedCamoRef first = camos.Load(camo("AK 0"), "WZ", 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Tiger, "25");
    first->Tiger = "50";
    // Enough new records to move the list's storage.
    for (int i = 1; i < 40; ++i) {
        camos.Load(camo("AK " + std::to_string(i)), "MW", -1);
    }
    // One record from before the loop plus 39 from it. A plain reference taken before the loop
    // could dangle by now, while the handle must still reach "AK 0" and its changed progress.
    ASSERT_EQ(data.savedData.savedCamos.size(), 40u);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->camo.WeaponName, "AK 0");
    EXPECT_EQ(first->Tiger, "50");
    EXPECT_EQ(camos.Load(camo("AK 0"), "CW", 1).index(), first.index());

    EXPECT_TRUE(camos.Save());
    // No frame runs after this, so the handle, Load and Save must all notice at once that the data
    // is gone and report it by a false value.
    zv::destroy(data.gameObject());
    EXPECT_FALSE(first);
    EXPECT_FALSE(camos.Load(camo("AK 0"), "CW", 1));
    EXPECT_FALSE(camos.Save());
}

TEST(CamoLabel, LabelsPerGameAndMode) {
    struct Case {
        const char* game;
        int mode;
        const char* camoName;
        const char* label;
    };
    const Case cases[] = {
        {"MW", -1, "Woodland", "Woodland"}, {"MW", -1, "Skulls", "Skulls"},
        {"CW", 1, "Woodland", "Stripes"},   {"CW", 1, "Stripes", ""},
        {"CW", 2, "Tiger", "Infection"},    {"CW", 3, "Woodland", ""},
        {"CW", -1, "Woodland", ""},         {"WZ", 1, "Woodland", ""},
    };
    // The lookup goes from camo name to label, not back: "Woodland" is shown as "Stripes" in "CW"
    // mode 1, but "Stripes" itself finds nothing. Unknown modes give an empty label, and so does a
    // record marked "WZ", since the mapping to "CW" happens in Load and not here.
    for (const Case& c : cases) {
        SavedCamo record;
        record.codGame = c.game;
        record.nGameMode = c.mode;
        EXPECT_EQ(CamoController::GetCamoLabel(c.camoName, record), c.label)
            << c.game << c.mode << c.camoName;
    }
}

} // namespace
} // namespace zorvik
