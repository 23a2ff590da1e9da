/*
 * Runs the stat-charts screen: the option buttons, the range slider, the ranked chart and the list
 * of saved charts. Choices go straight into StatChartsController; build() reads them back, loads
 * the weapons, and showChart() ranks and lists them. Both lists reuse row objects for changing
 * lines, so a tap carries its slot, which is turned into a line at the moment of the tap. m_app is
 * a snapshot taken by Initialize() and Load(), one of which has to run before the methods that
 * read it.
 */
#include "screens/charts/StatChartsView.h"

#include "app/WeaponStatController.h"
#include "content/AppContext.h"
#include "content/DataController.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "screens/charts/SavedChartCheck.h"
#include "screens/charts/SavedChartRow.h"
#include "screens/charts/StatChartOptionButton.h"
#include "screens/charts/StatChartRow.h"
#include "screens/charts/StatChartsController.h"
#include "screens/weapons/WeaponStatCard.h"
#include "stats/ZVFormat.h"
#include "widgets/FilterButton.h"
#include "widgets/Toast.h"
#include "widgets/ViewportRowCulling.h"
#include "widgets/ZVButton.h"

#include <cassert>
#include <optional>
#include <utility>

namespace zorvik {

namespace {

// This helper and the two below skip a reference that yields no object, so callers need not check
// the parts of the screen one by one.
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

} // namespace

StatChartsView::AppState StatChartsView::ReadAppState() {
    AppState state;
    const AppContext& app = AppContext::current();
    state.scope = app.contentScope();
    state.stats = app.statContext();
    if (const DataController* data = DataController::Instance()) {
        // A pointer to the live data, not a copy: charts saved, renamed or deleted through the
        // controller show up here without reading the state again.
        state.savedData = &data->savedData;
        state.contentOwner = data->ContentOwner();
    }
    if (const WeaponStatController* stats = WeaponStatController::Instance();
        stats != nullptr && stats->currentWeapon) {
        state.openWeapon = stats->currentWeapon->WeaponName.str();
    }
    return state;
}

StatChartsController* StatChartsView::controller() {
    return StatChartsController::Instance();
}

// The flag is ignored. Clearing the controller empties the chosen stat, so the build that follows
// ends on the builder instead of a chart.
void StatChartsView::Initialize(bool) {
    if (StatChartsController* charts = controller()) {
        charts->Initialize();
    }
    Initialize();
}

// Keeps the controller's choices, so a chart whose stat is already chosen is ranked again from
// fresh app state. The open weapon is set before build(), because the rows compare their names
// with it while they are filled.
void StatChartsView::Initialize() {
    m_app = ReadAppState();
    m_openWeapon = m_app.openWeapon;
    build();
}

void StatChartsView::build() {
    // Load() sets this flag for one build. It is reset before the first return, so a later build
    // cannot come out empty because of it.
    const bool listNothing = std::exchange(m_listNothing, false);
    StatChartsController* charts = controller();
    if (charts == nullptr) {
        return;
    }
    // The old rows go before any early return below; otherwise a new chart, or one that lists
    // nothing, would still hold the lines of the previous one.
    m_chart = {};
    if (ViewportRowCulling* list = chartList.get()) {
        list->clearLines();
    }
    buildOptions();
    SetRangeValue(charts->currentRange);
    if (rangeLabel) {
        rangeLabel->setText("Range:");
    }
    SetStatModeButtons(charts->statMode);
    // Without a stat there is nothing to rank by, so the builder opens and no weapons are loaded.
    if (charts->selectedStat.empty()) {
        ShowTab(StatChartsTab::NewChart);
        return;
    }
    ShowTab(StatChartsTab::Chart);
    charts->ClearWeapons();
    if (listNothing) {
        return;
    }
    // The class filter goes into a copy. m_app.scope also supplies the class buttons and the check
    // in Load(), and stays as it was read.
    ContentScope scope = m_app.scope;
    scope.statChartClasses = charts->selectedWeaponClasses;
    StatChartWeapons loaded =
        StatChartRanking::LoadWeapons(scope, m_app.stats, m_app.savedData, m_app.contentOwner);
    // A weapon that could not be loaded costs its own row and a log line; the others are still
    // ranked.
    for (const StatChartWeapons::LeftOut& out : loaded.leftOut) {
        zv::ZVDebug::Log("Stat chart: " + out.reason);
    }
    charts->otherWeapons = std::move(loaded.weapons);
    showChart();
}

void StatChartsView::addOptions(const zv::ObjectRef& container, std::vector<ShownOption>& shown,
                                std::vector<StatChartOption> options) {
    // Emptied before the old buttons are destroyed, so that no entry for them remains, even when a
    // missing container or template ends the method early.
    shown.clear();
    zv::GameObject* parent = container.get();
    if (parent == nullptr) {
        return;
    }
    for (zv::GameObject* child : parent->children()) {
        zv::destroy(child);
    }
    if (!optionButtonTemplate) {
        return;
    }
    for (StatChartOption& option : options) {
        auto* button = optionButtonTemplate.instantiate<StatChartOptionButton>(*parent);
        assert(button == nullptr || (button->label && button->button));
        if (button == nullptr) {
            continue;
        }
        button->label->setText(option.label);
        // The tap is bound before the option is moved into `shown`; in the other order it would be
        // bound to an option whose contents are already gone.
        zv::ui::onTap(*button->button, *this, &StatChartsView::Choose, option);
        shown.push_back({std::move(option), button});
    }
}

void StatChartsView::buildOptions() {
    const StatChartsController* charts = controller();
    const std::string& game = m_app.scope.codGame;
    addOptions(weaponClassesContainer, m_classOptions,
               StatChartOptionList::Classes(DataAccess::GetWeaponClasses(m_app.scope)));
    addOptions(statsContainer, m_statOptions, StatChartOptionList::Stats(game));
    addOptions(damageStatsContainer, m_damageOptions, StatChartOptionList::DamageStats(game));
    // New buttons carry no marks of their own, so the marks are set again from the controller.
    // This is how the choices of a reopened chart appear in the builder.
    for (ShownOption& shown : m_classOptions) {
        shown.button->Select(charts->HasWeaponClass(shown.option.key));
    }
    for (ShownOption& shown : m_statOptions) {
        shown.button->Select(shown.option.key == charts->selectedStat);
    }
    // Damage options can share a stat and differ in the body option, so both must match. The right
    // stat with another body option leaves the button unmarked.
    for (ShownOption& shown : m_damageOptions) {
        shown.button->Select(shown.option.key == charts->selectedStat &&
                             shown.option.bodyOption == charts->selectedBodyOption);
    }
}

// Stores the choice and corrects the marks on the existing buttons. The chart is not ranked here;
// that waits for the next build().
void StatChartsView::Choose(const StatChartOption& chosen) {
    StatChartsController* charts = controller();
    if (charts == nullptr) {
        return;
    }
    auto markEach = [](std::vector<ShownOption>& shown, auto&& selected) {
        for (ShownOption& s : shown) {
            if (StatChartOptionButton* button = s.button.get()) {
                button->Select(selected(s.option));
            }
        }
    };
    using Kind = StatChartOption::Kind;
    switch (chosen.kind) {
    case Kind::WeaponClass:
        // The class toggles; ALL no longer shows chosen, even when no class is left.
        charts->AddWeaponClass(chosen.key);
        // Several classes can be chosen at once, so just the tapped button and ALL are touched.
        // With one class chosen, tapping a second marks both; a second tap on either unmarks that
        // one alone.
        for (ShownOption& s : m_classOptions) {
            if (StatChartOptionButton* button = s.button.get()) {
                if (s.option.sameChoice(chosen)) {
                    button->Select(charts->HasWeaponClass(chosen.key));
                } else if (s.option.kind == Kind::AllClasses) {
                    button->Select(false);
                }
            }
        }
        break;
    case Kind::AllClasses:
        charts->AddWeaponClass(StatChartOptionList::kAll);
        markEach(m_classOptions,
                 [](const StatChartOption& o) { return o.kind == Kind::AllClasses; });
        break;
    case Kind::Stat:
        // The body option stays as it was.
        charts->selectedStat = chosen.key;
        // Plain stats and damage stats are two lists for a single choice, so choosing in one
        // clears the marks of the other.
        markEach(m_damageOptions, [](const StatChartOption&) { return false; });
        markEach(m_statOptions, [&](const StatChartOption& o) { return o.sameChoice(chosen); });
        break;
    case Kind::DamageStat:
        charts->selectedStat = chosen.key;
        charts->selectedBodyOption = chosen.bodyOption;
        markEach(m_statOptions, [](const StatChartOption&) { return false; });
        markEach(m_damageOptions, [&](const StatChartOption& o) { return o.sameChoice(chosen); });
        break;
    }
}

// Leaves the loaded weapons and the ranked rows alone, so returning to the chart needs no new
// build.
void StatChartsView::ShowOptions() {
    buildOptions();
    if (const StatChartsController* charts = controller()) {
        SetRangeValue(charts->currentRange);
    }
    if (rangeLabel) {
        rangeLabel->setText("Range:");
    }
    ShowTab(StatChartsTab::NewChart);
}

// Switches visibility and button states without loading anything. All eight parts are set on each
// call, so nothing of the previous tab stays behind.
void StatChartsView::ShowTab(StatChartsTab tab) {
    const StatChartsTabLook look = StatChartsTabLook::Of(tab);
    show(statOptionsView, look.builder);
    show(loadChartsView, look.savedCharts);
    show(chartView, look.chart);
    show(rangePart, look.range);
    select(newChartButton, look.newChartSelected);
    select(myChartsButton, look.myChartsSelected);
    setActive(saveChartButton, look.saveActive);
    setActive(createChartButton, look.createActive);
}

void StatChartsView::showChart() {
    const StatChartsController* charts = controller();
    m_chart =
        StatChartRanking::BuildChart(charts->otherWeapons, charts->Settings(), m_app.scope.codGame);
    // A ranking without a title leaves the label alone, so a reopened chart keeps the saved name
    // that Load() put there.
    if (m_chart.title && statNameLabel) {
        statNameLabel->setText(*m_chart.title);
    }
    ViewportRowCulling* list = chartList.get();
    if (list == nullptr || !statChartRowTemplate) {
        return;
    }
    // The rows in view follow from the list's height.
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject());
    // The list keeps these callbacks beyond this call, so they hold a Ref and ask it each time;
    // once the view is gone they do nothing.
    zv::Ref<StatChartsView> self(this);
    list->showLines({.count = m_chart.rows.size(),
                     .make = [self](zv::GameObject& content, std::size_t slot) -> zv::GameObject* {
                         StatChartsView* view = self.get();
                         auto* row =
                             view != nullptr
                                 ? view->statChartRowTemplate.instantiate<StatChartRow>(content)
                                 : nullptr;
                         if (row == nullptr) {
                             return nullptr;
                         }
                         if (row->button) {
                             zv::ui::onTap(*row->button, *view, &StatChartsView::OpenRowAt, slot);
                         }
                         return &row->gameObject();
                     },
                     .bind =
                         [self](zv::GameObject& row, std::size_t line) {
                             if (const StatChartsView* view = self.get()) {
                                 view->bindChartRow(row, line);
                             }
                         }});
}

