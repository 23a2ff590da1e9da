#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace zv {
class AnimationFlags;
}

namespace zorvik {

// One of the home screen's three game buttons. Its look (open for the selected game, closed
// otherwise) follows the animation flag "Open" of `animator`.
class GameModeButton : public zv::Component {
public:
    static constexpr const char* kOpenFlag = "Open";

    // The button's animation flag holder; looked up on the button's object when not set.
    zv::Ref<zv::AnimationFlags> animator;
    // The game code this button stands for ("MW", "CW" or "WZ"), set in the scene.
    std::string codGame;

    void Open();
    void Close();
    // Opens the button when it stands for `selectedGame` and closes it otherwise; logs
    // "<code> - <True|False>". The home screen calls it with the game it read.
    void SetButtonState(std::string_view selectedGame);
    // Whether the "Open" flag is set.
    bool isOpen() const;
};

} // namespace zorvik
