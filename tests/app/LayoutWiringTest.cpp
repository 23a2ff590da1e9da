// Every layout wires what its components read, and every button of a screen reaches its action
// through a real tap (hit-testing, not a call).

#include "app/AppController.h"
#include "app/ZorvikController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"
#include "screens/camos/TrackerSlider.h"
#include "screens/charts/StatChartsView.h"
#include "screens/home/MainMenu.h"
#include "screens/home/QuickAccessCell.h"
#include "screens/home/QuickAccessInfoView.h"
#include "screens/home/QuickAccessRow.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::test {
namespace {

// Each test starts its own program through AppHarness and only then reads singletons such as
// MainMenu or the navigator. Wiring is checked by the truth value of reference fields, on
// components reached through a singleton, a scene path or a search among children. Behaviour is
// checked by running script commands such as tap, settle and expect-text, then reading the state
// they leave in the controllers, the navigator or the scene objects. A step that later lines
// dereference or index is mostly an ASSERT, so that a missing piece ends the test there.
TEST(HomeLayout, WiresEveryFieldAndTemplateOfTheHomeScreen) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    MainMenu* menu = MainMenu::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->MWButton && menu->CWButton && menu->WZButton);
    for (const GameModeButton* b :
         {menu->MWButton.get(), menu->CWButton.get(), menu->WZButton.get()}) {
        EXPECT_TRUE(b->animator) << b->codGame;
    }
    // The tap test below expects these same codes in AppController, so two references wired to
    // each other's buttons fail here first.
    EXPECT_EQ(menu->MWButton->codGame, "MW");
    EXPECT_EQ(menu->CWButton->codGame, "CW");
    EXPECT_EQ(menu->WZButton->codGame, "WZ");
    EXPECT_TRUE(menu->newsBox);
    EXPECT_TRUE(menu->newsBoxButton);
    EXPECT_TRUE(menu->newsPageView);
    EXPECT_TRUE(menu->statsVersionText);
    EXPECT_TRUE(menu->quickAccessInfoBox);
    EXPECT_TRUE(menu->quickAccessInfo);
    EXPECT_TRUE(menu->quickAccessContainer);
    EXPECT_TRUE(menu->camosQuickAccessTemplate);
    EXPECT_TRUE(menu->quickAccessRowTemplate);
    EXPECT_TRUE(menu->loadoutQuickAccessCellTemplate);
    EXPECT_TRUE(menu->chartQuickAccessCellTemplate);

    // The fixed rows come first in the container, and the templates build below it.
    ASSERT_GE(menu->quickAccessContainer->childCount(), 2u);
    // Position matters, not just presence: the news row has to be child 0 and the other fixed row
    // child 1.
    EXPECT_EQ(menu->quickAccessContainer->child(0)->name(), MainMenu::kNewsAndTipRow);
    EXPECT_EQ(menu->quickAccessContainer->child(1)->name(), MainMenu::kComingThisWeekRow);
    // The row is built in the real container, and both cell templates are then built inside its
    // left cell, so the row and its cells must be proven present first.
    auto* row =
        menu->quickAccessRowTemplate.instantiate<QuickAccessRow>(*menu->quickAccessContainer);
    ASSERT_TRUE(row != nullptr && row->cellLeft && row->cellRight);
    // The loop walks over pointers to the menu's own templates, so it tests the wired fields
    // themselves and not copies of them.
    for (const zv::Template* cellTemplate :
         {&menu->loadoutQuickAccessCellTemplate, &menu->chartQuickAccessCellTemplate}) {
        auto* cell = cellTemplate->instantiate<QuickAccessCell>(*row->cellLeft);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->background && cell->title && cell->detail && cell->button);
    }
    EXPECT_TRUE(menu->weaponStatCard);
    EXPECT_TRUE(menu->statChartsView);
}

TEST(HomeLayout, EveryButtonReachesItsAction) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    // The game buttons select their game.
    for (const auto& [text, code] :
         {std::pair{"COLD WAR", "CW"}, std::pair{"WARZONE", "WZ"}, std::pair{"MW", "MW"}}) {
        // The caption is quoted because COLD WAR contains a space. MW comes last, so the second
        // and third taps must each replace the code that the tap before them left.
        app.run(std::string("tap \"") + text + "\"");
        EXPECT_EQ(AppController::Instance()->codGame, code);
    }
    // The news box runs the action the home screen gives it once a note is on display.
    int newsTaps = 0;
    // The listener holds newsTaps by reference, so it may only fire while this test body runs.
    // Expecting exactly 1 also catches a tap that is delivered twice.
    MainMenu::Instance()->newsBoxButton->onClick.addListener([&] { ++newsTaps; });
    app.run("tap-path Canvas/Home/Body/NewsBox");
    EXPECT_EQ(newsTaps, 1);
    // The bottom bar opens its sections; BACK returns to the one before.
    zv::Navigator* navigator = zv::Navigator::current();
    ASSERT_NE(navigator, nullptr);
    for (const char* section : {"WEAPONS", "COMPARE", "CHARTS", "CAMOS", "GUIDES"}) {
        app.run(std::string("tap ") + section);
        // The text on the bottom bar doubles as the navigator's name for the screen, so one string
        // serves for the tap and for the check.
        EXPECT_EQ(navigator->currentName(), section);
        app.run("expect-text BACK");
    }
    app.run("tap BACK");
    // GUIDES was opened last and CAMOS just before it, so a single BACK has to lead to CAMOS and
    // not straight to the home screen.
    EXPECT_EQ(navigator->currentName(), "CAMOS");
}

