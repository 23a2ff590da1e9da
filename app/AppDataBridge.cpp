/*
 * Answers the content layer from whichever app controllers are registered at the moment of the
 * call. Each override looks its controller up again, so a call that finds none falls back to a
 * default or does nothing. Content queries take a second path: a scope function that bundles
 * content, game, mode and chart classes into one ContentScope.
 */
#include "app/AppDataBridge.h"

#include "app/AppController.h"
#include "app/MainMenu.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "screens/charts/StatChartsController.h"

namespace zorvik {

namespace {

ContentScope currentScope() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return {};
    }
    const std::string game = AppController::SelectedGame();
    const AppController* app = AppController::Instance();
    const bool zombies = app != nullptr && app->cwGameMode == CWGameMode::CW_Zombies;
    const WeaponStatController* stats = WeaponStatController::Instance();
    // Without a WeaponStatController the mode code stays empty; no default mode is derived here.
    std::string mode = stats != nullptr ? stats->GetGameMode() : std::string();
    ContentScope scope = ContentScope::ForGame(data->data, game, std::move(mode), zombies);
    if (const StatChartsController* charts = StatChartsController::Instance()) {
        scope.statChartClasses = charts->selectedWeaponClasses;
    }
    return scope;
}

} // namespace

void AppDataBridge::install() {
    // Constructed on the first call and kept until program exit, so the pointer given to SetHost
    // stays valid and a repeated install passes the same object.
    static AppDataBridge bridge;
    DataController::SetHost(&bridge);
    DataAccess::SetScopeSource(currentScope);
}

std::string AppDataBridge::codGame() const {
    return AppController::SelectedGame();
}

int AppDataBridge::cwGameMode() const {
    const AppController* app = AppController::Instance();
    // The enum's number crosses the interface, so renumbering CWGameMode changes what callers
    // receive. Without an AppController the result is 1.
    return static_cast<int>(app != nullptr ? app->cwGameMode : CWGameMode::Multiplayer);
}

bool AppDataBridge::isBeta() const {
    const ZorvikController* zorvik = ZorvikController::Instance();
    return zorvik != nullptr && zorvik->IsBeta;
}

void AppDataBridge::showLoadingScreen() {
    if (ZorvikController* zorvik = ZorvikController::Instance()) {
        zorvik->showLoadingScreen();
    }
}

void AppDataBridge::setLoadingProgress(float progress) {
    if (ZorvikController* zorvik = ZorvikController::Instance()) {
        zorvik->setLoadingProgress(progress);
    }
}

void AppDataBridge::hideLoadingScreen() {
    if (ZorvikController* zorvik = ZorvikController::Instance()) {
        zorvik->hideLoadingScreen();
    }
}

void AppDataBridge::initializeMainMenu() {
    if (MainMenu* menu = MainMenu::Instance()) {
        menu->Initialize();
    }
}

} // namespace zorvik
