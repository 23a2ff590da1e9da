#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

#include <string>
#include <string_view>

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

struct RefreshProgress;

// The app's long-lived controller: the loading screen that covers the interface while content
// downloads, the beta switch of the content sync, scene switching, and the host of routines that
// must outlive the screen that started them (picture downloads of the news pages).
// One per running app (`ZorvikController::Instance()`).
class ZorvikController : public zv::SingleInstance<ZorvikController> {
public:
    static constexpr std::string_view kV1SceneName = "V1Scene";
    static constexpr std::string_view kV2SceneName = "V2Scene New";

    // Fetch content from the beta server (a build setting on the scene object; --beta).
    bool IsBeta = false;
    // The panel that covers the interface while content downloads.
    zv::ObjectRef loadingScreen;
    // Download progress bar (its fill amount, 0..1) and text on the loading screen.
    zv::Ref<zv::Image> loadingScreenProgressBar;
    zv::Ref<zv::Label> loadingScreenProgressText;
    // What the refresh is doing, under the progress.
    zv::Ref<zv::Label> loadingScreenStatusText;
    // `USE CACHED CONTENT`: shown while content from the cache is there to use; hides the
    // loading screen and lets the refresh finish behind it.
    zv::ObjectRef useCachedContentButton;

    // Asks for 60 frames per second.
    void start() override;

    // Resets the bar to 0 and the text to "Download Progress: 0%", then shows the loading screen.
    void showLoadingScreen();
    // Hides the loading screen; nothing else changes (already hidden is fine).
    void hideLoadingScreen();
    // Shows `progress` (0..1) on the bar and as a whole percentage, cut towards zero, in the text.
    void setLoadingProgress(float progress);
    void setLoadingStatus(std::string_view status);
    // The status and the progress of a refresh on the loading screen.
    void ShowRefreshProgress(const RefreshProgress& progress);
    // The cached content's action: the loading screen goes, the refresh goes on.
    void UseCachedContent();

    // Replace the whole running scene with "V1Scene" or "V2Scene New".
    void LoadV1Scene();
    void LoadV2Scene();

    // "Download Progress: {0}%" for a fraction 0..1 (0.999 reads 99).
    static std::string progressText(float progress);
};

} // namespace zorvik
