#pragma once

#include "content/DataControllerHost.h"

namespace zorvik {

// Connects the content layer to the app's controllers: DataController reads the selected game,
// the beta switch, the loading screen and the home screen through it, and the content queries
// (DataAccess) read the content set and the selected game and mode of the running controllers.
class AppDataBridge : public DataControllerHost {
public:
    // Installs the bridge for DataController and DataAccess (idempotent).
    static void install();

    std::string codGame() const override;
    int cwGameMode() const override;
    bool isBeta() const override;
    void showLoadingScreen() override;
    void setLoadingProgress(float progress) override;
    void hideLoadingScreen() override;
    void initializeMainMenu() override;
};

} // namespace zorvik
