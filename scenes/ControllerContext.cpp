/*
 * Answers the app context's questions by asking the controllers anew on each call, so nothing is
 * cached here and a changed selection shows in the next answer. Each instance looked up here may
 * be absent, and every such case has a neutral fallback. The only state kept is the installation,
 * which lasts from awake to onDestroy.
 */
#include "scenes/ControllerContext.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/StatContext.h"
#include "screens/charts/StatChartsController.h"
#include "screens/home/MainMenu.h"

namespace zorvik {

void ControllerContext::awake() {
    // The optional lets the installation begin here instead of when the component is constructed.
    m_installation.emplace(*this);
}

void ControllerContext::onDestroy() {
    m_installation.reset();
}

ContentScope ControllerContext::contentScope() const {
    DataController* data = DataController::Instance();
    // Without the content controller there is no data to scope, so the other controllers are not
    // asked.
    if (data == nullptr) {
        return {};
    }
    const std::string game = AppController::SelectedGame();
    const AppController* app = AppController::Instance();
    const bool zombies = app != nullptr && app->cwGameMode == CWGameMode::CW_Zombies;
    const WeaponStatController* stats = WeaponStatController::Instance();
    // With no stat controller the mode stays empty.
    std::string mode = stats != nullptr ? stats->GetGameMode() : std::string();
    ContentScope scope = ContentScope::ForGame(data->data, game, std::move(mode), zombies);
    // Applied after ForGame, which is not given the chart selection; without a charts controller
    // its own value stands.
    if (const StatChartsController* charts = StatChartsController::Instance()) {
        scope.statChartClasses = charts->selectedWeaponClasses;
    }
    return scope;
}

StatContext ControllerContext::statContext() const {
    const WeaponStatController* controller = WeaponStatController::Instance();
    return controller != nullptr ? controller->GetStatContext() : StatContext{};
}

std::string ControllerContext::codGame() const {
    return AppController::SelectedGame();
}

int ControllerContext::cwGameMode() const {
    // Falls back to Multiplayer, in line with contentScope, where a missing app controller means
    // not zombies.
    const AppController* app = AppController::Instance();
    return static_cast<int>(app != nullptr ? app->cwGameMode : CWGameMode::Multiplayer);
}

bool ControllerContext::isBeta() const {
    const ZorvikController* zorvik = ZorvikController::Instance();
    return zorvik != nullptr && zorvik->IsBeta;
}

} // namespace zorvik
