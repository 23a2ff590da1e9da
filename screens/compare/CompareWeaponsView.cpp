/*
 * Runs the comparison screen: weapons are picked through WeaponSelect, the outcome is kept in
 * CompareWeaponsController and the table is drawn from there. Each of the three entry methods
 * calls readApp first, because the rest works on the game and controller cached in m_app. Choosing
 * weapons, the mode or a range writes to the controller and then calls Initialize, which brings
 * the whole screen in line with it. Cells sit in their containers in reverse order, header last,
 * and are reused where their number still fits.
 */
#include "screens/compare/CompareWeaponsView.h"

#include "app/AppController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/compare/CompareTable.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/StatRow.h"
#include "screens/compare/WeaponRow.h"
#include "screens/compare/WeaponSelect.h"
#include "stats/ZVFormat.h"
#include "widgets/FilterButton.h"

namespace zorvik {

namespace {

// A cell is tried as a WeaponRow first, then as a StatRow, so the name and stat columns share one
// filler; without a label in either, the text is dropped.
void setCellText(zv::GameObject& cell, const std::string& text) {
    if (auto* row = cell.getComponent<WeaponRow>(); row != nullptr && row->weaponName) {
        row->weaponName->setText(text);
    } else if (auto* stat = cell.getComponent<StatRow>(); stat != nullptr && stat->title) {
        stat->title->setText(text);
    }
}

// Every cell goes first into its container, so the last weapon comes first and the header last;
// the layout shows the containers bottom up, so the header reads as the table's first line.
void addFirst(const zv::Template& cell, zv::GameObject& container, const std::string& text) {
    zv::GameObject& made = cell.instantiate(container);
    made.setAsFirstSibling();
    setCellText(made, text);
}

// Gives a column its header (or corner) cell and one cell per weapon, in that order of adding.
// A column that already holds as many cells keeps them and only takes the new texts: a rebuild
// of the same weapons (another range, the other mode's columns) makes no objects, and cells whose
// text stays are neither measured nor drawn again.
void fillColumn(zv::GameObject& column, const zv::Template& headerTemplate,
                const zv::Template& cellTemplate, const std::string& header,
                const std::vector<std::string>& cells) {
    if (column.childCount() == cells.size() + 1) {
        const std::size_t n = cells.size();
        // For two weapons the children are the other weapon, the main weapon and the header: the
        // header is child 2, cells[0] is child 1 and cells[1] is child 0.
        setCellText(*column.child(n), header);
        for (std::size_t i = 0; i < n; ++i) {
            setCellText(*column.child(n - 1 - i), cells[i]);
        }
        return;
    }
    for (zv::GameObject* child : column.children()) {
        zv::destroy(child);
    }
    addFirst(headerTemplate, column, header);
    for (const std::string& cell : cells) {
        addFirst(cellTemplate, column, cell);
    }
}

} // namespace

void CompareWeaponsView::readApp() {
    m_app = {AppController::SelectedGame(), CompareWeaponsController::Instance()};
}

void CompareWeaponsView::setUpPicker() {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->Initialize(*this, DataAccess::CurrentScope(),
                           WeaponLoader::Of(DataController::Instance(), StatContext::Current()));
    }
    hidePicker();
}

void CompareWeaponsView::InitializeFromUI() {
    readApp();
    startNew();
}

// The order matters: the comparison is cleared before the picker opens, as OnShowMain would
// otherwise mark the old main weapon, and setUpPicker hides the picker, so it has to come before
// the showing.
void CompareWeaponsView::startNew() {
    setUpPicker();
    if (CompareWeaponsController* compare = m_app.compare.get()) {
        compare->Clear(m_app.game);
    }
    Initialize();
    OnShowMain(false);
}

void CompareWeaponsView::InitializeFromMenu() {
    readApp();
    const CompareWeaponsController* compare = m_app.compare.get();
    // A comparison kept from another game is dropped too, since the table and the picker work with
    // the selected game's labels and content.
    if (compare == nullptr || !compare->mainWeapon || compare->game != m_app.game) {
        startNew();
        return;
    }
    setUpPicker();
    Initialize();
}

// Shows the comparison as it stands in the controller and never starts a new one; without a main
// weapon it ends in the empty state.
void CompareWeaponsView::InitializeWithComparison() {
    readApp();
    setUpPicker();
    Initialize();
}

void CompareWeaponsView::OnShowMain(bool isLandscape) {
    isSelectMain = true;
    WeaponSelect* picker = weaponSelect.get();
    CompareWeaponsController* compare = m_app.compare.get();
    if (picker == nullptr || compare == nullptr) {
        return;
    }
    picker->SetNumberOfSelections(1);
    picker->SetLabel("Select Main Weapon");
    // The main weapon gets a list of its own: marks made in the picker reach the comparison only
    // through OnSelected, unlike the shared list in OnShowOther.
    picker->selectedWeapons = std::make_shared<WeaponList>();
    if (compare->mainWeapon) {
        picker->selectedWeapons->push_back(*compare->mainWeapon);
    }
    OnShow(isLandscape);
}

void CompareWeaponsView::OnShowOther(bool isLandscape) {
    isSelectMain = false;
    WeaponSelect* picker = weaponSelect.get();
    CompareWeaponsController* compare = m_app.compare.get();
    if (picker == nullptr || compare == nullptr) {
        return;
    }
    picker->SetNumberOfSelections(10);
    picker->SetLabel("");
    if (!compare->otherWeapons) {
        compare->otherWeapons = std::make_shared<WeaponList>();
    }
    // The picker edits the comparison's own list.
    picker->selectedWeapons = compare->otherWeapons;
    OnShow(isLandscape);
}

