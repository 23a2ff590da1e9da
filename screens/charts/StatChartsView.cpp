/*
 * Drives the chart screen from the choices kept in StatChartsController: taps in the builder write
 * a stat, body option or class there, and Initialize clears the screen, rebuilds the options and,
 * once a stat is chosen, hands over the weapons and ranks them. The ranked lines stay in m_chart,
 * while a small pool of row objects is bound to them again whenever update finds that the list has
 * scrolled to other lines. Load gives a saved chart to the controller and then takes the same path
 * through Initialize. The saved list is read from DataController and rebuilt after a save or a
 * delete.
 */
#include "screens/charts/StatChartsView.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "screens/charts/SavedChartRow.h"
#include "screens/charts/StatChartOptionButton.h"
#include "screens/charts/StatChartRanking.h"
#include "screens/charts/StatChartRow.h"
#include "screens/charts/StatChartsController.h"
#include "screens/weapons/WeaponStatCard.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"
#include "widgets/FilterButton.h"
#include "widgets/ZVButton.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>

namespace zorvik {

namespace {

constexpr std::string_view kAll = "ALL";

// An unset reference is skipped, so a layout may do without a pane.
void show(const zv::ObjectRef& object, bool visible) {
    if (zv::GameObject* o = object.get()) {
        o->setActive(visible);
    }
}

void select(const zv::Ref<ZVButton>& button, bool selected) {
    if (ZVButton* b = button.get()) {
        b->Select(selected);
    }
}

void setActive(const zv::Ref<ZVButton>& button, bool active) {
    if (ZVButton* b = button.get()) {
        b->SetActive(active);
    }
}

// StatValue gives an optional, so a tag without a StatType compares unequal and is treated as a
// non-damage stat.
bool isDamageStat(std::string_view statTag) {
    return Definitions::StatValue(statTag, "StatType") == std::optional<std::string_view>("Damage");
}

} // namespace

// The argument is not used. The controller's own Initialize has to run first, because the screen
// is then built from the values it holds.
void StatChartsView::Initialize(bool) {
    if (StatChartsController* controller = StatChartsController::Instance()) {
        controller->Initialize();
    }
    Initialize();
}

void StatChartsView::Initialize() {
    // Taken and cleared before the first return, so the flag holds for one build and cannot empty
    // a later chart.
    const bool listNothing = std::exchange(m_listNothing, false);
    StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    // The old lines, rows and scroll offset go first, so the new chart starts at its first line.
    destroyAll();
    BuildOptions();
    SetRangeValue(controller->currentRange);
    // The label goes back to its bare form here; the value with its unit is added by
    // onSliderRangeChange.
    if (rangeLabel) {
        rangeLabel->setText("Range:");
    }
    SetStatModeButtons(controller->statMode);
    // Without a stat there is nothing to rank: the builder is shown and the weapons held by the
    // controller are left alone.
    if (controller->selectedStat.empty()) {
        SelectNewChart();
        return;
    }
    // The chart pane is switched on before AddStatRows, which measures the list's parent to find
    // how many rows it needs.
    SelectCreateChart();
    controller->ClearWeapons();
    // A chart that cannot be ranked ends here without rows and keeps the title that Load has put
    // in the label.
    if (listNothing) {
        return;
    }
    for (const Weapon* weapon : DataAccess::GetStatChartWeapons()) {
        // Each weapon gets a loadout of its own in which only the tag is set; the other fields
        // keep their defaults.
        auto loadout = std::make_shared<Loadout>();
        loadout->WeaponTag = weapon->WeaponTag;
        controller->AddWeapon(*weapon, std::move(loadout));
    }
    AddStatRows();
}

// Rebuilds three groups of buttons, each one only if its container is set. Whether a button is on
// is read from the controller, so a rebuild at any time shows the present choice.
void StatChartsView::BuildOptions() {
    const StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    if (zv::GameObject* classes = weaponClassesContainer.get()) {
        destroyAll(*classes);
        for (const std::string& weaponClass : DataAccess::GetWeaponClasses()) {
            if (StatChartOptionButton* option = AddOptionsButton(*classes)) {
                option->label->setText(weaponClass);
                option->Select(controller->HasWeaponClass(weaponClass));
                zv::ui::onTap(*option->button, *this, &StatChartsView::SelectClass, weaponClass);
            }
        }
        // ALL comes after the classes and has its own handler, because choosing it has to switch
        // the class buttons off.
        if (StatChartOptionButton* all = AddOptionsButton(*classes)) {
            all->label->setText(std::string(kAll));
            all->Select(controller->HasWeaponClass(kAll));
            zv::ui::onTap(*all->button, *this, &StatChartsView::SelectAllClasses);
        }
    }

    const std::string game = AppController::SelectedGame();
    if (zv::GameObject* stats = statsContainer.get()) {
        destroyAll(*stats);
        for (const auto& [tag, row] : Definitions::StatDefn) {
            std::string label = ZVUIHelper::GetStatLabel(tag, game);
            // Damage stats have a group of their own below, and a stat without a label for the
            // selected game is not offered.
            if (isDamageStat(tag) || label.empty()) {
                continue;
            }
            if (StatChartOptionButton* option = AddOptionsButton(*stats)) {
                option->label->setText(label);
                option->Select(tag == controller->selectedStat);
                zv::ui::onTap(*option->button, *this, &StatChartsView::SelectStat,
                              std::string(tag));
            }
        }
    }
    if (zv::GameObject* damage = damageStatsContainer.get()) {
        destroyAll(*damage);
        for (const auto& [tag, row] : Definitions::StatDefn) {
            // Range is no choice in this group, whatever its type; IsKnownChart turns it down in
            // the same way.
            if (!isDamageStat(tag) || tag == "Range") {
                continue;
            }
            const std::string label = ZVUIHelper::GetStatLabel(tag, game);
            // One button for each pair of stat and body option: two stats with three body options
            // give six buttons.
            for (const auto& [key, text] : Definitions::BodyOptionDefinitions) {
                if (StatChartOptionButton* option = AddOptionsButton(*damage)) {
                    // SelectDamageStat finds the button again by building this same string, so the
                    // two must be changed together.
                    option->label->setText(label + "\n" + std::string(text));
                    // Both parts have to match; the stat alone would mark its button for every
                    // body option.
                    option->Select(tag == controller->selectedStat &&
                                   key == controller->selectedBodyOption);
                    zv::ui::onTap(*option->button, *this, &StatChartsView::SelectDamageStat,
                                  std::string(tag), std::string(key));
                }
            }
        }
    }
}

// The label of a class button is the class name itself, so the tapped button is found again by its
// text.
void StatChartsView::SelectClass(const std::string& weaponClass) {
    StatChartsController* controller = StatChartsController::Instance();
    zv::GameObject* classes = weaponClassesContainer.get();
    if (controller == nullptr || classes == nullptr) {
        return;
    }
    controller->AddWeaponClass(weaponClass);
    for (zv::GameObject* child : classes->children()) {
        auto* option = child->getComponent<StatChartOptionButton>();
        if (option != nullptr && option->label && option->label->text() == weaponClass) {
            // Read back from the controller instead of assumed, so the button shows what
            // AddWeaponClass has left there.
            option->Select(controller->HasWeaponClass(weaponClass));
        }
    }
    // ALL and a single class are not shown as chosen together, so a tap on a class switches the
    // ALL button off.
    DeselectOptionButtonByLabel(*classes, kAll);
}

// One pass settles the whole group: the button labelled ALL goes on and the others go off, as does
// a button without a label.
void StatChartsView::SelectAllClasses() {
    StatChartsController* controller = StatChartsController::Instance();
    zv::GameObject* classes = weaponClassesContainer.get();
    if (controller == nullptr || classes == nullptr) {
        return;
    }
    controller->AddWeaponClass(kAll);
    for (zv::GameObject* child : classes->children()) {
        if (auto* option = child->getComponent<StatChartOptionButton>()) {
            option->Select(option->label && option->label->text() == kAll);
        }
    }
}

void StatChartsView::SelectStat(const std::string& statTag) {
    StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    // The body option stays as it was.
    controller->selectedStat = statTag;
    const std::string label = ZVUIHelper::GetStatLabel(statTag, AppController::SelectedGame());
    // A chart has one stat from either group, so the damage group is cleared too; otherwise an
    // earlier damage choice would stay marked beside the new one.
    if (zv::GameObject* damage = damageStatsContainer.get()) {
        DeselectAllOptions(*damage);
    }
    if (zv::GameObject* stats = statsContainer.get()) {
        DeselectAllOptions(*stats);
        for (zv::GameObject* child : stats->children()) {
            auto* option = child->getComponent<StatChartOptionButton>();
            // The label serves as the key here, so a single button is marked only as long as the
            // labels of the stats differ.
            if (option != nullptr && option->label && option->label->text() == label) {
                option->Select(true);
            }
        }
    }
}

// Stores stat and body option together, clears both groups and then marks the one button whose
// two-line label belongs to the pair.
void StatChartsView::SelectDamageStat(const std::string& statTag, const std::string& bodyOption) {
    StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    controller->selectedStat = statTag;
    controller->selectedBodyOption = bodyOption;
    // An unknown body option falls back to an empty text; the string then ends in the line break
    // and matches no button that has an option text.
    const std::string label =
        ZVUIHelper::GetStatLabel(statTag, AppController::SelectedGame()) + "\n" +
        std::string(Definitions::BodyOptionDefinitions.get(bodyOption).value_or(""));
    if (zv::GameObject* stats = statsContainer.get()) {
        DeselectAllOptions(*stats);
    }
    if (zv::GameObject* damage = damageStatsContainer.get()) {
        DeselectAllOptions(*damage);
        for (zv::GameObject* child : damage->children()) {
            auto* option = child->getComponent<StatChartOptionButton>();
            if (option != nullptr && option->label && option->label->text() == label) {
                option->Select(true);
            }
        }
    }
}

// Builds the options anew but leaves m_chart and its rows in place, so SelectCreateChart can show
// the last chart again without ranking it.
void StatChartsView::ShowOptions() {
    BuildOptions();
    if (const StatChartsController* controller = StatChartsController::Instance()) {
        SetRangeValue(controller->currentRange);
    }
    if (rangeLabel) {
        rangeLabel->setText("Range:");
    }
    SelectNewChart();
}

// This method and the two after it each set all three panes and all four buttons, so the result
// does not depend on the state before. A new button or pane has to be set in all three.
void StatChartsView::SelectNewChart() {
    show(statOptionsView, true);
    show(loadChartsView, false);
    show(chartView, false);
    select(newChartButton, true);
    select(myChartsButton, false);
    setActive(saveChartButton, false);
    setActive(createChartButton, true);
}

// Neither tab is marked while a chart is shown, and this is the only state that offers the save
// button.
void StatChartsView::SelectCreateChart() {
    show(statOptionsView, false);
    show(loadChartsView, false);
    show(chartView, true);
    select(newChartButton, false);
    select(myChartsButton, false);
    setActive(saveChartButton, true);
    setActive(createChartButton, false);
}

// The saved list offers neither save nor create, since no chart is being shown or built in this
// state.
void StatChartsView::SelectMyCharts() {
    show(statOptionsView, false);
    show(loadChartsView, true);
    show(chartView, false);
    select(newChartButton, false);
    select(myChartsButton, true);
    setActive(saveChartButton, false);
    setActive(createChartButton, false);
}

// Ranks the controller's weapons by its current settings. This is the one place that gives m_chart
// lines, so settings changed later show only after another call.
void StatChartsView::AddStatRows() {
    const StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    m_chart = StatChartRanking::BuildChart(controller->otherWeapons, controller->Settings(),
                                           AppController::SelectedGame());
    // A chart without a title leaves the label as it is.
    if (m_chart.title && statNameLabel) {
        statNameLabel->setText(*m_chart.title);
    }
    // The rows in view follow from the list's height.
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject());
    // Forced, because the lines are new even when the first line and the row count equal the last
    // ones, and the check for a change would then skip the binding.
    refreshVisibleRows(true);
}