void StatChartsView::bindChartRow(zv::GameObject& object, std::size_t line) const {
    auto* row = object.getComponent<StatChartRow>();
    // The line is checked against the current rows, since the list may ask for one after m_chart
    // has been replaced by a shorter chart.
    if (row == nullptr || line >= m_chart.rows.size()) {
        return;
    }
    const StatChartLine& shown = m_chart.rows[line];
    row->Initialize(shown.number, shown.weapon, shown.value);
    // Set on each fill, on or off, because a reused row still has the mark of its former line. It
    // follows Initialize(), as weapon() has to answer the new name.
    row->Highlight(!m_openWeapon.empty() && row->weapon() == m_openWeapon);
}

std::size_t StatChartsView::firstLineShown() const {
    const ViewportRowCulling* list = chartList.get();
    return list != nullptr ? list->firstLine() : 0;
}

void StatChartsView::OpenRowAt(std::size_t slot) {
    const ViewportRowCulling* list = chartList.get();
    // A slot without a line gives no value, and a line beyond the current rows is refused, so such
    // a tap opens nothing.
    if (std::optional<std::size_t> line = list ? list->lineOf(slot) : std::nullopt;
        line && *line < m_chart.rows.size()) {
        OpenWeapon(m_chart.rows[*line].weapon);
    }
}

