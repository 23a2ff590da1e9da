#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>

namespace zv {
class Button;
}

namespace zorvik {

class WeaponStatAttachmentsGroup;

// The loadouts pane: the saved loadouts of one weapon, numbered from 1. On the stat card a row
// loads its loadout and can be deleted; in the comparison's weapon list a row adds the weapon
// with that loadout to the comparison. Its child named "LOADOUT Title" stays.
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

    void Initialize();
    void InitializeForWeapon(const Weapon& weapon);
    void destroyAll();
    void Close();

private:
    void load(const std::string& loadoutId);
    void remove(const std::string& loadoutId);
    void compare(const std::string& loadoutId);

    zv::GameObject& rows() const;
    // The weapon of the comparison rows.
    std::shared_ptr<const Weapon> m_compareWeapon;
};

} // namespace zorvik