// Gives null when the container or the template is unset or no row is built; refreshVisibleRows
// then stops adding rows.
StatChartRow* StatChartsView::AddStatRow() {
    zv::GameObject* rows = statChartRows.get();
    if (rows == nullptr || !statChartRowTemplate) {
        return nullptr;
    }
    // Counted before the new row exists, so the first row gets slot 0. The slot stays with the row
    // for good, while the line it shows changes with the scroll.
    const std::size_t slot = shownRows().size();
    auto* row = statChartRowTemplate.instantiate<StatChartRow>(*rows);
    if (row == nullptr) {
        return nullptr;
    }
    // The new row is taken to be the last child, behind the lower spacer, and childCount already
    // includes it. With two spacers and three rows there are five children, so the row moves from
    // index 4 to 3 and the spacer ends up last again.
    if (rowsBelow) {
        row->gameObject().setSiblingIndex(rows->childCount() - 2);
    }
    if (row->button) {
        zv::ui::onTap(*row->button, *this, &StatChartsView::OpenRowAt, slot);
    }
    return row;
}

// Gives the rows in the order of the children, which is the slot order. The spacers have no
// StatChartRow and drop out; rows that are switched off still count, as they are kept for later
// use.
std::vector<StatChartRow*> StatChartsView::shownRows() const {
    std::vector<StatChartRow*> rows;
    if (zv::GameObject* container = statChartRows.get()) {
        for (zv::GameObject* child : container->children()) {
            if (auto* row = child->getComponent<StatChartRow>()) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// Works out from the scroll offset which lines are in view, adds rows if there are too few, sizes
// the spacers and binds the rows. Spacers and rows together stand for all lines at rowStride each,
// so the length of the list stays the same while it scrolls.
void StatChartsView::refreshVisibleRows(bool force) {
    zv::GameObject* container = statChartRows.get();
    // rowStride is a divisor below, so nothing is bound while it is zero or less.
    if (container == nullptr || container->parent() == nullptr || rowStride <= 0.0f) {
        return;
    }
    const std::size_t lines = m_chart.rows.size();
    const float viewHeight = zv::rectInParent(*container->parent()).height;
    const auto fit = static_cast<std::size_t>(std::ceil(std::max(viewHeight, 0.0f) / rowStride));
    // The two extra rows cover a first row that is partly scrolled out, with one to spare. A
    // height of 500 at a stride of 60 fits 8.33 rows, rounded up to 9, so up to 11 rows are used;
    // a chart of 5 lines uses 5.
    const std::size_t needed = std::min(lines, fit + 2);
    // Pulling the list past its top can make the offset negative, and a negative float has no
    // defined conversion to std::size_t.
    const float scrolled = std::max(container->rect.anchoredPosition.y, 0.0f);
    std::size_t first = static_cast<std::size_t>(scrolled / rowStride);
    first = std::min(first, lines - needed);
    // While the chart is in view update keeps calling this, so work is done only when the window
    // has moved by a line or changed its size. At a stride of 60, offsets from 120 up to just
    // below 180 all give first 2.
    if (!force && first == m_first && needed == m_bound) {
        return;
    }
    m_first = first;
    m_bound = needed;
    std::vector<StatChartRow*> rows = shownRows();
    // The pool only grows here; rows it no longer needs are switched off below and can be bound
    // again later.
    while (rows.size() < needed) {
        StatChartRow* row = AddStatRow();
        if (row == nullptr) {
            return;
        }
        rows.push_back(row);
    }
    if (zv::LayoutElement* above = rowsAbove.get()) {
        above->preferredHeight = static_cast<float>(first) * rowStride;
    }
    // The limit on first keeps this difference from going below zero: 40 lines less 5 above and 11
    // bound leave 24, which is 1440 at a stride of 60.
    if (zv::LayoutElement* below = rowsBelow.get()) {
        below->preferredHeight = static_cast<float>(lines - first - needed) * rowStride;
    }
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const bool used = slot < needed;
        rows[slot]->gameObject().setActive(used);
        if (used) {
            const StatChartLine& line = m_chart.rows[first + slot];
            rows[slot]->Initialize(line.number, line.weapon, line.value);
        }
    }
    // The rows may now show other weapons, so a mark set before the binding could sit on the wrong
    // row.
    HighlightCurrentWeapon();
}

// Scrolling is noticed by comparing positions, not by an event, and only while the chart pane is
// active in the hierarchy.
void StatChartsView::update() {
    if (zv::GameObject* chart = chartView.get(); chart != nullptr && chart->activeInHierarchy()) {
        refreshVisibleRows(false);
    }
}

void StatChartsView::OpenRowAt(std::size_t slot) {
    if (m_first + slot < m_chart.rows.size()) {
        OpenWeapon(m_chart.rows[m_first + slot].weapon);
    }
}

StatChartOptionButton* StatChartsView::AddOptionsButton(zv::GameObject& parent) {
    if (!optionButtonTemplate) {
        return nullptr;
    }
    StatChartOptionButton* option = optionButtonTemplate.instantiate<StatChartOptionButton>(parent);
    // Callers use the label and the button without checking them, so the template has to supply
    // both.
    assert(option == nullptr || (option->label && option->button));
    return option;
}

void StatChartsView::DeselectAllOptions(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        if (auto* option = child->getComponent<StatChartOptionButton>()) {
            option->Select(false);
        }
    }
}

void StatChartsView::DeselectOptionButtonByLabel(zv::GameObject& parent, std::string_view label) {
    for (zv::GameObject* child : parent.children()) {
        auto* option = child->getComponent<StatChartOptionButton>();
        if (option != nullptr && option->label && option->label->text() == label) {
            option->Select(false);
        }
    }
}

// Lines, window and rows are reset together, since m_first and m_bound mean nothing without the
// lines they were computed for.
void StatChartsView::destroyAll() {
    m_chart = {};
    m_first = 0;
    m_bound = 0;
    // shownRows returns its own vector, so destroying rows does not disturb the list this loop
    // walks.
    for (StatChartRow* row : shownRows()) {
        zv::destroy(&row->gameObject());
    }
    // The spacers are kept, as no code here could build them again. Only their height is reset, or
    // the old chart would leave a gap around the new rows.
    for (zv::LayoutElement* spacer : {rowsAbove.get(), rowsBelow.get()}) {
        if (spacer != nullptr) {
            spacer->preferredHeight = 0.0f;
        }
    }
    if (zv::GameObject* rows = statChartRows.get()) {
        rows->rect.anchoredPosition = {0, 0};
    }
}

// Takes every child, so it suits containers filled wholly from templates. statChartRows also holds
// the spacers and is emptied by the overload without an argument.
void StatChartsView::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        zv::destroy(child);
    }
}