void StatChartsView::SetStatModeButtons(const std::string& statMode) {
    if (StatChartsController* charts = controller()) {
        // build() passes the controller's own statMode, so this may assign the string to itself,
        // which std::string allows.
        charts->statMode = statMode;
    }
    // Any value other than kDamageMode, the empty one of a fresh controller included, shows the
    // plain stats.
    const bool damage = statMode == kDamageMode;
    if (FilterButton* button = damageStatsButton.get()) {
        button->Select(damage);
    }
    if (FilterButton* button = nonDamageStatsButton.get()) {
        button->Select(!damage);
    }
    show(damageStatsContainer, damage);
    show(statsContainer, !damage);
}

void StatChartsView::showRangeText() {
    if (rangeText) {
        rangeText->setText(ZVFormat::Format("{0:0.#}", {GetRangeValue()}));
    }
}

void StatChartsView::onSliderRangeChange() {
    if (StatChartsController* charts = controller()) {
        // Stores the range for the next build; rows already shown keep the values of the old
        // range.
        charts->currentRange = GetRangeValue();
    }
    // Comes before the label, which takes its wording from rangeText: a slider at 51 gives "25.5"
    // there and then "25.5 m" in the label.
    showRangeText();
    if (rangeLabel && rangeText) {
        rangeLabel->setText(rangeText->text() + " m");
    }
}

