#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "stats/LoadedWeapon.h"

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

class WeaponSelect;

// One entry of the weapon picker: a weapon with one of its loadouts, marked or not.
class SelectionRow : public zv::Component {
public:
    zv::Ref<zv::Label> label;
    zv::Ref<zv::Image> selectedImage;
    zv::Ref<zv::Image> unselectedImage;
    zv::Ref<zv::Button> button;
    LoadedWeapon loadedWeapon;
    zv::Ref<WeaponSelect> weaponSelect;

    void Initialize(const LoadedWeapon& entry, WeaponSelect& picker);
    void Select(bool selected);
    void onDestroy() override;

    // The caption: " - " and the loadout's name for a loadout with attachments, else the
    // weapon's name.
    static std::string Caption(const LoadedWeapon& entry);
    // The caption of a row among the marked ones at the top, away from its weapon: the weapon's
    // name and the loadout's ("Talvek 9 - Night Raid"), or the number of attachments of a
    // loadout that is not saved ("Talvek 9 (2 attachments)").
    static std::string MarkedCaption(const LoadedWeapon& entry);

private:
    void tapped();
};

} // namespace zorvik
