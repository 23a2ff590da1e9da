#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Template.h"
#include "screens/home/GameModeButton.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class AppController;
class CamosQuickAccess;
class DataController;
class QuickAccessCell;
class QuickAccessRow;
class SavedCamoRef;
class StatChartsView;
class WeaponStatCard;
struct Loadout;
struct StatChart;

// The home screen: the three game buttons, the version of the content on display, the latest
// app-update note as a tappable news box, and the quick-access area. The scene fills it each time
// the content on display is replaced and shows how refreshes end. One per running app
// (`MainMenu::Instance()`).
class MainMenu : public zv::SingleInstance<MainMenu> {
public:
    // The most camo cards, loadouts and stat charts the quick access shows.
    static constexpr std::size_t kMaxCamoCards = 5;
    static constexpr std::size_t kMaxLoadouts = 4;
    static constexpr std::size_t kMaxCharts = 4;
    // The fixed rows of the quick-access container that rebuilds keep.
    static constexpr std::string_view kNewsAndTipRow = "NewsAndTipRow";
    static constexpr std::string_view kComingThisWeekRow = "ComingThisWeekRow";
    // Shown in place of the camo cards while no camo of the selected game is tracked.
    static constexpr std::string_view kCamoHintRow = "CamoHint";
    static constexpr const char* kCamoHint =
        "No camo tracked yet. In CAMOS, open a weapon's camo and tap FAVOURITE: its progress "
        "shows here.";

    zv::Ref<GameModeButton> MWButton;
    zv::Ref<GameModeButton> CWButton;
    zv::Ref<GameModeButton> WZButton;
    zv::Ref<zv::Label> newsBox;
    zv::Ref<zv::Button> newsBoxButton;
    // The news page opened from the news box.
    zv::ObjectRef newsPageView;
    zv::Ref<zv::Label> statsVersionText;
    // Under the news box while a previous content version is kept: WHAT CHANGED, beside how many
    // weapons of the selected game the content update of this run changed ("6 weapons changed
    // since 2026.12.23-demo").
    zv::ObjectRef whatChangedBox;
    zv::Ref<zv::Label> whatChangedText;
    zv::ObjectRef quickAccessInfoBox;
    zv::ObjectRef quickAccessInfo;
    zv::ObjectRef quickAccessContainer;
    zv::Template camosQuickAccessTemplate;
    zv::Template quickAccessRowTemplate;
    zv::Template loadoutQuickAccessCellTemplate;
    zv::Template chartQuickAccessCellTemplate;
    // Opened by a quick-access loadout and chart (their screens are their objects).
    zv::Ref<WeaponStatCard> weaponStatCard;
    zv::Ref<StatChartsView> statChartsView;
    // Why the content could not be loaded, with RETRY: a whole state while nothing is on display,
    // a notice the player may dismiss over cached content.
    zv::ObjectRef contentNotice;
    zv::Ref<zv::Label> contentNoticeTitle;
    zv::Ref<zv::Label> contentNoticeText;
    zv::ObjectRef contentNoticeDismiss;

    // Rebuilds the quick access each time the home screen becomes active.
    void onEnable() override;
    // Shows the selected game on the game buttons, once the app has restored it.
    void start() override;
    // Fills the home screen from the content set: version text, latest update note, quick access.
    void Initialize();
    // The news box's and the NEWS tile's action: fills the news page and opens it.
    void OpenNews();
    // WHAT CHANGED and its line for the selected game, shown while a previous version is kept.
    void InitializeWhatChanged();
    static constexpr std::string_view kWhatChangedHint = "What the last content update changed.";
    // Selects a game ("MW", "CW" or "WZ"), stores it and opens its button.
    void SetCODGame(const std::string& codGame);
    // Opens the button of the selected game and closes the others.
    void ShowSelectedGame();
    // Hides the quick-access detail box and rebuilds the quick access.
    void RefreshQuickAccess();
    void ShowQuickAccessBox(bool show);
    // The last refresh failed for `reason`, or went fine.
    void ShowContentProblem(std::string_view reason);
    void HideContentProblem();
    // A refresh ended: the notice goes when it brought the server's content.
    void OnRefreshEnded(bool refreshed);
    // RETRY: runs the refresh again.
    void RetryContent();
    // Closes the notice over cached content.
    void DismissContentNotice();
    static constexpr std::string_view kNoContentTitle = "CONTENT COULD NOT BE LOADED";
    static constexpr std::string_view kCachedContentTitle = "SHOWING SAVED CONTENT";
    // Removes every child of the quick-access container except the two fixed rows.
    void destroyAll();
    // Reads the app, then rebuilds the quick-access area from the saved data, the selected game and
    // its weapons: after the fixed rows, the tracked camos of the game (newest first, at most five;
    // WZ shows the CW multiplayer ones), then rows of two cells, filled in turn with the oldest
    // four loadouts of the game's weapons and the newest four stat charts (of every game).
    void InitializeQuickAccess();
    // A camo card from the template at the end of the quick-access container, filled with the
    // record (nullptr without a container or template).
    CamosQuickAccess* AddCamoQuickAccess(const SavedCamoRef& savedCamo);
    // A row from the template at the end of the quick-access container (nullptr without one).
    QuickAccessRow* AddQuickAccessRow();
    // A cell from `cellTemplate` in a row's slot (nullptr without a template).
    static QuickAccessCell* AddQuickAccessCell(zv::GameObject& cell,
                                               const zv::Template& cellTemplate);
    // A loadout cell's action: the stat card on the loadout's weapon of the selected game with
    // the loadout loaded into its slots.
    void OpenLoadout(const Loadout& loadout);
    // A chart cell's action: the saved chart on the stat-charts screen.
    void OpenChart(const StatChart& chart);

private:
    // What the screen shows and changes, read at each entry (its start, each enable, each fill,
    // a content problem, a tap that changes the game or retries).
    struct AppState {
        std::string game;
        zv::Ref<AppController> app;
        zv::Ref<DataController> data;
    };
    void readApp();
    // InitializeQuickAccess with the state read.
    void buildQuickAccess();

    AppState m_app;

    // The line of a game for the update from one version to another, once worked out.
    struct ChangedLine {
        std::string game;
        std::string from;
        std::string to;
        std::string text;
    };
    std::vector<ChangedLine> m_changedLines;
};

} // namespace zorvik
