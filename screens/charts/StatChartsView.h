#pragma once

#include "content/StatChart.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/charts/StatChartRanking.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {
class GameObject;
class Label;
class LayoutElement;
class Slider;
} // namespace zv

namespace zorvik {

class FilterButton;
class StatChartOptionButton;
class StatChartRow;
class WeaponStatCard;
class ZVButton;

// The stat-charts screen in three states: the chart builder (weapon classes, one stat or a damage
// stat at a body option), the chart (the weapons ranked by that stat, numbered from 1) and the
// list of saved charts, newest first. The range slider above holds half metres and sets the
// chart's range at once; the chart shown is ranked again only when the screen is built again.
// Everything the chart is made of lives in StatChartsController.
//
// The ranked list builds only the rows in view: a few rows, bound to the chart's lines as the list
// scrolls, between two spacers that stand for the lines above and below them.
class StatChartsView : public zv::Component {
public:
    static constexpr std::string_view kDamageMode = "DAMAGE";
    static constexpr std::string_view kOtherMode = "OTHER";

    zv::ObjectRef statChartRows;
    // The spacers around the rows in view, in `statChartRows`, and the height of a row with the
    // space after it.
    zv::Ref<zv::LayoutElement> rowsAbove;
    zv::Ref<zv::LayoutElement> rowsBelow;
    float rowStride = 0.0f;
    zv::Template statChartRowTemplate;
    zv::Ref<zv::Label> statNameLabel;
    zv::Ref<FilterButton> nonDamageStatsButton;
    zv::Ref<FilterButton> damageStatsButton;
    zv::Ref<zv::Slider> rangeSlider;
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
    // The chart pane (title and ranked rows): shown in the chart state only.
    zv::ObjectRef chartView;
    // The stat card a chart row opens, and its screen.
    zv::Ref<WeaponStatCard> weaponStatCard;
    zv::ObjectRef weaponStatView;

    // The entry from the menu: a new, empty chart in the builder.
    void Initialize(bool fromUI);
    // Builds the screen from the controller: the builder while no stat is chosen, else the
    // chart.
    void Initialize();
    void BuildOptions();
    // The new-chart tab.
    void ShowOptions();
    void SelectNewChart();
    void SelectCreateChart();
    void SelectMyCharts();
    void AddStatRows();
    // A row for the list in view, before the lower spacer.
    StatChartRow* AddStatRow();
    // The chart's lines (every ranked weapon), of which the rows in view show a part.
    const std::vector<StatChartLine>& chartLines() const { return m_chart.rows; }
    // The index of the line the first row in view shows.
    std::size_t firstLineShown() const { return m_first; }
    StatChartOptionButton* AddOptionsButton(zv::GameObject& parent);
    void DeselectAllOptions(zv::GameObject& parent);
    void DeselectOptionButtonByLabel(zv::GameObject& parent, std::string_view label);
    void destroyAll();
    void destroyAll(zv::GameObject& parent);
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

    // Whether the stat, body option and classes of a saved chart are known to the definition
    // tables and the content of the selected game.
    static bool IsKnownChart(const StatChart& statChart);

    void onEnable() override;
    // Binds the rows to the lines in view after a scroll.
    void update() override;

private:
    void SelectClass(const std::string& weaponClass);
    void SelectAllClasses();
    void SelectStat(const std::string& statTag);
    void SelectDamageStat(const std::string& statTag, const std::string& bodyOption);
    void LoadById(const std::string& chartId);
    void showRangeText();
    void OpenRowAt(std::size_t slot);
    // Binds the rows to the lines from the scrolled position on (all of them when `force`).
    void refreshVisibleRows(bool force);
    std::vector<StatChartRow*> shownRows() const;

    StatChartTable m_chart;
    std::size_t m_first = 0;
    std::size_t m_bound = 0;

    // Set by Load for a chart that cannot be ranked: the next Initialize lists nothing.
    bool m_listNothing = false;
};

} // namespace zorvik