void StatChartsView::SetStatModeButtons(const std::string& statMode) {
    if (StatChartsController* controller = StatChartsController::Instance()) {
        // Initialize passes the controller's own value, in which case this changes nothing; other
        // callers set the mode this way.
        controller->statMode = statMode;
    }
    const bool damage = statMode == kDamageMode;
    if (FilterButton* button = damageStatsButton.get()) {
        button->Select(damage);
    }
    if (FilterButton* button = nonDamageStatsButton.get()) {
        button->Select(!damage);
    }
    // Exactly one of the two groups is visible, whatever text the mode holds.
    show(damageStatsContainer, damage);
    show(statsContainer, !damage);
}

void StatChartsView::showRangeText() {
    if (rangeText) {
        // A slider step is half a metre, so one optional decimal is enough.
        rangeText->setText(ZVFormat::Format("{0:0.#}", {GetRangeValue()}));
    }
}

void StatChartsView::onSliderRangeChange() {
    if (StatChartsController* controller = StatChartsController::Instance()) {
        controller->currentRange = GetRangeValue();
    }
    showRangeText();
    // The label is put together from the text just written, so showRangeText has to come first.
    // Slider position 25 gives a range of 12.5 and the label "12.5 m".
    if (rangeLabel && rangeText) {
        rangeLabel->setText(rangeText->text() + " m");
    }
}

