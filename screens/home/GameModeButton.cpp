/*
 * Shows whether a game is the selected one through a single animation flag. SetButtonState finds
 * the animator on first use; until it is set, Open and Close do nothing and isOpen returns false.
 */
#include "screens/home/GameModeButton.h"

#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AnimationFlags.h"

namespace zorvik {

void GameModeButton::Open() {
    if (animator) {
        animator->setBool(kOpenFlag, true);
    }
}

void GameModeButton::Close() {
    if (animator) {
        animator->setBool(kOpenFlag, false);
    }
}

bool GameModeButton::isOpen() const {
    return animator && animator->getBool(kOpenFlag);
}

void GameModeButton::SetButtonState(std::string_view selectedGame) {
    if (!animator) {
        animator = gameObject().getComponent<zv::AnimationFlags>();
    }
    if (codGame == selectedGame) {
        Open();
    } else {
        Close();
    }
    // Logs the flag as read back, so a selected button without an animator logs "False".
    zv::ZVDebug::Log(codGame + " - " + (isOpen() ? "True" : "False"));
}

} // namespace zorvik