TEST(StatChartsLayout, WiresEveryFieldAndTemplateOfTheChartsScreen) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    // No tap opens the charts first: the screen's object is found by its path right after the
    // start.
    const StatChartsView* view = app.driver().find("Canvas/Charts")->getComponent<StatChartsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->statChartRows && view->statChartRowTemplate && view->statNameLabel);
    EXPECT_TRUE(view->nonDamageStatsButton && view->damageStatsButton);
    EXPECT_TRUE(view->rangeSlider && view->rangeText && view->rangeLabel);
    EXPECT_TRUE(view->statOptionsView && view->optionButtonTemplate);
    EXPECT_TRUE(view->weaponClassesContainer && view->statsContainer && view->damageStatsContainer);
    EXPECT_TRUE(view->newChartButton && view->myChartsButton && view->saveChartButton &&
                view->createChartButton);
    EXPECT_TRUE(view->loadChartsView && view->savedChartTemplate && view->loadChartsContainer);
    EXPECT_TRUE(view->chartView && view->weaponStatCard && view->weaponStatView);
}

TEST(CamosLayout, WiresEveryFieldAndTheFoldButtonsFold) {
    AppHarness app;
    // The base URL is set before the start, so the program loads the demo content from disk from
    // the beginning.
    app.setBaseUrl(std::string("file://") + ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start());
    app.run("tap CAMOS");
    // Settling comes before the lookups below, which need a weapon class section and a weapon row
    // to be present in the screen.
    app.run("settle");
    auto* view = app.driver().find("Canvas/Camos")->getComponent<CamosView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->camosContainer && view->camoWeaponClassTemplate && view->mainInfoText &&
                view->camoProgressArea && view->camoProgressSlider && view->cwCamoProgressSlider &&
                view->currentSlider && view->camoStepDirections && view->CWBox &&
                view->cwMultiplayerButton && view->cwZombiesButtonButton && view->favoriteButton);
    // The sizes are exact, so one label too many fails just like one that is missing.
    EXPECT_EQ(view->stepLabels.size(), 10u);
    EXPECT_EQ(view->cwStepLabels.size(), 6u);
    // This takes the first section found below the view. The fold checks further down tap the
    // Assault Rifle heading by path but read this section, so Assault Rifle has to be the first
    // class in the list.
    auto* section = view->gameObject().getComponentInChildren<CamosWeaponClass>();
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->weaponClassTitle && section->progressText && section->progressBar &&
                section->camoNames && section->cwCamoNames && section->cwZombiesCamoNames &&
                section->camoWeaponRowTemplate && section->cwCamoWeaponRowTemplate);
    auto* row = section->gameObject().getComponentInChildren<CamosWeaponRow>();
    ASSERT_NE(row, nullptr);
    // Each entry of boxes() points to a field of the row, so one dereference gives the reference
    // and a second one the box. The ASSERT keeps an unset reference from being followed.
    for (auto* field : row->boxes()) {
        ASSERT_TRUE(*field);
        EXPECT_TRUE((*field)->camoValue && (*field)->button && (*field)->completedFill);
    }
    const std::string heading = "Canvas/Camos/List/CamosContainer/Assault Rifle/Heading/";
    // The path is quoted because the object name Assault Rifle contains a space.
    app.run("tap-path \"" + heading + "Hide\"");
    EXPECT_FALSE(section->camoWeaponsContainer->activeSelf());
    app.run("tap-path \"" + heading + "Show\"");
    EXPECT_TRUE(section->camoWeaponsContainer->activeSelf());
    // Unfolding also puts away the Show button itself, as there is nothing left for it to do.
    EXPECT_FALSE(section->showButton->gameObject().activeSelf());

    MainMenu* menu = MainMenu::Instance();
    // The tracking panel belongs to the home screen, so it is reached through MainMenu although
    // the camos screen is the one open.
    auto* info = menu->quickAccessInfo->getComponent<QuickAccessInfoView>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->title && info->description && info->progress && info->trackerSlider &&
                info->stopTrackingButton);
    EXPECT_TRUE(info->trackerSlider->slider && info->trackerSlider->labelsContainer &&
                info->trackerSlider->labelTemplate);
}

TEST(LoadingScreenLayout, WiresTheOverlayAndItsProgress) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    ZorvikController* zorvik = ZorvikController::Instance();
    ASSERT_TRUE(zorvik->loadingScreen && zorvik->loadingScreenProgressBar &&
                zorvik->loadingScreenProgressText);
    // No progress has been set yet, so the overlay has to come up at 0%.
    zorvik->showLoadingScreen();
    app.run("expect-text \"Download Progress: 0%\"");
    // Progress is given as a fraction: 0.5 fills half the bar.
    zorvik->setLoadingProgress(0.5f);
    EXPECT_FLOAT_EQ(zorvik->loadingScreenProgressBar->fillAmount(), 0.5f);
    zorvik->hideLoadingScreen();
    // The percentage is left out, as the progress stands at one half by now and no longer at 0%.
    app.run("expect-no-text \"Download Progress\"");
}

TEST(ClassicHomeLayout, OpensTheNewHomeScreen) {
    AppHarness app;
    ASSERT_TRUE(app.start());
    // Each scene change is followed by a settle, so that the next text or button is looked for in
    // the new scene. MainMenu::Instance() is asked for only at the end, not kept from before the
    // change.
    ZorvikController::Instance()->LoadV1Scene();
    app.run("settle");
    app.run("expect-text \"ZORVIK CLASSIC\"");
    app.run("tap \"OPEN NEW HOME\"");
    app.run("settle");
    app.run("expect-text \"SELECT GAME\"");
    EXPECT_NE(MainMenu::Instance(), nullptr);
}

} // namespace
} // namespace zorvik::test