float StatChartsView::GetRangeValue() const {
    const zv::Slider* slider = rangeSlider.get();
    // Position 25 stands for 12.5 metres. Without a slider the default range is given, so callers
    // still get a usable number.
    return slider != nullptr ? slider->value() * 0.5f : StatChartsController::kDefaultRange;
}

void StatChartsView::SetRangeValue(float rangeValue) {
    // Without the change action: the controller's range stays exactly as it is (a range that is
    // no whole number of half metres is not rounded by showing it).
    if (zv::Slider* slider = rangeSlider.get()) {
        // The reverse of GetRangeValue: 12.5 metres is position 25.
        slider->setValueWithoutNotify(rangeValue * 2.0f);
    }
    if (rangeText) {
        // Made from the argument and not read back from the slider, so the text shows the range in
        // force even if the slider cannot stand exactly on it.
        rangeText->setText(ZVFormat::Format("{0:0.#}", {rangeValue}));
    }
}

// Saving comes first, because ShowLoadChart builds its list from the saved data and would
// otherwise miss the new chart.
void StatChartsView::Save() {
    if (StatChartsController* controller = StatChartsController::Instance()) {
        controller->Save();
    }
    ShowLoadChart();
}

bool StatChartsView::IsKnownChart(const StatChart& statChart) {
    const std::string_view stat = statChart.statName.view();
    // The stat needs a type in the definitions and a label for the selected game; without a label
    // BuildOptions would not offer it either.
    if (!Definitions::StatValue(stat, "StatType") ||
        ZVUIHelper::GetStatLabel(stat, AppController::SelectedGame()).empty()) {
        return false;
    }
    // The body option counts for damage stats only; for other stats its value is not looked at.
    if (isDamageStat(stat) && (stat == "Range" || !Definitions::BodyOptionDefinitions.contains(
                                                      statChart.bodyOption.view()))) {
        return false;
    }
    const std::vector<std::string> classes = DataAccess::GetWeaponClasses();
    auto has = [&classes](std::string_view name) {
        // An empty name never matches, so an empty result from OtherClassSpelling cannot make a
        // class known.
        return !name.empty() && std::find(classes.begin(), classes.end(), name) != classes.end();
    };
    // Every class has to be known under its own name or its other spelling. A chart without
    // classes passes, since all_of is true for an empty list.
    return std::all_of(statChart.weaponClasses.begin(), statChart.weaponClasses.end(),
                       [&has](const Text& weaponClass) {
                           return has(weaponClass.view()) ||
                                  has(Definitions::OtherClassSpelling(weaponClass.view()));
                       });
}

