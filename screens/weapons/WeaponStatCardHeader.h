#pragma once

#include "content/Weapon.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace zv {
class Image;
class Label;
} // namespace zv

namespace zorvik {

// The stat card's header: the weapon's name and picture. The class, bullets and fire-rate labels
// belong to the layout, which fills them from the weapon as well.
class WeaponStatCardHeader : public zv::Component {
public:
    zv::Ref<zv::Label> weaponName;
    zv::Ref<zv::Label> weaponClass;
    // The saved loadout the card shows, under the name ("Night Raid · changed"); hidden while
    // the card shows no saved loadout.
    zv::Ref<zv::Label> loadoutName;
    zv::Ref<zv::Label> bullets;
    zv::Ref<zv::Label> rpm;
    zv::Ref<zv::Image> weaponImage;

    void Initialize(const Weapon& weapon);
    void ShowLoadoutName(const std::string& caption);
    static std::string GetSpriteAddress(std::string_view weaponTag);
    void OnLoadDone(const zv::AssetLoad& load);
};

} // namespace zorvik
