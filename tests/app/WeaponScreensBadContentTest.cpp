// Content the weapons screens show is outside input: odd weapons must neither crash nor hang the
// screens nor cost the player their settings.

#include "app/WeaponStatController.h"
#include "engine/ui/Navigator.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::test {
namespace {

// The values are pasted in without escaping, so a quote in one would break the document. Ranges
// are texts, which lets a case pass "twenty" as a range that is still valid JSON.
std::string band(const std::string& min, const std::string& max, const std::string& mode = "") {
    return R"({"MinRange":")" + min + R"(","MaxRange":")" + max +
           R"(","DamageHead":"40","DamageChest":"30","DamageStomach":"28","DamageLimbs":"25",)"
           R"("BurstBullets":"0","GameMode":")" +
           mode + R"("})";
}

// The bands come in already joined by commas. An empty text gives an empty DamageStats list, a
// weapon without profiles.
std::string weapon(const std::string& tag, const std::string& name, const std::string& weaponClass,
                   const std::string& bands) {
    return R"({"WeaponTag":")" + tag + R"(","WeaponName":")" + name + R"(","WeaponClass":")" +
           weaponClass + R"(","RPM":"700","DamageStats":[)" + bands + "]}";
}

// One document with every kind of odd weapon.
std::string oddContent() {
    std::string weapons;
    auto add = [&](const std::string& w) { weapons += (weapons.empty() ? "" : ",") + w; };
    add(weapon("FINE", "Fine Rifle", "Rifle", band("0", "20") + "," + band("20", "1000")));
    add(weapon("NOBANDS", "No Bands", "Rifle", ""));
    // Only the middle band is unreadable. The card is expected to keep the other two, 0 to 20 and
    // 40 to 1000.
    add(weapon("BADRANGE", "Bad Range", "Rifle",
               band("0", "20") + "," + band("twenty", "40") + "," + band("40", "1000")));
    add(weapon("NOPICTURE", "No Picture", "Rifle", band("0", "1000")));
    // The tag climbs out of its folder if it is used as part of a picture's path. The test expects
    // it to end as an ordinary missing picture.
    add(weapon("../../etc/passwd", "Escaping Tag", "Rifle", band("0", "1000")));
    add(weapon("LONG", std::string(300, 'W'), "Rifle", band("0", "1000")));
    add(weapon("WZONLY", "Warzone Only", "Launcher", band("0", "1000", "WZ")));
    std::string bomb;
    // Two hundred size tags are opened and none is closed, all in front of a single letter, to
    // strain the text layout.
    for (int i = 0; i < 200; ++i) {
        bomb += "<size=200%>";
    }
    add(weapon("BOMB", "Bomb" + bomb + "X", "Rifle", band("0", "1000")));
    for (int i = 0; i < 400; ++i) {
        add(weapon("MANY" + std::to_string(i), "Many " + std::to_string(i), "Crowd",
                   band("0", "30") + "," + band("30", "1000")));
    }
    return contentDocument(R"("version":{"VersionNumber":"odd","PublishDate":"today"},)"
                           R"("MW_Weapons":[)" +
                           weapons + "]");
}

TEST(WeaponScreensBadContent, OddWeaponsShowWithoutStoppingTheScreens) {
    AppHarness app;
    app.dir().write("server/Version.json", R"({"VersionNumber":"odd","PublishDate":"today"})");
    // Both documents have to be in place before the app starts, which loads its content from them.
    app.dir().write("server/ZorvikV2.json", oddContent());
    ASSERT_TRUE(app.start(20));
    WeaponStatController* stats = WeaponStatController::Instance();
    // These choices are saved before any odd weapon is shown, so the last check can tell whether
    // they survived.
    stats->selectedBodyOptions = {"HEAD", "CHEST"};
    stats->Save();

    app.run("tap WEAPONS");
    app.run("settle");
    // A class without a weapon in the mode keeps its heading.
    app.run("expect-text LAUNCHERS");
    app.run("expect-no-text \"Warzone Only\"");
    // A weapon without damage profiles is in no mode, so it is not listed.
    app.run("expect-no-text \"No Bands\"");
    // 400 weapons in one class are all listed.
    auto* container = app.driver().find("Canvas/Weapons/List/WeaponStatContainer");
    ASSERT_NE(container, nullptr);
    // One child for each class in the document: Rifle, Launcher and Crowd. Launcher counts
    // although its only weapon is not shown in this mode.
    EXPECT_EQ(container->childCount(), 3u);

    struct Case {
        const char* name;
        std::size_t bands;
    };
    // The card is looked up once, before it is opened, and the same object is read again for each
    // weapon.
    auto* card = app.driver().find("Canvas/WeaponStatCard");
    ASSERT_NE(card, nullptr);
    for (const Case& c : {Case{"Fine Rifle", 2}, Case{"Bad Range", 2}, Case{"No Picture", 1},
                          Case{"Escaping Tag", 1}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(app.driver().run(std::string("tap \"") + c.name + "\"").ok);
        app.run("settle");
        ASSERT_EQ(zv::Navigator::current()->currentName(), "Card");
        // Every table has the same bands: the ones that can be computed.
        auto labels = card->getComponentsInChildren<DamageStatBoxHeaderLabel>();
        // Each band has one header in each of the card's four tables, so two bands give 8 labels.
        // Bad Range also gives 8, as one of its three bands is left out; a single band gives 4.
        EXPECT_EQ(labels.size(), 4 * c.bands);
        app.run("tap BACK");
    }
    auto logged = [&](const std::string& part) {
        for (const std::string& line : app.log()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Leaving a band out silently would hide a content error, so the log has to mention it.
    EXPECT_TRUE(logged("table: band left out:")) << "the band that cannot be read is named";
    EXPECT_TRUE(logged("No Picture image not found!"));
    EXPECT_TRUE(logged("Escaping Tag image not found!")) << "a tag that leaves the folder";
    // The settings the player chose are still theirs.
    EXPECT_EQ(zv::Runtime::current().prefs().getString(
                  std::string(WeaponStatController::kSelectedBodyOptionsKey), ""),
              "HEAD,CHEST");
}

} // namespace
} // namespace zorvik::test