void StatChartsView::Load(const StatChart& statChart) {
    StatChartsController* controller = StatChartsController::Instance();
    if (controller == nullptr) {
        return;
    }
    // The controller takes over the chart before anything is drawn, because Initialize below reads
    // stat, mode and range from it.
    controller->Initialize(statChart);
    // The chart's name is its title until the ranking names its stat.
    if (statNameLabel) {
        statNameLabel->setText(statChart.Name.str());
    }
    if (!IsKnownChart(statChart)) {
        zv::ZVDebug::Log("Stat chart \"" + statChart.Name.str() +
                         "\" names a stat, body option or class that is not known: shown empty");
        // Has to be set before Initialize, which reads the flag and clears it.
        m_listNothing = true;
    }
    Initialize();
    // Initialize ends in the builder when the chart has no stat; a loaded chart is to appear in
    // the chart pane even then.
    SelectCreateChart();
}

// An id that is not in the list does nothing. The search ends at the first match, so the list is
// not walked further after Load.
void StatChartsView::LoadById(const std::string& chartId) {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    for (const StatChart& chart : data->savedData.statCharts) {
        if (chart.ID.view() == chartId) {
            // A copy: the list of saved charts may change while the chart is shown.
            Load(StatChart(chart));
            return;
        }
    }
}

