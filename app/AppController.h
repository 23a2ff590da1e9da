#pragma once

#include "app/CWGameMode.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <string_view>

namespace zorvik {

// The app's shared state: the selected game and the camo tracker's CW mode, and the size of the
// root canvas. One per running app (`AppController::Instance()`).
class AppController : public zv::SingleInstance<AppController> {
public:
    // Preference key of the selected game.
    static constexpr std::string_view kCODGameKey = "CODGame";
    static constexpr std::string_view kDefaultCODGame = "MW";

    // Selected game code: "MW", "CW" or "WZ". Restored at first start; changed only through
    // MainMenu::SetCODGame, which also stores it.
    std::string codGame{kDefaultCODGame};
    // The camo tracker's mode for the CW game; not persisted.
    CWGameMode cwGameMode = CWGameMode::Multiplayer;
    // The root canvas of the interface (set in the scene).
    zv::Ref<zv::Canvas> zorvikCanvas;
    // Size of the root canvas rectangle in canvas units, measured at first start.
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;

    // Asks for 60 frames per second, restores the selected game and measures the canvas.
    void start() override;

    // The selected game of the registered instance, or "MW" when there is none.
    static std::string SelectedGame();
};

} // namespace zorvik