void CompareWeaponsView::OnShow(bool) {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->gameObject().setActive(true);
        picker->RefreshWeaponListUI();
    }
}

void CompareWeaponsView::hidePicker() {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->gameObject().setActive(false);
    }
}

// The flag isSelectMain, set when the picker was opened, decides where the choice goes. Only the
// first weapon is used as the main one; a null list for the others becomes an empty one, because
// Initialize reads otherWeapons without a check.
void CompareWeaponsView::OnSelected(std::shared_ptr<WeaponList> loadedWeapons) {
    CompareWeaponsController* compare = m_app.compare.get();
    if (compare == nullptr) {
        return;
    }
    if (isSelectMain) {
        // Done with nothing marked keeps the picker open: there is nothing to compare yet.
        if (!loadedWeapons || loadedWeapons->empty()) {
            return;
        }
        compare->mainWeapon = loadedWeapons->front();
    } else {
        compare->otherWeapons = loadedWeapons ? loadedWeapons : std::make_shared<WeaponList>();
    }
    hidePicker();
    Initialize();
}

void CompareWeaponsView::Initialize() {
    CompareWeaponsController* compare = m_app.compare.get();
    if (compare == nullptr) {
        destroyAll();
        return;
    }
    SetRangeValue(compare->currentRange);
    // The caption comes after the slider: setting the slider can run onSliderRangeChange, which
    // writes the metres into this same label.
    if (rangeLabel) {
        rangeLabel->setText("Range:");
    }
    if (zv::Label* empty = emptyState.get()) {
        // Three cases: no main weapon shows kNoMainWeapon, a main weapon alone shows
        // kOnlyMainWeapon, and with at least one other weapon the message is hidden.
        const bool alone = compare->mainWeapon && compare->otherWeapons->empty();
        empty->gameObject().setActive(!compare->mainWeapon || alone);
        empty->setText(alone ? kOnlyMainWeapon : kNoMainWeapon);
    }
    SetStatModeButtons(compare->statMode);
    zv::GameObject* names = weaponColumns.get();
    zv::GameObject* columns = statsColumns.get();
    // The table is never built without a main weapon.
    if (!compare->mainWeapon || names == nullptr || columns == nullptr) {
        destroyAll();
        return;
    }
    const CompareTable table =
        CompareTable::Build(*compare->mainWeapon, *compare->otherWeapons, compare->statMode,
                            compare->currentRange, m_app.game);
    // The table's cells are those of the last build where they fit (see fillColumn).
    fillColumn(*names, weaponRowTemplate, weaponRowTemplate, "", table.names);
    // A copy of the child list, so destroying and adding columns below does not shift the indices.
    // Going from 8 columns to 5 destroys made[5] to made[7] and refills the first five; going from
    // 5 to 8 refills five and makes three.
    const std::vector<zv::GameObject*> made = columns->children();
    for (std::size_t i = table.columns.size(); i < made.size(); ++i) {
        zv::destroy(made[i]);
    }
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        zv::GameObject& column =
            i < made.size() ? *made[i] : statColumnTemplate.instantiate(*columns);
        fillColumn(column, statHeaderRowTemplate, statRowTemplate, table.columns[i].header,
                   table.columns[i].cells);
    }
}

void CompareWeaponsView::SetStatModeButtons(const std::string& statMode) {
    if (CompareWeaponsController* compare = m_app.compare.get()) {
        compare->statMode = statMode;
    }
    const bool damage = statMode == "DAMAGE";
    if (damageStatsButton) {
        damageStatsButton->Select(damage);
    }
    if (nonDamageStatsButton) {
        nonDamageStatsButton->Select(!damage);
    }
}

void CompareWeaponsView::SetStatMode(const std::string& statMode) {
    // Stores the mode before the rebuild, because Initialize reads it from the controller.
    SetStatModeButtons(statMode);
    Initialize();
}

// Slider positions are half metres, so 51 means 25.5 m, and SetRangeValue is the inverse. Without
// a slider the range counts as 20 m.
float CompareWeaponsView::GetRangeValue() const {
    return rangeSlider ? rangeSlider->value() * 0.5f : 20.0f;
}

void CompareWeaponsView::SetRangeValue(float rangeValue) {
    if (rangeSlider) {
        rangeSlider->setValue(rangeValue * 2.0f);
    }
}

// Renews the texts only; the controller's range and the table wait for OnRangeChosen. The format
// drops a zero decimal: 25.5 stays as it is, 25.0 reads 25.
void CompareWeaponsView::onSliderRangeChange() {
    const std::string range = ZVFormat::FormatFloat("{0:0.#}", GetRangeValue());
    if (rangeText) {
        rangeText->setText(range);
    }
    if (rangeLabel) {
        rangeLabel->setText(range + " m");
    }
}

void CompareWeaponsView::destroyAll() {
    for (const zv::ObjectRef& container : {weaponColumns, statsColumns}) {
        if (zv::GameObject* c = container.get()) {
            for (zv::GameObject* child : c->children()) {
                zv::destroy(child);
            }
        }
    }
}

void CompareWeaponsView::OnRangeChosen() {
    CompareWeaponsController* compare = m_app.compare.get();
    if (compare == nullptr) {
        return;
    }
    // The range must be stored first: Initialize sets the slider from currentRange and would
    // otherwise put it back on the old range.
    compare->currentRange = GetRangeValue();
    Initialize();
    zv::ZVDebug::Log("Sliding finished: " + ZVFormat::FormatFloat("{0}", compare->currentRange));
}

} // namespace zorvik
