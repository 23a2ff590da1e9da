#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// One weapon cell of the weapon list: the weapon's name, its picture and the button that opens
// it.
class WeaponStatsSingleWeaponButton : public zv::Component {
public:
    zv::Ref<zv::Label> weaponName;
    zv::Ref<zv::Button> weaponButton;
    zv::Ref<zv::Image> weaponImage;

    // Asks for the picture of the weapon of that name (of the selected game).
    void Initialize(std::string_view weaponName);
    // The picture's asset address of a weapon tag: cut before the first "-" that is not the
    // first character, drop a leading "WZ", then "Weapons/" + tag + ".png".
    static std::string GetSpriteAddress(std::string_view weaponTag);
    void OnLoadDone(const zv::AssetLoad& load);
};

} // namespace zorvik
