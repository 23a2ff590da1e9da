/*
 * Checks the home screen's menu in a started app: which game button is open, what the quick-access
 * container holds, and the version and news texts taken from the content. A test that needs
 * content writes the server documents before starting the app, because the labels are read right
 * after the start. The tests then act through harness commands or direct calls and read the result
 * from the menu's own members. The removal of small-text tags is checked on plain strings, without
 * an app.
 */
#include "screens/home/MainMenu.h"
#include "app/AppController.h"
#include "content/DataController.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kVersionText = "Canvas/Home/Header/Line/Version/StatsVersionText";
constexpr const char* kNewsText = "Canvas/Home/Body/NewsBox/Content/NewsText";

// Open flags of the MW, CW and WZ buttons.
std::vector<bool> openButtons() {
    // The result keeps the order MW, CW, WZ, so {false, true, false} means CW alone is open. A
    // button that is not set counts as closed.
    MainMenu* menu = MainMenu::Instance();
    std::vector<bool> out;
    for (const auto* button : {&menu->MWButton, &menu->CWButton, &menu->WZButton}) {
        out.push_back(*button && (*button)->animator->getBool("Open"));
    }
    return out;
}

std::vector<std::string> quickAccessChildren() {
    std::vector<std::string> names;
    for (zv::GameObject* child : MainMenu::Instance()->quickAccessContainer->children()) {
        // The hint in place of the camo cards is checked with the cards.
        if (child->name() != MainMenu::kCamoHintRow) {
            names.push_back(child->name());
        }
    }
    return names;
}

// A content server folder with one app-update note.
void serveContent(AppHarness& app, const std::string& noteText) {
    app.dir().write("server/Version.json",
                    R"({"VersionNumber":"7.1","PublishDate":"March 3, 2027"})");
    // The note is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    app.dir().write("server/ZorvikV2.json",
                    zorvik::test::contentDocument(
                        R"("version":{"VersionNumber":"7.1","PublishDate":"March 3, 2027"},)"
                        R"("Guides":[{"MenuID":"AppUpdates","ID":"1","TextArea1":")" +
                        noteText + R"("}])"));
}

TEST(MainMenu, TappingAGameButtonSelectsStoresAndRebuildsTheQuickAccess) {
    AppHarness app;
    serveContent(app, "A note");
    ASSERT_TRUE(app.start());
    MainMenu* menu = MainMenu::Instance();
    // Something a previous quick-access build left behind, and the detail box open.
    menu->quickAccessContainer->createChild("OldCard");
    menu->ShowQuickAccessBox(true);
    EXPECT_TRUE(menu->quickAccessInfoBox->activeSelf());

    // With the log emptied, the line expected below has to come from the tap and not from the
    // start.
    app.clearLog();
    app.run("tap \"COLD WAR\"");
    EXPECT_TRUE(app.logged("[ZV] SetCODGame: CW"));
    EXPECT_EQ(AppController::Instance()->codGame, "CW");
    // The fallback "none" differs from every game code, so a value that was not stored fails the
    // check.
    EXPECT_EQ(zv::Runtime::current().prefs().getString("CODGame", "none"), "CW");
    EXPECT_EQ(openButtons(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(menu->quickAccessInfoBox->activeSelf());
    EXPECT_EQ(quickAccessChildren(),
              (std::vector<std::string>{"NewsAndTipRow", "ComingThisWeekRow"}));

    app.run("tap \"WARZONE\"");
    EXPECT_EQ(openButtons(), (std::vector<bool>{false, false, true}));
    app.run("tap \"MW\"");
    EXPECT_EQ(openButtons(), (std::vector<bool>{true, false, false}));

    // Coming back to the home screen rebuilds the quick access.
    menu->quickAccessContainer->createChild("OldCard");
    menu->gameObject().setActive(false);
    menu->gameObject().setActive(true);
    EXPECT_EQ(quickAccessChildren(),
              (std::vector<std::string>{"NewsAndTipRow", "ComingThisWeekRow"}));

    // A code that is none of the three is stored, but leaves the buttons as they are.
    menu->SetCODGame("XX");
    EXPECT_EQ(AppController::Instance()->codGame, "XX");
    EXPECT_EQ(openButtons(), (std::vector<bool>{true, false, false}));
}

TEST(MainMenu, EmptyContentShowsOnlyTheLineBreakAndKeepsTheNewsBox) {
    AppHarness app; // the server folder is empty: the version request fails
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(DataController::Instance()->data.version.VersionNumber.empty());
    // The label is the date, a line break and the version; with both empty the break alone
    // remains.
    EXPECT_EQ(app.labelText(kVersionText), "\n");
    EXPECT_EQ(app.labelText(kNewsText),
              "Update notes appear here as soon as the content has loaded.");
    EXPECT_EQ(quickAccessChildren(),
              (std::vector<std::string>{"NewsAndTipRow", "ComingThisWeekRow"}));
}

TEST(MainMenu, DownloadedContentShowsVersionAndTheNoteWithoutSmallTextTags) {
    AppHarness app;
    serveContent(app, "<size=60%>Faster charts.<size=60%> New <b>camos</b>.");
    ASSERT_TRUE(app.start());

    EXPECT_EQ(app.labelText(kVersionText), "March 3, 2027\n7.1");
    EXPECT_EQ(app.labelText(kNewsText), "Faster charts. New <b>camos</b>.");
    // The doubled backslash hands the command a backslash and an n, not a real line break.
    app.run("expect-text \"March 3, 2027\\n7.1\"");

    // Every initialization replaces the news box's action instead of adding one.
    MainMenu* menu = MainMenu::Instance();
    menu->Initialize();
    menu->Initialize();
    EXPECT_EQ(menu->newsBoxButton->onClick.listenerCount(), 1u);
    app.run("tap \"LATEST UPDATE\"");
}

TEST(MainMenu, SmallTextTagRemoval) {
    // The removal is a single pass over the text. In the last case, cutting the inner tag joins
    // "<size=6" and "0%>" into a new tag, and that one stays. Other sizes and closing tags are
    // kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<size=60%>a<size=60%>b", "ab"},
        {"<size=60%><size=60%>", ""},
        {"<size=50%>kept</size>", "<size=50%>kept</size>"},
        {"<size=6<size=60%>0%>", "<size=60%>"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(removeSmallTextTags(in), out) << in;
    }
}

} // namespace
} // namespace zorvik::test