float StatChartsView::GetRangeValue() const {
    const zv::Slider* slider = rangeSlider.get();
    // The slider counts half metres, so 50 means 25 m. Without a slider the default range is
    // answered.
    return slider != nullptr ? slider->value() * 0.5f : StatChartsController::kDefaultRange;
}

void StatChartsView::SetRangeValue(float rangeValue) {
    // Without the change action: the controller's range stays exactly as it is (a range that is
    // no whole number of half metres is not rounded by showing it).
    if (zv::Slider* slider = rangeSlider.get()) {
        slider->setValueWithoutNotify(rangeValue * 2.0f);
    }
    // Written from the given range instead of by showRangeText(), which would read the slider back
    // and might show a value the slider had adjusted.
    if (rangeText) {
        rangeText->setText(ZVFormat::Format("{0:0.#}", {rangeValue}));
    }
}

void StatChartsView::Save() {
    if (StatChartsController* charts = controller()) {
        // The toast appears after a successful write alone, but the saved charts open either way:
        // a chart that failed to reach the file is still in memory and heads the list.
        if (charts->Save() && toast) {
            toast->Show(kSaved);
        }
    }
    ShowLoadChart();
}

// The order matters: the app state is read first because the check below uses its scope, and the
// controller is filled before build() reads the choices from it.
void StatChartsView::Load(const StatChart& statChart) {
    StatChartsController* charts = controller();
    if (charts == nullptr) {
        return;
    }
    m_app = ReadAppState();
    m_openWeapon = m_app.openWeapon;
    charts->Initialize(statChart);
    // The chart's name is its title until the ranking names its stat.
    if (statNameLabel) {
        statNameLabel->setText(statChart.Name.str());
    }
    if (!SavedChartCheck::IsKnown(statChart, m_app.scope.codGame,
                                  DataAccess::GetWeaponClasses(m_app.scope))) {
        zv::ZVDebug::Log("Stat chart \"" + statChart.Name.str() +
                         "\" names a stat, body option or class that is not known: shown empty");
        // build() then stops before loading weapons, which leaves the chart open without rows
        // instead of ranking by something unknown.
        m_listNothing = true;
    }
    build();
    // build() ends on the builder when the saved stat is empty; a reopened chart is to show as a
    // chart even then.
    ShowTab(StatChartsTab::Chart);
}

const StatChart* StatChartsView::savedChartOn(std::size_t line) const {
    if (m_app.savedData == nullptr) {
        return nullptr;
    }
    const std::vector<StatChart>& charts = m_app.savedData->statCharts;
    return line < charts.size() ? &charts[charts.size() - 1 - line] : nullptr;
}

void StatChartsView::ShowLoadChart() {
    ViewportRowCulling* list = savedChartList.get();
    if (list != nullptr && savedChartTemplate) {
        zv::Ref<StatChartsView> self(this);
        // The count is fixed for this showing, so adding, deleting or restoring a chart calls for
        // running this method again, as Save() and DeleteSavedAt() do.
        const std::size_t count =
            m_app.savedData != nullptr ? m_app.savedData->statCharts.size() : 0;
        if (zv::GameObject* empty = noSavedCharts.get()) {
            empty->setActive(count == 0);
        }
        list->showLines(
            {.count = count,
             .make = [self](zv::GameObject& content, std::size_t slot) -> zv::GameObject* {
                 StatChartsView* view = self.get();
                 auto* row = view != nullptr
                                 ? view->savedChartTemplate.instantiate<SavedChartRow>(content)
                                 : nullptr;
                 if (row == nullptr) {
                     return nullptr;
                 }
                 if (row->button) {
                     zv::ui::onTap(*row->button, *view, &StatChartsView::OpenSavedAt, slot);
                 }
                 if (row->deleteButton) {
                     zv::ui::onTap(*row->deleteButton, *view, &StatChartsView::DeleteSavedAt, slot);
                 }
                 // Works by chart ID, so it does not depend on which line the row shows. The row
                 // is told whether the name changed, and the toast appears just in that case.
                 row->rename = [self](const std::string& chartId, const std::string& name) {
                     StatChartsController* charts = controller();
                     const bool renamed = charts != nullptr && charts->Rename(chartId, name);
                     if (StatChartsView* shown = self.get(); renamed && shown && shown->toast) {
                         shown->toast->Show(kRenamed);
                     }
                     return renamed;
                 };
                 return &row->gameObject();
             },
             .bind =
                 [self](zv::GameObject& row, std::size_t line) {
                     if (const StatChartsView* view = self.get()) {
                         view->bindSavedRow(row, line);
                     }
                 }});
    }
    ShowTab(StatChartsTab::MyCharts);
}

