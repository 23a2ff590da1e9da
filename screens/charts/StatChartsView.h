#pragma once

#include "content/DataAccess.h"
#include "content/LocalData.h"
#include "content/SavedData.h"
#include "content/StatChart.h"
#include "content/StatContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/charts/StatChartOptionList.h"
#include "screens/charts/StatChartRanking.h"
#include "screens/charts/StatChartsTab.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {
class GameObject;
class Label;
class Slider;
} // namespace zv

namespace zorvik {

class Toast;

class FilterButton;
class StatChartOptionButton;
class StatChartsController;
class ViewportRowCulling;
class WeaponStatCard;
class ZVButton;

// The stat-charts screen in three states (StatChartsTab): the chart builder (weapon classes, one
// stat or a damage stat at a body option), the chart (the weapons ranked by that stat, numbered
// from 1) and the list of saved charts, newest first. The range slider above holds half metres
// and sets the chart's range at once; the chart shown is ranked again only when the screen is
// built again. Everything the chart is made of lives in StatChartsController, which also keeps
// the saved charts.
//
// Building the screen reads the app once (the game, its content, the stat settings, the saved
// data) and builds from that; the rows below get their texts from it. The ranked list and the
// saved charts build rows only for the lines in view (ViewportRowCulling).
class StatChartsView : public zv::Component {
public:
    static constexpr std::string_view kDamageMode = "DAMAGE";
    static constexpr std::string_view kOtherMode = "OTHER";

    zv::ObjectRef statChartRows;
    zv::Ref<ViewportRowCulling> chartList;
    zv::Template statChartRowTemplate;
    zv::Ref<zv::Label> statNameLabel;
    zv::Ref<FilterButton> nonDamageStatsButton;
    zv::Ref<FilterButton> damageStatsButton;
    zv::Ref<zv::Slider> rangeSlider;
    // The range caption and slider together (hidden under MY CHARTS).
    zv::ObjectRef rangePart;
    zv::Ref<zv::Label> rangeText;
    zv::Ref<zv::Label> rangeLabel;
    zv::ObjectRef statOptionsView;
    zv::Template optionButtonTemplate;
    zv::ObjectRef weaponClassesContainer;
    zv::ObjectRef statsContainer;
    zv::ObjectRef damageStatsContainer;
    zv::Ref<ZVButton> newChartButton;
    zv::Ref<ZVButton> myChartsButton;
    zv::Ref<ZVButton> saveChartButton;
    zv::Ref<ZVButton> createChartButton;
    zv::ObjectRef loadChartsView;
    zv::Template savedChartTemplate;
    zv::ObjectRef loadChartsContainer;
    zv::Ref<ViewportRowCulling> savedChartList;
    // Says what to do while no chart is saved.
    zv::ObjectRef noSavedCharts;
    // Confirms a save and a rename.
    zv::Ref<Toast> toast;
    static constexpr const char* kSaved = "Chart saved. Tap its name to rename it.";
    static constexpr const char* kRenamed = "Chart renamed.";
    static constexpr const char* kDeleted = "Chart deleted";
    static constexpr const char* kUndo = "UNDO";
    static constexpr const char* kNoSavedCharts =
        "No saved charts yet. Build a chart, tap CREATE CHART, then SAVE CHART.";
    // The chart pane (title and ranked rows): shown in the chart state only.
    zv::ObjectRef chartView;
    // The stat card a chart row opens, and its screen.
    zv::Ref<WeaponStatCard> weaponStatCard;
    zv::ObjectRef weaponStatView;

    // What the screen reads of the app when it is built.
    struct AppState {
        // The selected game and mode and their content (the chart's classes are the
        // controller's, taken when the chart is ranked).
        ContentScope scope;
        StatContext stats;
        const SavedData* savedData = nullptr;
        // Keeps the content of `scope` alive for the weapons of the chart.
        ContentLifetime contentOwner;
        // The weapon open on the stat card, whose row is marked.
        std::string openWeapon;
    };
    static AppState ReadAppState();

    // The entry from the menu: a new, empty chart in the builder.
    void Initialize(bool fromUI);
    // Builds the screen from the controller: the builder while no stat is chosen, else the
    // chart.
    void Initialize();
    // The new-chart tab.
    void ShowOptions();
    void ShowTab(StatChartsTab tab);
    // The chart's lines (every ranked weapon), of which the rows in view show a part.
    const std::vector<StatChartLine>& chartLines() const { return m_chart.rows; }
    // The index of the line the first row in view shows.
    std::size_t firstLineShown() const;
    // Stores the mode in the controller and shows its button selected ("DAMAGE": the damage
    // stats, anything else the other stats); the builder shows that mode's options.
    void SetStatModeButtons(const std::string& statMode);
    // The slider's change action.
    void onSliderRangeChange();
    float GetRangeValue() const;
    void SetRangeValue(float rangeValue);
    // Saves the chart (as "Give me a name!") and shows the saved charts.
    void Save();
    // Opens a saved chart. A chart whose stat, body option or classes are no longer known
    // opens empty under its name; opening never writes the saved data.
    void Load(const StatChart& statChart);
    void ShowLoadChart();
    void CloseLoadChart();
    void DeleteChart(const std::string& chartId);
    // Opens the stat card of a weapon of the chart with an empty loadout.
    void OpenWeapon(const std::string& weaponName);
    // Marks the row of the weapon open on the stat card.
    void HighlightCurrentWeapon();

    void onEnable() override;

private:
    struct ShownOption {
        StatChartOption option;
        zv::Ref<StatChartOptionButton> button;
    };

    static StatChartsController* controller();
    void build();
    void buildOptions();
    void addOptions(const zv::ObjectRef& container, std::vector<ShownOption>& shown,
                    std::vector<StatChartOption> options);
    // A builder option's tap.
    void Choose(const StatChartOption& option);
    void showChart();
    void bindChartRow(zv::GameObject& row, std::size_t line) const;
    void bindSavedRow(zv::GameObject& row, std::size_t line) const;
    // The saved chart shown on line `line` of the saved list (newest first).
    const StatChart* savedChartOn(std::size_t line) const;
    void OpenRowAt(std::size_t slot);
    void OpenSavedAt(std::size_t slot);
    void DeleteSavedAt(std::size_t slot);
    void showRangeText();

    AppState m_app;
    StatChartTable m_chart;
    std::vector<ShownOption> m_classOptions;
    std::vector<ShownOption> m_statOptions;
    std::vector<ShownOption> m_damageOptions;
    // The weapon open on the stat card, whose row is marked.
    std::string m_openWeapon;

    // Set by Load for a chart that cannot be ranked: the next build lists nothing.
    bool m_listNothing = false;
};

} // namespace zorvik
