/*
 * Puts a weapon's picture into its list cell. Initialize looks the weapon up by name, turns its
 * tag into an asset address and requests the sprite; OnLoadDone later receives the result. A
 * missing weapon, a missing runtime and a failed load each end in a log line, and the cell's image
 * stays as it was.
 */
#include "screens/weapons/WeaponStatsSingleWeaponButton.h"

#include "content/DataAccess.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zorvik {

void WeaponStatsSingleWeaponButton::Initialize(std::string_view name) {
    const Weapon* weapon = DataAccess::GetWeaponByName(name);
    zv::Runtime* runtime = zv::Runtime::currentOrNull();
    if (weapon == nullptr || runtime == nullptr) {
        zv::ZVDebug::Log(std::string(name) + " image not found!");
        return;
    }
    runtime->assets().loadSprite(GetSpriteAddress(weapon->WeaponTag), *this,
                                 [this](const zv::AssetLoad& load) { OnLoadDone(load); });
}

std::string WeaponStatsSingleWeaponButton::GetSpriteAddress(std::string_view weaponTag) {
    std::string_view tag = weaponTag;
    // Only the first "-" is looked at: "WZabc-2" is cut to "WZabc" and then becomes
    // "Weapons/abc.png", while a tag that begins with "-" is not cut at all.
    if (std::size_t dash = tag.find('-'); dash != std::string_view::npos && dash > 0) {
        tag = tag.substr(0, dash);
    }
    if (tag.starts_with("WZ")) {
        tag.remove_prefix(2);
    }
    return "Weapons/" + std::string(tag) + ".png";
}

void WeaponStatsSingleWeaponButton::OnLoadDone(const zv::AssetLoad& load) {
    if (load.succeeded) {
        if (zv::Image* image = weaponImage.get()) {
            image->sprite = zv::Sprite::fromLoad(load);
            image->color = zv::Color::white();
        }
        return;
    }
    const std::string name = weaponName ? weaponName->text() : std::string();
    zv::ZVDebug::Log(name + " image not found!");
}

} // namespace zorvik
