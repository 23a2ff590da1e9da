/*
 * Starts the app on a temporary folder and checks the state it comes up with: the selected game,
 * the open home button, the canvas size and the log lines. Further tests restart the app, add
 * second controllers, replace the scene and drive the loading screen. Anything meant to influence
 * a start, such as a stored game or a window size, is set before start(). The controllers are
 * reached through their static Instance(), so a pointer taken from it holds only until the scene
 * is replaced or the host stops.
 */
#include "app/AppController.h"
#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/home/MainMenu.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::test {
namespace {

// An empty reference and a button without an animator count as not open, just like a closed
// button.
bool buttonOpen(const zv::Ref<GameModeButton>& button) {
    return button && button->animator && button->animator->getBool("Open");
}

// Writes the selected game into the preference store of the data folder, as an earlier run of
// the app would have left it.
void storeSelectedGame(const std::string& dataDir, const std::string& code) {
    // Uses a store of its own on the same folder, so it has to run before start(), when the app
    // picks the game. A failed ASSERT leaves only this helper; the calling test goes on.
    zv::Storage storage(dataDir);
    zv::Preferences prefs(storage);
    prefs.setString("CODGame", code);
    ASSERT_TRUE(prefs.save());
}

TEST(AppStart, NoStoredGameComesUpWithMWAndMeasuresTheCanvas) {
    AppHarness app;
    ASSERT_TRUE(app.start());

    AppController* controller = AppController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->codGame, "MW");
    EXPECT_EQ(zv::Runtime::current().time().targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(controller->canvasWidth, 1080.0f);
    EXPECT_FLOAT_EQ(controller->canvasHeight, 1920.0f);
    // A diagnostic line straight to the platform log: no app prefix, trailing blank kept.
    EXPECT_TRUE(app.logged("Canvas width:1080 canvas height:1920 "));

    MainMenu* menu = MainMenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(buttonOpen(menu->MWButton));
    EXPECT_FALSE(buttonOpen(menu->CWButton));
    EXPECT_FALSE(buttonOpen(menu->WZButton));
    EXPECT_TRUE(app.logged("[ZV] MW - True"));
    EXPECT_TRUE(app.logged("[ZV] WZ - False"));
}

// A canvas whose height is no whole number: the size is written as a float's general form,
// seven significant digits (1080 / 585 * 1266 = 2337.2308).
TEST(AppStart, CanvasLineWritesFractionalSizesWithSevenDigits) {
    AppHarness app;
    // The size is read when the host options are built, so it has to be set before start().
    app.setWindowSize(585, 1266);
    ASSERT_TRUE(app.start());
    EXPECT_NEAR(AppController::Instance()->canvasHeight, 2337.2308f, 0.001f);
    EXPECT_TRUE(app.logged("Canvas width:1080 canvas height:2337.231 "));
}

TEST(AppStart, StoredGameIsRestoredAndOnlyItsButtonIsOpen) {
    AppHarness app;
    storeSelectedGame(app.dataDir(), "WZ");
    ASSERT_TRUE(app.start());

    EXPECT_EQ(AppController::Instance()->codGame, "WZ");
    MainMenu* menu = MainMenu::Instance();
    EXPECT_FALSE(buttonOpen(menu->MWButton));
    EXPECT_FALSE(buttonOpen(menu->CWButton));
    EXPECT_TRUE(buttonOpen(menu->WZButton));
    EXPECT_TRUE(app.logged("[ZV] WZ - True"));
}

TEST(AppStart, GameChosenOnTheHomeScreenSurvivesARestart) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    app.run("tap \"COLD WAR\"");
    // Stopping closes the host and writes the preferences. The same harness keeps its folder, so
    // the second start reads the "CW" that the tap selected.
    app.stop();

    ASSERT_TRUE(app.start());
    EXPECT_EQ(AppController::Instance()->codGame, "CW");
    EXPECT_TRUE(buttonOpen(MainMenu::Instance()->CWButton));
    EXPECT_FALSE(buttonOpen(MainMenu::Instance()->MWButton));
}

// A second controller of each kind removes its own object at creation; the first stays.
TEST(AppStart, SecondControllerRemovesItself) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    AppController* app1 = AppController::Instance();
    ZorvikController* zorvik1 = ZorvikController::Instance();
    MainMenu* menu1 = MainMenu::Instance();

    zv::Scene& scene = app.host().scene();
    // Held as references and not as plain pointers: they turn false once the object is destroyed,
    // which is what the checks after the two frames read.
    zv::ObjectRef second = &scene.create("SecondApp");
    second->addComponent<AppController>();
    zv::ObjectRef third = &scene.create("SecondZorvik");
    third->addComponent<ZorvikController>();
    zv::ObjectRef fourth = &scene.create("SecondMenu");
    fourth->addComponent<MainMenu>();
    app.run("frames 2");

    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_FALSE(fourth);
    // The pointers taken before the additions still match, so the newcomers neither replaced the
    // registered instances nor cleared them on their way out.
    EXPECT_EQ(AppController::Instance(), app1);
    EXPECT_EQ(ZorvikController::Instance(), zorvik1);
    EXPECT_EQ(MainMenu::Instance(), menu1);
    EXPECT_NE(app.driver().find("Controllers"), nullptr);
}

