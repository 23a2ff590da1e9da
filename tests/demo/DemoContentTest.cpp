/*
 * Checks the demo documents and pictures stored in the source tree against a content set generated
 * in memory. That set is built once and shared: one test parses the documents and compares them
 * with it, another checks that it is varied enough for the screens, and a picture test derives
 * addresses from it and looks for a PNG file behind each one. The rules that map a weapon tag to
 * its picture are tested separately on fixed tags.
 */
#include "content/ContentFeed.h"
#include "demo/tools/ContentGenerator.h"
#include "demo/tools/PictureAddresses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace zorvik;

// A file that cannot be opened gives an empty string, not an error, so a missing document has to
// be caught by the parse or comparison that follows.
std::string readDemo(const std::string& name) {
    std::ifstream in(fs::path(ZV_SOURCE_DIR) / "demo" / "content" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The local static is generated on the first call and then kept, so the tests pay for one
// generation and the returned reference stays valid between them.
const LocalData& demo() {
    static const LocalData data = ContentGenerator().generate();
    return data;
}

template <class R>
void expectArrayDocument(const std::string& name, const std::vector<R>& expected) {
    // The trace adds the document's name to a failure, since the checks below are shared by every
    // array document.
    SCOPED_TRACE(name);
    auto parsed = ContentFeed::parseArray<R>(readDemo(name));
    // A fatal check leaves only this helper, so when one document does not parse, the caller still
    // goes on to the next.
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_TRUE(parsed.value() == expected);
}

TEST(DemoContent, DocumentsReadBackAsTheGeneratedContentSet) {
    auto version = ContentFeed::parseVersion(readDemo("Version.json"));
    ASSERT_TRUE(version.ok()) << version.error();
    EXPECT_EQ(version.value(), ContentGenerator::version());

    auto content = ContentFeed::parseContent(readDemo("ZorvikV2.json"));
    ASSERT_TRUE(content.ok()) << content.error();
    EXPECT_TRUE(content.value() == demo());

    // The per-document loader's nine documents carry the same records.
    expectArrayDocument("MW-WeaponStatsData.json", demo().MW_Weapons);
    expectArrayDocument("CW-WeaponStatsData.json", demo().CW_Weapons);
    expectArrayDocument("Menu.json", demo().Menu);
    expectArrayDocument("MapGuides.json", demo().MapGuides);
    expectArrayDocument("Trackers.json", demo().Trackers);
    expectArrayDocument("MW_Camos.json", demo().MW_Camos);
    expectArrayDocument("CW_Camos.json", demo().CW_Camos);
    expectArrayDocument("CW_Zombies_Camos.json", demo().CW_CamosZM);
    expectArrayDocument("Guides.json", demo().Guides);
}

// What the screens need to have something to show in every game.
TEST(DemoContent, CoversEveryGameAndFeature) {
    const LocalData& d = demo();
    // Collects class names over all three lists, while the sets inside the loop start afresh for
    // each list.
    std::set<std::string> classSpellings;
    for (const auto* list : {&d.MW_Weapons, &d.CW_Weapons, &d.WZ_Weapons}) {
        SCOPED_TRACE(list->front().WeaponTag.str());
        EXPECT_GE(list->size(), 20u);
        std::set<std::string> classes, modes;
        bool burst = false, variant = false;
        for (const Weapon& w : *list) {
            classes.insert(w.WeaponClass.str());
            classSpellings.insert(w.WeaponClass.str());
            variant = variant || !w.AttachmentName.empty();
            EXPECT_GE(w.DamageStats.size(), 3u);
            for (const DamageStat& s : w.DamageStats) {
                modes.insert(s.GameMode.str());
                // The count is text, so it is compared with "0" as a string; one burst entry
                // anywhere in the list is enough.
                burst = burst || s.BurstBullets != "0";
            }
            std::set<std::string> slots;
            for (const Attachment& a : w.Attachments) {
                slots.insert(a.Slot.str());
            }
            EXPECT_GE(w.Attachments.size(), 30u) << w.WeaponTag;
            EXPECT_LE(w.Attachments.size(), 60u) << w.WeaponTag;
            // The set drops repeats, so 30 to 60 attachments must spread over exactly eight
            // different slot names.
            EXPECT_EQ(slots.size(), 8u) << w.WeaponTag;
        }
        EXPECT_GE(classes.size(), 6u);
        EXPECT_TRUE(burst);
        EXPECT_TRUE(variant);
        EXPECT_GE(modes.size(), 2u);
    }
    // Both spellings have to occur somewhere in the three lists taken together, not in each of
    // them.
    EXPECT_TRUE(classSpellings.count("Sub-Machine Gun") && classSpellings.count("Submachine Gun"));

    // Every button style in the menu of every game and of "ALL".
    std::map<std::string, std::set<std::string>> styles;
    for (const Menus& m : d.Menu) {
        styles[m.Game.str()].insert(m.Prefab.str());
    }
    for (const char* game : {"MW", "CW", "WZ", "ALL"}) {
        // Indexing the map creates an empty set for a game without menu entries, so such a game
        // fails with a size of 0 and is not passed over.
        EXPECT_EQ(styles[game].size(), 6u) << game;
    }

    // App-update notes whose newest-first order as text differs from the numeric order.
    std::vector<std::string> ids;
    for (const Guide& g : d.Guides) {
        if (g.MenuID == "AppUpdates") {
            ids.push_back(g.ID.str());
        }
    }
    ASSERT_GE(ids.size(), 6u);
    // Both copies are sorted upwards. They differ only when the numbers vary in length: as text
    // "10" comes before "9", as numbers 9 comes before 10. IDs of equal length would sort alike
    // both ways and fail the last check.
    auto byText = ids;
    std::sort(byText.begin(), byText.end());
    auto byNumber = ids;
    std::sort(byNumber.begin(), byNumber.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    });
    EXPECT_NE(byText, byNumber);
}

// Looks at the eight signature bytes only and does not decode. A missing file or one shorter than
// eight bytes leaves the stream in a failed state, which gives false.
bool isPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, sizeof signature);
    return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

