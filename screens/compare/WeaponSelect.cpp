/*
 * Keeps two lists, the entries on offer and the marked ones, and builds the rows from both.
 * Entries come from the loader through AddWeapon; a tap on a row reaches OnSelected, which edits
 * the marks, and the done button passes them to the parent view. Initialize has to come before
 * Preselect, because it replaces the loader, the entries and the marks.
 */
#include "screens/compare/WeaponSelect.h"

#include "content/DataAccess.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/WeaponLoader.h"

#include <algorithm>
#include <cassert>

namespace zorvik {

namespace {

// Compares pointers, not contents: two loads of one saved loadout are different entries here,
// which is why Preselect matches with sameChoice instead.
bool sameEntry(const LoadedWeapon& a, const LoadedWeapon& b) {
    return a.weapon == b.weapon && a.loadout == b.loadout;
}

// The same choice made in another picker: the same weapon, and the plain weapon or the same
// saved loadout.
bool sameChoice(const LoadedWeapon& a, const LoadedWeapon& b) {
    if (a.weapon != b.weapon || !a.loadout || !b.loadout) {
        return false;
    }
    // Plain weapons each carry their own empty loadout object, so they match by having no
    // attachments; a plain one never matches one with attachments.
    if (a.loadout->Attachments.empty() || b.loadout->Attachments.empty()) {
        return a.loadout->Attachments.empty() && b.loadout->Attachments.empty();
    }
    // A loadout without an ID matches nothing, so Preselect adds it to the list as a new entry.
    return !a.loadout->LoadoutID.empty() && a.loadout->LoadoutID == b.loadout->LoadoutID;
}

} // namespace

void WeaponSelect::Initialize(IWeaponSelect& owner, const ContentScope& scope,
                              WeaponLoader loader) {
    zv::ZVDebug::Log("WeaponSelect.Initialize");
    parentView = &owner;
    // Set before the list is built, since AddWeapon loads through it.
    m_loader.emplace(std::move(loader));
    SetLabel("");
    // The entries built next hold new loadout objects that old marks could not match. A new list,
    // rather than a cleared one, leaves untouched whatever list was handed out before.
    selectedWeapons = std::make_shared<WeaponList>();
    InitializeWeaponList(scope);

    std::vector<std::string> classes{"All"};
    for (const LoadedWeapon& entry : weaponList) {
        std::string weaponClass(entry.weapon->WeaponClass);
        if (std::find(classes.begin(), classes.end(), weaponClass) == classes.end()) {
            classes.push_back(std::move(weaponClass));
        }
    }
    if (zv::Dropdown* dropdown = filterDropdown.get()) {
        dropdown->clearOptions();
        dropdown->addOptions(classes);
        // Initialize can run again on the same dropdown; without this, one change would call the
        // handler several times.
        dropdown->onValueChanged.removeAllListeners();
        zv::ui::onChange(dropdown->onValueChanged, *this, &WeaponSelect::FilterDropdownChanged);
        // The filter outlives a new Initialize. If it is the third name in classes, the dropdown
        // is set to index 2, without notifying, so the rows are built just once, below.
        auto kept = std::find(classes.begin(), classes.end(), currentFilter);
        if (kept == classes.end()) {
            // A class that is gone falls back to all.
            currentFilter = "All";
            dropdown->setValueWithoutNotify(0);
        } else {
            dropdown->setValueWithoutNotify(static_cast<int>(kept - classes.begin()));
        }
    }
    RefreshWeaponListUI();
    if (zv::Button* button = doneButton.get()) {
        button->onClick.removeAllListeners();
        zv::ui::onTap(*button, *this, &WeaponSelect::done);
    }
}

void WeaponSelect::Preselect(const WeaponList& entries) {
    selectedWeapons = std::make_shared<WeaponList>();
    for (const LoadedWeapon& entry : entries) {
        // With a limit of 2 and three valid entries, the third is neither marked nor added to the
        // list.
        if (!entry.weapon ||
            static_cast<std::int32_t>(selectedWeapons->size()) >= numberOfSelections) {
            continue;
        }
        // The list's own entry where it has one, so that the row is the same either way.
        auto listed =
            std::find_if(weaponList.begin(), weaponList.end(),
                         [&entry](const LoadedWeapon& l) { return sameChoice(l, entry); });
        if (listed == weaponList.end()) {
            weaponList.push_back(entry);
            // push_back may have moved the storage, so the iterator is taken anew.
            listed = weaponList.end() - 1;
        }
        // Two given entries can resolve to the same listed one, which is then marked once.
        if (!IsSelected(*listed)) {
            selectedWeapons->push_back(*listed);
        }
    }
    RefreshWeaponListUI();
}

void WeaponSelect::done() {
    if (parentView != nullptr) {
        parentView->OnSelected(selectedWeapons);
    }
}

void WeaponSelect::InitializeWeaponList(const ContentScope& scope) {
    weaponList.clear();
    const std::vector<const Weapon*> weapons = DataAccess::GetAllWeapons(scope);
    weaponList.reserve(weapons.size() * 2);
    for (const Weapon* weapon : weapons) {
        const LoadedWeapon& plain = AddWeapon(*weapon, std::make_shared<const Loadout>());
        // A copy, because plain refers into weaponList and the AddWeapon calls below may
        // reallocate it.
        const std::vector<Loadout> saved = plain.loadouts;
        for (const Loadout& loadout : saved) {
            AddWeapon(*weapon, std::make_shared<const Loadout>(loadout));
        }
    }
}

// Appends one entry whether or not loading succeeds, so back() is valid. The returned reference
// holds only until the list next grows or is cleared.
const LoadedWeapon& WeaponSelect::AddWeapon(const Weapon& weapon,
                                            std::shared_ptr<const Loadout> loadout) {
    assert(m_loader && "the picker is initialized before it lists weapons");
    auto loaded = m_loader->Load(weapon, std::move(loadout));
    if (loaded) {
        weaponList.push_back(loaded.value());
    } else {
        zv::ZVDebug::Log("WeaponSelect: " + std::string(weapon.WeaponName) +
                         " left out: " + loaded.error());
        weaponList.push_back(LoadedWeapon(m_loader->Share(weapon), nullptr));
        weaponList.back().loadout = std::make_shared<const Loadout>();
    }
    return weaponList.back();
}

// selectedWeapons must not be null, also when the owner has put in its own list.
bool WeaponSelect::IsSelected(const LoadedWeapon& entry) const {
    return std::any_of(selectedWeapons->begin(), selectedWeapons->end(),
                       [&entry](const LoadedWeapon& s) { return sameEntry(s, entry); });
}

void WeaponSelect::RefreshWeaponListUI() {
    zv::GameObject* container = rowContainer.get();
    if (container == nullptr) {
        return;
    }
    destroyAll(*container);
    // The marked rows first, in marking order, whatever the class filter; then the others.
    for (const LoadedWeapon& entry : *selectedWeapons) {
        if (SelectionRow* row = AddSelectionRow(entry)) {
            row->Select(true);
            if (row->label) {
                row->label->setText(SelectionRow::MarkedCaption(entry));
            }
        }
    }
    for (const LoadedWeapon& entry : weaponList) {
        // Marked entries already have their row above, so listing them here would show them twice.
        if (IsSelected(entry) ||
            (currentFilter != "All" && entry.weapon->WeaponClass != currentFilter)) {
            continue;
        }
        AddSelectionRow(entry);
    }
}

// Returns null when the container or template is not set, so callers check before using the row.
SelectionRow* WeaponSelect::AddSelectionRow(const LoadedWeapon& loadedWeapon) {
    zv::GameObject* container = rowContainer.get();
    if (container == nullptr || !selectionRowTemplate) {
        return nullptr;
    }
    auto* row = selectionRowTemplate.instantiate<SelectionRow>(*container);
    if (row != nullptr) {
        row->Initialize(loadedWeapon, *this);
    }
    return row;
}

void WeaponSelect::FilterDropdownChanged(int index) {
    // An index outside the options keeps the current filter; the rows are rebuilt either way.
    if (zv::Dropdown* dropdown = filterDropdown.get();
        dropdown != nullptr && index >= 0 && index < static_cast<int>(dropdown->options.size())) {
        currentFilter = dropdown->options[static_cast<std::size_t>(index)];
    }
    RefreshWeaponListUI();
    zv::ZVDebug::Log("New value: " + currentFilter);
}

void WeaponSelect::OnSelected(SelectionRow& row) {
    const LoadedWeapon entry = row.loadedWeapon;
    // Tested before the limit, so a marked row can still be unmarked when the selection is full.
    if (IsSelected(entry)) {
        std::erase_if(*selectedWeapons,
                      [&entry](const LoadedWeapon& s) { return sameEntry(s, entry); });
        row.Select(false);
        if (currentFilter != "All" && entry.weapon->WeaponClass != currentFilter) {
            // It was listed only because it was marked.
            zv::destroy(&row.gameObject());
        }
        return;
    }
    // At the limit a tap on an unmarked row does nothing; no earlier mark is pushed out.
    if (static_cast<std::int32_t>(selectedWeapons->size()) >= numberOfSelections) {
        return;
    }
    selectedWeapons->push_back(entry);
    row.Select(true);
    // After the rows marked before it.
    row.gameObject().setSiblingIndex(selectedWeapons->size() - 1);
}

void WeaponSelect::SetLabel(const std::string& text) {
    if (label) {
        // Empty text stands for the default prompt, such as "Select 3 Weapons" for a limit of 3.
        // The number is read at this moment, so the limit has to be set before Initialize to
        // appear in it.
        label->setText(text.empty() ? "Select " + std::to_string(numberOfSelections) + " Weapons"
                                    : text);
    }
}

void WeaponSelect::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        zv::destroy(child);
    }
}

void WeaponSelect::onDestroy() {
    if (doneButton) {
        doneButton->onClick.removeAllListeners();
    }
    zv::ZVDebug::Log("Destroyed");
}

} // namespace zorvik
