/*
 * Registers a captureless callback that assembles a ContentScope from the controllers present when
 * it runs.
 */
#include "app/ContentQueryScope.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "screens/charts/StatChartsController.h"

namespace zorvik {

void installContentQueryScope() {
    DataAccess::SetScopeSource([] {
        const std::string codGame = AppController::SelectedGame();
        std::string modeCode;
        if (const WeaponStatController* stats = WeaponStatController::Instance()) {
            modeCode = stats->GetGameMode();
        } else {
            // The static overload derives the code from the game alone, with Warzone and
            // Multiplayer as fixed modes.
            modeCode = WeaponStatController::GetGameMode(codGame, MWGameMode::Warzone,
                                                         CWGameMode::Multiplayer);
        }
        const AppController* app = AppController::Instance();
        const bool zombiesCamos = app && app->cwGameMode == CWGameMode::CW_Zombies;
        ContentScope scope;
        if (const DataController* data = DataController::Instance()) {
            scope = ContentScope::ForGame(data->data, codGame, modeCode, zombiesCamos);
        } else {
            // Without content the scope still carries game and mode; its other fields keep their
            // defaults.
            scope.codGame = codGame;
            scope.gameModeCode = modeCode;
        }
        if (const StatChartsController* charts = StatChartsController::Instance()) {
            // Set after the branches above, because assigning ForGame's result replaces the whole
            // scope.
            scope.statChartClasses = charts->selectedWeaponClasses;
        }
        return scope;
    });
}

} // namespace zorvik