void StatChartsView::ShowLoadChart() {
    zv::GameObject* container = loadChartsContainer.get();
    DataController* data = DataController::Instance();
    if (container != nullptr) {
        destroyAll(*container);
        container->rect.anchoredPosition = {0, 0};
    }
    if (container != nullptr && data != nullptr && savedChartTemplate) {
        const std::vector<StatChart>& charts = data->savedData.statCharts;
        int number = 0;
        // Walks the list from its end: of three saved charts the one stored last gets number 1 and
        // the one stored first gets number 3.
        for (auto it = charts.rbegin(); it != charts.rend(); ++it) {
            auto* row = savedChartTemplate.instantiate<SavedChartRow>(*container);
            if (row == nullptr) {
                continue;
            }
            row->Initialize(*it);
            if (row->chartNumber) {
                row->chartNumber->setText(std::to_string(++number));
            }
            // The actions get the id and not the chart, as the entry may have moved or gone by the
            // time of the tap.
            const std::string id = it->ID.str();
            if (row->button) {
                zv::ui::onTap(*row->button, *this, &StatChartsView::LoadById, id);
            }
            if (row->deleteButton) {
                // Two actions on one button, which count on running in the order they were added:
                // the list has to be rebuilt after the chart is removed, or it would still show
                // it.
                zv::ui::onTap(*row->deleteButton, *this, &StatChartsView::DeleteChart, id);
                zv::ui::onTap(*row->deleteButton, *this, &StatChartsView::ShowLoadChart);
            }
        }
    }
    // Reached without a container or data as well, so the tab opens in any case, if need be with
    // no rows.
    SelectMyCharts();
}

