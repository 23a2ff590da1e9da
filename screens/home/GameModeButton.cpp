#include "screens/home/GameModeButton.h"

#include "app/AppController.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AnimationFlags.h"

namespace zorvik {

void GameModeButton::onEnable() {
    // The first activation comes before the first start, when the selected game has not been
    // restored yet; start() sets the state again then.
    SetButtonState();
}

void GameModeButton::start() {
    SetButtonState();
}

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

void GameModeButton::SetButtonState() {
    if (!animator) {
        animator = gameObject().getComponent<zv::AnimationFlags>();
    }
    if (codGame == AppController::SelectedGame()) {
        Open();
    } else {
        Close();
    }
    zv::ZVDebug::Log(codGame + " - " + (isOpen() ? "True" : "False"));
}

} // namespace zorvik
