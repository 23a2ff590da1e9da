#pragma once

#include <string>

namespace zorvik {

// What DataController needs from the app's controllers above it (the selected game, the beta
// switch, the loading screen and the home screen). The app installs one with
// DataController::SetHost(); without one the game is "MW" in multiplayer, the beta switch is off
// and the screen calls do nothing.
class DataControllerHost {
public:
    virtual ~DataControllerHost() = default;

    // `codGame` and `cwGameMode` of AppController.
    virtual std::string codGame() const = 0;
    virtual int cwGameMode() const = 0;
    // `IsBeta` of ZorvikController.
    virtual bool isBeta() const = 0;
    // ZorvikController's loading screen: bar at 0 and "Download Progress: 0%", shown; the bar
    // and text at a fraction 0..1; hidden.
    virtual void showLoadingScreen() = 0;
    virtual void setLoadingProgress(float progress) = 0;
    virtual void hideLoadingScreen() = 0;
    // `Initialize` of MainMenu.
    virtual void initializeMainMenu() = 0;
};

} // namespace zorvik
