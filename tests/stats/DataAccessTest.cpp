/*
 * Checks the lookups over the loaded content: weapons by mode, class, name and tag, attachments by
 * slot, and guides, menus and camos. Each test builds a small LocalData, wraps it in a
 * ContentScope that picks the lists for a game and mode, and compares names or addresses. Results
 * point into the LocalData itself, so that object must stay alive and unchanged while they are
 * used. Queries without a scope argument fetch one from the installed application context on every
 * call.
 */
#include "content/DataAccess.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace zorvik {
namespace {

// Adds one damage profile per mode. Without modes the weapon has no profiles, which the mode
// filter treats differently from a profile with an empty mode.
Weapon weaponOf(std::string name, std::string weaponClass, std::vector<std::string> modes) {
    Weapon w;
    w.WeaponTag = "T-" + name;
    w.WeaponName = name;
    w.WeaponClass = weaponClass;
    for (const std::string& mode : modes) {
        w.DamageStats.push_back(test::profile("0", "1000", "30", "0", "0", "0", mode));
    }
    return w;
}

// Keeps order and duplicates, so comparisons also check both. The pointers must not be null.
std::vector<std::string> namesOf(const std::vector<const Weapon*>& weapons) {
    std::vector<std::string> names;
    for (const Weapon* w : weapons) {
        names.push_back(w->WeaponName.str());
    }
    return names;
}

Guide guide(std::string menuId, std::string id) {
    Guide g;
    g.MenuID = menuId;
    g.ID = id;
    g.Title = menuId + "/" + id;
    return g;
}

Menus menu(std::string game, std::string menuName, std::string category, std::string id) {
    Menus m;
    m.Game = game;
    m.Menu = menuName;
    m.Category = category;
    m.ID = id;
    return m;
}

Camo camo(std::string name, std::string weaponClass) {
    Camo c;
    c.WeaponName = name;
    c.WeaponClass = weaponClass;
    return c;
}

// A small content set: MW weapons with profiles for several modes, shared guides and menus.
LocalData content() {
    // Tests compare addresses by index, so the order of these lists matters. A appears twice to
    // test duplicates, F has no profiles, and the mode xMPx only contains MP.
    LocalData d;
    d.MW_Weapons = {weaponOf("A", "Assault Rifle", {"MP"}),
                    weaponOf("B", "Assault Rifle", {"WZ"}),
                    weaponOf("C", "Submachine Gun", {""}),
                    weaponOf("D", "Sniper", {"CDL|WZ", "WZ"}),
                    weaponOf("E", "Sub-Machine Gun", {"WZ", "xMPx"}),
                    weaponOf("F", "Shotgun", {}),
                    weaponOf("A", "Assault Rifle", {"MP"})};
    d.WZ_Weapons = {weaponOf("W", "Sniper", {"MP"}), weaponOf("X", "Shotgun", {})};
    // The IDs are out of order on purpose, and 10 appears twice to show whether sorting keeps
    // equal entries in place.
    d.Guides = {guide("AppUpdates", "9"), guide("AppUpdates", "10"), guide("News", "5"),
                guide("AppUpdates", "1"), guide("AppUpdates", "10"), guide("AppUpdates", "9b")};
    d.Menu = {menu("MW", "Guides", "Maps", "m1"),    menu("CW", "Guides", "Tips", "c1"),
              menu("ALL", "Guides", "Basics", "a1"), menu("MW", "Guides", "Maps", "m2"),
              menu("CW", "Guides", "Maps", "c2"),    menu("MW", "Other", "Hidden", "o1")};
    MapGuides marker;
    marker.RelatedMap = "Harbor";
    d.MapGuides = {marker};
    d.MW_Camos = {camo("A", "Assault Rifle"), camo("C", "Submachine Gun"),
                  camo("B", "Assault Rifle")};
    return d;
}

// A weapon counts when at least one profile has an empty mode or contains the mode's text, and is
// listed once even if several profiles match, as D does for WZ.
TEST(DataAccessTest, ModeFilterOfTheWeaponQueries) {
    const LocalData d = content();
    struct Case {
        const char* game;
        const char* mode;
        std::vector<std::string> all;
        std::vector<std::string> assaultRifles;
    };
    // E is listed for MP because xMPx contains it. An empty mode accepts every profile, yet F and
    // X stay out because they have none. The weapon list keeps both entries named A, while the
    // names by class list A once.
    const Case cases[] = {
        {"MW", "MP", {"A", "C", "E", "A"}, {"A"}},
        {"MW", "WZ", {"B", "C", "D", "E"}, {"B"}},
        {"MW", "CDL", {"C", "D"}, {}},
        {"MW", "", {"A", "B", "C", "D", "E", "A"}, {"A", "B"}},
        {"WZ", "", {"W"}, {}},
    };
    for (const Case& c : cases) {
        ContentScope scope = ContentScope::ForGame(d, c.game, c.mode);
        EXPECT_EQ(namesOf(DataAccess::GetAllWeapons(scope)), c.all) << c.game << " " << c.mode;
        EXPECT_EQ(DataAccess::GetWeaponNamesByClass(scope, "Assault Rifle"), c.assaultRifles)
            << c.game << " " << c.mode;
    }
    // Classes are not filtered by mode and keep their first occurrence.
    ContentScope mp = ContentScope::ForGame(d, "MW", "MP");
    EXPECT_EQ(DataAccess::GetWeaponClasses(mp),
              (std::vector<std::string>{"Assault Rifle", "Submachine Gun", "Sniper",
                                        "Sub-Machine Gun", "Shotgun"}));
    // By name and tag: the first match, whatever its mode; nothing for an unknown one.
    EXPECT_EQ(DataAccess::GetWeaponByName(mp, "B"), &d.MW_Weapons[1]);
    EXPECT_EQ(DataAccess::GetWeaponByName(mp, "A"), &d.MW_Weapons[0]);
    EXPECT_EQ(DataAccess::GetWeaponByName(mp, "a"), nullptr);
    // F has no profiles and would be dropped from the lists above, but a lookup by tag still finds
    // it. The next line finds nothing because W belongs to the WZ list.
    EXPECT_EQ(DataAccess::GetWeaponByTag(mp, "T-F"), &d.MW_Weapons[5]);
    EXPECT_EQ(DataAccess::GetWeaponByTag(mp, "T-W"), nullptr);
    // No content yet: every query answers empty.
    ContentScope none;
    EXPECT_TRUE(DataAccess::GetAllWeapons(none).empty());
    EXPECT_TRUE(DataAccess::GetGuideCategories(none).empty());
    EXPECT_EQ(DataAccess::GetLatestAppUpdate(none, "AppUpdates"), nullptr);
}

// Either spelling of the submachine gun class selects weapons of both. An empty class list means
// no class filter, and the mode filter applies in every case.
TEST(DataAccessTest, StatChartWeaponsCountBothSubmachineGunSpellings) {
    const LocalData d = content();
    struct Case {
        std::vector<std::string> classes;
        const char* mode;
        std::vector<std::string> weapons;
    };
    // With Sniper before Assault Rifle the result is still B, D: it follows the content order, not
    // the order of the chosen classes. Shotgun finds nothing even without a mode because F has no
    // profiles, and class names must match in case.
    const Case cases[] = {
        {{}, "WZ", {"B", "C", "D", "E"}},
        {{"Submachine Gun"}, "WZ", {"C", "E"}},
        {{"Sub-Machine Gun"}, "WZ", {"C", "E"}},
        {{"Sub-Machine Gun"}, "CDL", {"C"}},
        {{"Sniper", "Assault Rifle"}, "WZ", {"B", "D"}},
        {{"Shotgun"}, "", {}},
        {{"submachine gun"}, "WZ", {}},
    };
    for (const Case& c : cases) {
        ContentScope scope = ContentScope::ForGame(d, "MW", c.mode);
        scope.statChartClasses = c.classes;
        EXPECT_EQ(namesOf(DataAccess::GetStatChartWeapons(scope)), c.weapons)
            << c.classes.size() << " classes, mode " << c.mode;
    }
}

// The slot map reads the slot text as a number and is sorted by it, while the query for one slot
// compares the text.
TEST(DataAccessTest, AttachmentSlotsAndAttachmentsBySlot) {
    Weapon w;
    auto add = [&w](std::string slot, std::string type, std::string name) {
        Attachment a;
        a.Slot = slot;
        a.AttachmentType = type;
        a.AttachmentName = name;
        w.Attachments.push_back(a);
    };
    add("3", "Barrel", "b1");
    add("1", "Muzzle", "m1");
    add("03", "Barrel", "b2");
    add("3", "Barrel", "b3");
    add("2", "Laser", "l1");
    add("2", "Optic", "o1");
    add("-1", "Odd", "x1");
    std::map<std::int32_t, std::string> slots = DataAccess::GetAttachmentSlots(w);
    std::vector<std::pair<std::int32_t, std::string>> listed(slots.begin(), slots.end());
    // Each slot takes the type of its first attachment, so slot 2 is Laser although an Optic
    // follows. Negative slots are kept.
    EXPECT_EQ(listed, (std::vector<std::pair<std::int32_t, std::string>>{
                          {-1, "Odd"}, {1, "Muzzle"}, {2, "Laser"}, {3, "Barrel"}}));
    std::vector<std::string> barrels;
    for (const Attachment* a : DataAccess::GetAttachmentsBySlot(w, 3)) {
        barrels.push_back(a->AttachmentName.str());
    }
    // b2 is absent: its slot text 03 reads as number 3 for the map, but is not the text 3 that the
    // query looks for.
    EXPECT_EQ(barrels, (std::vector<std::string>{"b1", "b3"}));
    EXPECT_EQ(DataAccess::GetAttachmentsBySlot(w, -1).size(), 1u);
    EXPECT_TRUE(DataAccess::GetAttachmentsBySlot(w, 7).empty());
}

TEST(DataAccessTest, GuidesMenusAndMarkers) {
    const LocalData d = content();
    ContentScope mw = ContentScope::ForGame(d, "MW", "WZ");
    ContentScope cw = ContentScope::ForGame(d, "CW", "MP");
    // Categories come from Guides menus of the scope's game or of ALL, each once, in order of
    // first appearance. Tips belongs to CW and so is not offered for MW.
    EXPECT_EQ(DataAccess::GetGuideCategories(mw), (std::vector<std::string>{"Maps", "Basics"}));
    EXPECT_EQ(DataAccess::GetGuideCategories(cw),
              (std::vector<std::string>{"Tips", "Basics", "Maps"}));
    std::vector<std::string> maps;
    for (const Menus* m : DataAccess::GetGuideSubCategories(mw, "Maps")) {
        maps.push_back(m->ID.str());
    }
    // Unlike the categories, the entries of a category are not filtered by game, so c2 of CW shows
    // up here. Hidden stays empty because its entry is in another menu.
    EXPECT_EQ(maps, (std::vector<std::string>{"m1", "m2", "c2"}));
    EXPECT_TRUE(DataAccess::GetGuideSubCategories(mw, "Hidden").empty());

    std::vector<std::string> ids;
    std::vector<const Guide*> descending =
        DataAccess::GetGuidesByMenuIdDescending(mw, "AppUpdates");
    for (const Guide* g : descending) {
        ids.push_back(g->ID.str());
    }
    // As text: "9b" > "9" > "10" > "1"; the two "10" keep document order.
    EXPECT_EQ(ids, (std::vector<std::string>{"9b", "9", "10", "10", "1"}));
    // The addresses tell the two guides with ID 10 apart and prove that the sort is stable.
    EXPECT_EQ(descending[2], &d.Guides[1]);
    EXPECT_EQ(descending[3], &d.Guides[4]);
    EXPECT_EQ(DataAccess::GetGuidesByMenuId(mw, "AppUpdates").front(), &d.Guides[0]);
    // The latest update is the first in descending text order, so 9b is taken and not the
    // numerically larger 10.
    EXPECT_EQ(DataAccess::GetLatestAppUpdate(mw, "AppUpdates"), &d.Guides[5]);
    EXPECT_EQ(DataAccess::GetLatestAppUpdate(mw, "Nothing"), nullptr);
    EXPECT_EQ(DataAccess::GetMapGuidesByRelatedMap(mw, "Harbor").size(), 1u);
    EXPECT_TRUE(DataAccess::GetMapGuidesByRelatedMap(mw, "harbor").empty());
}

TEST(DataAccessTest, CamoQueries) {
    LocalData d = content();
    d.CW_Camos = {camo("Z", "Pistol")};
    d.CW_CamosZM = {camo("Y", "Launcher")};
    ContentScope mw = ContentScope::ForGame(d, "MW", "");
    // Each class is listed once, in the order of its first camo.
    EXPECT_EQ(DataAccess::GetCamoWeaponClasses(mw),
              (std::vector<std::string>{"Assault Rifle", "Submachine Gun"}));
    EXPECT_EQ(DataAccess::GetCamosByWeaponClass(mw, "Assault Rifle").size(), 2u);
    SavedCamo saved;
    // A saved camo is found again by its weapon name; the class is left empty here and the lookup
    // still succeeds. An unknown name gives null.
    saved.camo.WeaponName = "B";
    EXPECT_EQ(DataAccess::GetCamoBySavedCamo(mw, saved), &d.MW_Camos[2]);
    saved.camo.WeaponName = "Q";
    EXPECT_EQ(DataAccess::GetCamoBySavedCamo(mw, saved), nullptr);
    // WZ uses the CW camo lists.
    EXPECT_EQ(DataAccess::GetCamoWeaponClasses(ContentScope::ForGame(d, "WZ", "")),
              (std::vector<std::string>{"Pistol"}));
    // The fourth argument selects zombies mode, which for CW reads the separate zombies camo list.
    EXPECT_EQ(DataAccess::GetCamoWeaponClasses(ContentScope::ForGame(d, "CW", "", true)),
              (std::vector<std::string>{"Launcher"}));
    // A game code that is none of the three has no weapons but the CW multiplayer camos, in
    // zombies mode too.
    ContentScope unknown = ContentScope::ForGame(d, "XX", "", true);
    EXPECT_TRUE(DataAccess::GetAllWeapons(unknown).empty());
    EXPECT_EQ(DataAccess::GetCamoWeaponClasses(unknown), (std::vector<std::string>{"Pistol"}));
}

TEST(DataAccessTest, NoArgumentQueriesReadTheInstalledScopeOnEveryCall) {
    const LocalData d = content();
    int calls = 0;
    // The lambda below captures this by reference, so changing it later alters the scope that the
    // next query receives.
    std::string mode = "MP";
    test::FunctionContext app;
    app.scope = [&] {
        ++calls;
        return ContentScope::ForGame(d, "MW", mode);
    };
    std::optional<AppContext::Installation> installation(std::in_place, app);
    EXPECT_EQ(namesOf(DataAccess::GetAllWeapons()), (std::vector<std::string>{"A", "C", "E", "A"}));
    mode = "CDL";
    EXPECT_EQ(namesOf(DataAccess::GetAllWeapons()), (std::vector<std::string>{"C", "D"}));
    // Two queries made exactly two reads: the scope is neither kept from one call to the next nor
    // fetched twice within one.
    EXPECT_EQ(calls, 2);
    installation.reset();
    // After the installation ends the queries fall back to an empty scope and return nothing,
    // although d still exists.
    EXPECT_TRUE(DataAccess::GetAllWeapons().empty());
}

} // namespace
} // namespace zorvik