// Goes back to the chart pane as it was left, with no new ranking.
void StatChartsView::CloseLoadChart() {
    SelectCreateChart();
}

void StatChartsView::DeleteChart(const std::string& chartId) {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    std::erase_if(data->savedData.statCharts,
                  [&chartId](const StatChart& chart) { return chart.ID.view() == chartId; });
    // A failed save is logged and not undone: the chart is gone from the list in memory although
    // the file was not updated.
    if (zv::Status status = data->Save(); !status) {
        zv::ZVDebug::Log("Stat chart not deleted from the file: " + status.error());
    }
}

void StatChartsView::OpenWeapon(const std::string& weaponName) {
    // The card is filled before its view is shown, so it does not come up with the weapon opened
    // before.
    if (WeaponStatCard* card = weaponStatCard.get()) {
        card->Initialize(weaponName);
    }
    if (zv::GameObject* view = weaponStatView.get()) {
        zv::Navigator* navigator = zv::Navigator::current();
        // The view is switched on directly when there is no navigator or the navigator does not
        // show it.
        if (navigator == nullptr || !navigator->show(*view)) {
            view->setActive(true);
        }
    }
}

void StatChartsView::HighlightCurrentWeapon() {
    const WeaponStatController* stats = WeaponStatController::Instance();
    const std::string open =
        stats != nullptr && stats->currentWeapon ? stats->currentWeapon->WeaponName.str() : "";
    for (StatChartRow* row : shownRows()) {
        // Without a current weapon the name is empty, and the check keeps a row with an empty name
        // from matching it. Rows that do not match lose their mark in the same pass.
        row->Highlight(!open.empty() && row->weapon() == open);
    }
}

void StatChartsView::onEnable() {
    // Back from a weapon's stat card: mark the weapon open there.
    HighlightCurrentWeapon();
}

} // namespace zorvik