// Replacing the scene destroys the old controllers; the new scene's ones register afresh.
TEST(AppStart, SceneReplacementRegistersTheNewControllers) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    // These references can be tested after the old scene is gone, when a plain pointer would
    // dangle.
    zv::Ref<AppController> oldApp = AppController::Instance();
    zv::Ref<ZorvikController> oldZorvik = ZorvikController::Instance();
    zv::Ref<MainMenu> oldMenu = MainMenu::Instance();

    ZorvikController::Instance()->LoadV1Scene();
    app.run("settle 5");
    EXPECT_EQ(app.host().scene().sceneName(), "V1Scene");
    EXPECT_FALSE(oldApp);
    EXPECT_FALSE(oldZorvik);
    EXPECT_FALSE(oldMenu);
    // The V1 scene has no main menu, so its instance stays null, while the other two controllers
    // exist there again.
    EXPECT_EQ(MainMenu::Instance(), nullptr);
    ASSERT_NE(AppController::Instance(), nullptr);
    ASSERT_NE(ZorvikController::Instance(), nullptr);
    zv::Ref<ZorvikController> v1Zorvik = ZorvikController::Instance();
    app.run("expect-no-text \"SELECT GAME\"");

    // The earlier scene's button goes back to the main scene.
    app.run("tap \"OPEN NEW HOME\"");
    app.run("settle 2");
    EXPECT_EQ(app.host().scene().sceneName(), "V2Scene New");
    EXPECT_FALSE(v1Zorvik);
    ASSERT_NE(MainMenu::Instance(), nullptr);
    ASSERT_NE(ZorvikController::Instance(), nullptr);
    EXPECT_EQ(AppController::Instance()->codGame, "MW");
    app.run("expect-text \"SELECT GAME\"");
}

TEST(LoadingScreen, ShowResetsTheProgressAndHideChangesNothingElse) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    ZorvikController* zorvik = ZorvikController::Instance();
    ASSERT_TRUE(zorvik->loadingScreen);
    ASSERT_TRUE(zorvik->loadingScreenProgressBar);
    ASSERT_TRUE(zorvik->loadingScreenProgressText);

    // Hidden once the start-up refresh is over; hiding again changes nothing.
    EXPECT_FALSE(zorvik->loadingScreen->activeSelf());
    // Progress can be set while the screen is hidden. The 50% set here shows that hiding leaves
    // bar and text as they were.
    zorvik->setLoadingProgress(0.5f);
    zorvik->hideLoadingScreen();
    EXPECT_FALSE(zorvik->loadingScreen->activeSelf());
    EXPECT_FLOAT_EQ(zorvik->loadingScreenProgressBar->fillAmount(), 0.5f);
    EXPECT_EQ(zorvik->loadingScreenProgressText->text(), "Download Progress: 50%");

    // The percentage is cut and not rounded: 0.999 shows 99. The float nearest to 0.29 lies
    // slightly below it, so that entry catches a calculation that would drop to 28.
    const std::pair<float, const char*> percentages[] = {
        {0.0f, "0"},  {0.25f, "25"},  {0.29f, "29"}, {0.3f, "30"},
        {0.6f, "60"}, {0.999f, "99"}, {1.0f, "100"}};
    for (const auto& [fraction, shown] : percentages) {
        zorvik->setLoadingProgress(fraction);
        EXPECT_EQ(zorvik->loadingScreenProgressText->text(),
                  std::string("Download Progress: ") + shown + "%");
        EXPECT_FLOAT_EQ(zorvik->loadingScreenProgressBar->fillAmount(), fraction);
    }
    // The loop ended at 100%, so an empty bar and "0%" here can only come from showing the screen.
    zorvik->showLoadingScreen();
    EXPECT_TRUE(zorvik->loadingScreen->activeSelf());
    EXPECT_FLOAT_EQ(zorvik->loadingScreenProgressBar->fillAmount(), 0.0f);
    app.run("expect-text \"Download Progress: 0%\"");
    // The loading screen covers the home screen: its buttons cannot be tapped.
    EXPECT_FALSE(app.driver().run("tap \"COLD WAR\"").ok);

    zorvik->hideLoadingScreen();
    app.run("expect-no-text \"Download Progress\"");
    app.run("tap \"COLD WAR\"");
}

} // namespace
} // namespace zorvik::test