// The expected values show the rule: a leading "WZ" and a suffix starting at a dash are dropped,
// so "WZTALVEK9-2" and "TALVEK9-STB" share one picture. A dash at the very start is part of the
// name and stays.
TEST(DemoPictures, WeaponAddressesShareTheBaseWeaponsPicture) {
    EXPECT_EQ(PictureAddresses::weaponAddress("WZTALVEK9-2"), "Weapons/TALVEK9.png");
    EXPECT_EQ(PictureAddresses::weaponAddress("TALVEK9-STB"), "Weapons/TALVEK9.png");
    EXPECT_EQ(PictureAddresses::weaponAddress("-KORSA"), "Weapons/-KORSA.png");
    EXPECT_EQ(PictureAddresses::weaponAddress("VARGA"), "Weapons/VARGA.png");
}

TEST(DemoPictures, EveryAddressTheDemoContentAsksForIsAPicture) {
    fs::path root(ZV_SOURCE_DIR);
    auto assets = PictureAddresses::assets(demo());
    auto news = PictureAddresses::relativeNewsLinks(demo());
    // The minimum counts keep the loops below from passing merely because there was nothing to
    // check.
    EXPECT_GE(assets.size(), 60u);
    EXPECT_GE(news.size(), 3u);
    for (const auto& p : assets) {
        EXPECT_TRUE(isPng(root / "assets" / p.address)) << p.address;
    }
    for (const auto& p : news) {
        // Relative news links are resolved beside the demo documents, whereas the other addresses
        // are resolved in the assets folder.
        EXPECT_TRUE(isPng(root / "demo" / "content" / p.address)) << p.address;
    }
}

} // namespace
