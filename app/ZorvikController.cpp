/*
 * Drives the loading screen that covers the interface during a content refresh, and switches
 * scenes. A refresh shows the screen, feeds it status and progress, and hides it at the end; the
 * user may hide it earlier through UseCachedContent.
 */
#include "app/ZorvikController.h"

#include "content/DataController.h"
#include "engine/scene/GameObject.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace zorvik {

void ZorvikController::start() {
    // AppController::start asks for the same rate, so it does not matter which of the two starts
    // first.
    zv::Runtime::current().time().setTargetFrameRate(60);
}

std::string ZorvikController::progressText(float progress) {
    // Multiplied in single precision, so that fractions like 0.29 read 29 and not 28.
    const float percent = std::trunc(progress * 100.0f);
    // The fraction is not limited here: 1.5 would read 150%.
    return "Download Progress: " + std::to_string(static_cast<long long>(percent)) + "%";
}

void ZorvikController::setLoadingProgress(float progress) {
    if (loadingScreenProgressBar) {
        loadingScreenProgressBar->setFillAmount(progress);
    }
    if (loadingScreenProgressText) {
        loadingScreenProgressText->setText(progressText(progress));
    }
}

void ZorvikController::showLoadingScreen() {
    // Reset before the panel appears, so the last run's progress does not flash up. The status
    // text is not reset.
    setLoadingProgress(0.0f);
    if (zv::GameObject* button = useCachedContentButton.get()) {
        const DataController* data = DataController::Instance();
        button->setActive(data != nullptr && !data->data.version.VersionNumber.empty());
    }
    if (loadingScreen) {
        loadingScreen->setActive(true);
    }
}

void ZorvikController::setLoadingStatus(std::string_view status) {
    if (zv::Label* label = loadingScreenStatusText.get()) {
        label->setText(std::string(status));
    }
}

// Does not activate the panel, so updates arriving after UseCachedContent leave it hidden.
void ZorvikController::ShowRefreshProgress(const RefreshProgress& progress) {
    setLoadingStatus(progress.status);
    setLoadingProgress(progress.fraction);
}

void ZorvikController::UseCachedContent() {
    hideLoadingScreen();
}

void ZorvikController::hideLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->setActive(false);
    }
}

void ZorvikController::LoadV1Scene() {
    scene().loadScene(kV1SceneName);
}

void ZorvikController::LoadV2Scene() {
    scene().loadScene(kV2SceneName);
}

} // namespace zorvik
