#pragma once

#include "content/Loadout.h"
#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/weapons/CardControllers.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class Toast;
class ViewportRowCulling;
class WeaponStatAttachmentsGroup;

// The loadouts pane: the saved loadouts of one weapon, numbered from 1. On the stat card a row
// loads its loadout and can be deleted; in the comparison's weapon list a row adds the weapon
// with that loadout to the comparison. Its child named "LOADOUT Title" stays. Rows are built
// only for the loadouts in view (`rowList`).
class LoadoutView : public zv::Component {
public:
    static constexpr const char* kTitleChild = "LOADOUT Title";
    // The navigation of a comparison row, to the comparison screen.
    static constexpr const char* kCompareCategory = "COLD WAR";
    static constexpr const char* kCompareName = "1.1.2.1.1 Compare Weapons Select Loadout";

    zv::Ref<WeaponStatAttachmentsGroup> weaponStatAttachmentsGroup;
    zv::Ref<zv::Button> closeButton;
    zv::Template loadoutRowTemplate;
    // Where the rows go (the pane's scrolling content); unset: the pane's own object.
    zv::ObjectRef rowContainer;
    // Builds the rows of the loadouts in view in `rowContainer`.
    zv::Ref<ViewportRowCulling> rowList;
    // Says what to do while the weapon has no saved loadout.
    zv::Ref<zv::Label> emptyState;
    // Handed to the rows: confirms a rename.
    zv::Ref<Toast> toast;
    static constexpr const char* kEmpty =
        "No saved loadouts for this weapon. Choose attachments and tap SAVE.";
    static constexpr const char* kEmptyForCompare =
        "No saved loadouts for this weapon. Save one on its stat card first.";

    // The saved loadouts of the card's weapon, to load or delete.
    void Initialize(const CardControllers& controllers);
    // The saved loadouts of `weapon`, each adding the weapon with it to the comparison.
    void InitializeForWeapon(const Weapon& weapon, const CardControllers& controllers);
    void destroyAll();
    void Close();

    static constexpr const char* kDeleted = "Loadout deleted";
    static constexpr const char* kUndo = "UNDO";

private:
    // A saved loadout shown: where it is in the saved list, and its ID to tell it is still there.
    struct Line {
        std::size_t index;
        std::string id;
    };

    // Lists the saved loadouts of `weaponTag`; `forCompare`: the comparison's rows.
    void show(std::string_view weaponTag, bool forCompare);
    zv::GameObject* makeRow(zv::GameObject& content, std::size_t slot);
    void bindRow(zv::GameObject& row, std::size_t line) const;
    // The loadout of the row of `slot`, when it is still saved.
    Loadout* loadoutAt(std::size_t slot) const;
    void loadAt(std::size_t slot);
    void removeAt(std::size_t slot);
    void compareAt(std::size_t slot);

    zv::GameObject& rows() const;
    // The saved loadouts of the controllers given at the last Initialize.
    std::vector<Loadout>* savedLoadouts() const;
    // Set by the Initialize operations.
    CardControllers m_controllers;
    std::vector<Line> m_lines;
    bool m_forCompare = false;
    // The weapon of the comparison rows.
    std::shared_ptr<const Weapon> m_compareWeapon;
};

} // namespace zorvik
