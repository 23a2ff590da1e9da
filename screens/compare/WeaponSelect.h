#pragma once

#include "content/Loadout.h"
#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/compare/IWeaponSelect.h"
#include "screens/compare/WeaponLoader.h"
#include "stats/LoadedWeapon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zv {
class Button;
class Dropdown;
class Label;
} // namespace zv

namespace zorvik {

class SelectionRow;
struct ContentScope;

// The weapon picker: every weapon of the selected game and mode, each followed by its saved
// loadouts, narrowed by class, of which the player marks up to `numberOfSelections`; done hands
// the marked entries to the owner. An entry is marked when the selection holds it (the same
// weapon and the same loadout object), so marks survive filter changes. The marked rows come
// first, in marking order, so that they are in view however short the picker is.
class WeaponSelect : public zv::Component {
public:
    using WeaponList = IWeaponSelect::WeaponList;

    zv::Template selectionRowTemplate;
    zv::ObjectRef rowContainer;
    zv::Ref<zv::Label> label;
    zv::Ref<zv::Button> doneButton;
    zv::Ref<zv::Dropdown> filterDropdown;
    std::int32_t numberOfSelections = 1;
    // The marked entries in marking order; the owner may put a list of its own here.
    std::shared_ptr<WeaponList> selectedWeapons = std::make_shared<WeaponList>();
    WeaponList weaponList;
    IWeaponSelect* parentView = nullptr;
    std::string currentFilter = "All";

    // Lists the weapons of `scope` with their saved loadouts, loaded by `loader` (what the
    // owning screen read of the app at its entry).
    void Initialize(IWeaponSelect& parentView, const ContentScope& scope, WeaponLoader loader);
    // Marks `entries` in their order (a comparison handed to the graph): an entry the list does
    // not hold yet (a loadout built on the card and not saved) joins the list.
    void Preselect(const WeaponList& entries);
    void InitializeWeaponList(const ContentScope& scope);
    const LoadedWeapon& AddWeapon(const Weapon& weapon, std::shared_ptr<const Loadout> loadout);
    void RefreshWeaponListUI();
    SelectionRow* AddSelectionRow(const LoadedWeapon& loadedWeapon);
    void FilterDropdownChanged(int index);
    void OnSelected(SelectionRow& selectionRow);
    void SetNumberOfSelections(int num) { numberOfSelections = num; }
    void SetLabel(const std::string& text);
    void destroyAll(zv::GameObject& parent);
    void onDestroy() override;

    // Whether `entry` is marked.
    bool IsSelected(const LoadedWeapon& entry) const;

private:
    void done();

    // Set by Initialize.
    std::optional<WeaponLoader> m_loader;
};

} // namespace zorvik