void StatChartsView::bindSavedRow(zv::GameObject& object, std::size_t line) const {
    auto* row = object.getComponent<SavedChartRow>();
    const StatChart* chart = savedChartOn(line);
    if (row == nullptr || chart == nullptr) {
        return;
    }
    row->Initialize(*chart);
    if (row->chartNumber) {
        // Lines count from 0 and the shown numbers from 1, so the newest chart is number 1 and the
        // numbers shift when a chart is added.
        row->chartNumber->setText(std::to_string(line + 1));
    }
}

void StatChartsView::OpenSavedAt(std::size_t slot) {
    const ViewportRowCulling* list = savedChartList.get();
    const std::optional<std::size_t> line = list != nullptr ? list->lineOf(slot) : std::nullopt;
    if (const StatChart* chart = line ? savedChartOn(*line) : nullptr) {
        // A copy: the list of saved charts may change while the chart is shown.
        Load(StatChart(*chart));
    }
}

void StatChartsView::DeleteSavedAt(std::size_t slot) {
    const ViewportRowCulling* list = savedChartList.get();
    const std::optional<std::size_t> line = list != nullptr ? list->lineOf(slot) : std::nullopt;
    std::vector<std::pair<StatChart, std::size_t>> removed;
    if (const StatChart* chart = line ? savedChartOn(*line) : nullptr) {
        // Every chart of that ID goes, each to come back to its place on an undo.
        const std::vector<StatChart>& saved = m_app.savedData->statCharts;
        // Copies are taken before the deletion, in rising index order, which is the order
        // Restore() needs to put them back in their places.
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].ID.view() == chart->ID.view()) {
                removed.emplace_back(saved[i], i);
            }
        }
        DeleteChart(chart->ID.str());
    }
    // Lists again at once, because the count and the lines below the deleted chart have changed.
    ShowLoadChart();
    // Deleted at once; a few seconds to take it back, as it was and where it was.
    if (!removed.empty() && toast) {
        zv::Ref<StatChartsView> self(this);
        // The undo runs after this method has returned, so it carries its own copy of the removed
        // charts.
        toast->Show(kDeleted, kUndo, [self, removed] {
            StatChartsView* view = self.get();
            if (view == nullptr) {
                return;
            }
            if (StatChartsController* charts = view->controller()) {
                // A failed write is logged, and the next save writes the charts back.
                charts->Restore(removed);
            }
            // Shows the restored charts and also switches to the saved charts, whichever tab is
            // open when the undo is tapped.
            view->ShowLoadChart();
        });
    }
}

void StatChartsView::CloseLoadChart() {
    // Returns to the chart as it was last built; nothing is loaded or ranked again.
    ShowTab(StatChartsTab::Chart);
}

void StatChartsView::DeleteChart(const std::string& chartId) {
    if (StatChartsController* charts = controller()) {
        charts->Delete(chartId);
    }
}

void StatChartsView::OpenWeapon(const std::string& weaponName) {
    if (WeaponStatCard* card = weaponStatCard.get()) {
        card->Initialize(weaponName);
    }
    if (zv::GameObject* view = weaponStatView.get()) {
        zv::Navigator* navigator = zv::Navigator::current();
        // Without a navigator, or when it declines to show the view, the card is made visible
        // directly, so the tap still opens it.
        if (navigator == nullptr || !navigator->show(*view)) {
            view->setActive(true);
        }
    }
}

void StatChartsView::HighlightCurrentWeapon() {
    const WeaponStatController* stats = WeaponStatController::Instance();
    // Stored before the rows are marked, because rows scrolled in later take their mark from this
    // name in bindChartRow().
    m_openWeapon =
        stats != nullptr && stats->currentWeapon ? stats->currentWeapon->WeaponName.str() : "";
    const ViewportRowCulling* list = chartList.get();
    // Goes through the slots until one has no line, which covers the rows on display without
    // filling them again.
    for (std::size_t slot = 0; list != nullptr && list->lineOf(slot); ++slot) {
        if (zv::GameObject* object = list->row(slot)) {
            if (auto* row = object->getComponent<StatChartRow>()) {
                row->Highlight(!m_openWeapon.empty() && row->weapon() == m_openWeapon);
            }
        }
    }
}

void StatChartsView::onEnable() {
    // Back from a weapon's stat card: mark the weapon open there.
    HighlightCurrentWeapon();
}

} // namespace zorvik
