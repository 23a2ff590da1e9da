#pragma once

#include "app/GameModeButton.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Template.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class CamosQuickAccess;
class SavedCamoRef;

// The home screen: the three game buttons, the version of the content on display, the latest
// app-update note as a tappable news box, and the quick-access area. Its first start brings up
// the app's data (DataController::Initialize). One per running app (`MainMenu::Instance()`).
class MainMenu : public zv::SingleInstance<MainMenu> {
public:
    // The most camo cards the quick access shows.
    static constexpr std::size_t kMaxCamoCards = 5;
    // The fixed rows of the quick-access container that rebuilds keep.
    static constexpr std::string_view kNewsAndTipRow = "NewsAndTipRow";
    static constexpr std::string_view kComingThisWeekRow = "ComingThisWeekRow";
    // The menu of the app-update notes.
    static constexpr std::string_view kAppUpdatesMenu = "AppUpdates";
    // Removed from update notes before they are shown.
    static constexpr std::string_view kSmallTextTag = "<size=60%>";

    zv::Ref<GameModeButton> MWButton;
    zv::Ref<GameModeButton> CWButton;
    zv::Ref<GameModeButton> WZButton;
    zv::Ref<zv::Label> newsBox;
    zv::Ref<zv::Button> newsBoxButton;
    // The news page opened from the news box.
    zv::ObjectRef newsPageView;
    zv::Ref<zv::Label> statsVersionText;
    zv::ObjectRef quickAccessInfoBox;
    zv::ObjectRef quickAccessInfo;
    zv::ObjectRef quickAccessContainer;
    zv::Template camosQuickAccessTemplate;
    zv::Template quickAccessRowTemplate;
    zv::Template loadoutQuickAccessCellTemplate;
    zv::Template chartQuickAccessCellTemplate;
    zv::ObjectRef weaponStatCard;
    zv::ObjectRef statChartsView;
    // Why the content could not be loaded, with RETRY: a whole state while nothing is on display,
    // a notice the player may dismiss over cached content.
    zv::ObjectRef contentNotice;
    zv::Ref<zv::Label> contentNoticeTitle;
    zv::Ref<zv::Label> contentNoticeText;
    zv::ObjectRef contentNoticeDismiss;

    // Rebuilds the quick access each time the home screen becomes active.
    void onEnable() override;
    // Brings up the app's data: DataController::Initialize.
    void start() override;

    // Fills the home screen from the content set: version text, latest update note, quick access.
    void Initialize();
    // The news box's and the NEWS tile's action: fills the news page and opens it.
    void OpenNews();
    // Selects a game ("MW", "CW" or "WZ"), stores it and opens its button.
    void SetCODGame(const std::string& codGame);
    // Hides the quick-access detail box and rebuilds the quick access.
    void RefreshQuickAccess();
    void ShowQuickAccessBox(bool show);
    // The last refresh failed for `reason`, or went fine.
    void ShowContentProblem(std::string_view reason);
    void HideContentProblem();
    // RETRY: runs the refresh again.
    void RetryContent();
    // Closes the notice over cached content.
    void DismissContentNotice();
    static constexpr std::string_view kNoContentTitle = "CONTENT COULD NOT BE LOADED";
    static constexpr std::string_view kCachedContentTitle = "SHOWING SAVED CONTENT";
    // Removes every child of the quick-access container except the two fixed rows.
    void destroyAll();
    // Rebuilds the quick-access area from the saved data and the selected game.
    void InitializeQuickAccess();
    // A camo card from the template at the end of the quick-access container, filled with the
    // record (nullptr without a container or template).
    CamosQuickAccess* AddCamoQuickAccess(const SavedCamoRef& savedCamo);

    // `text` with every occurrence of "<size=60%>" removed.
    static std::string removeSmallTextTags(std::string_view text);
};

} // namespace zorvik
