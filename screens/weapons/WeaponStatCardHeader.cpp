/*
 * Fills the stat card's header in two steps: the texts at once, the picture when its load ends.
 * Initialize requests the sprite from the runtime's assets, and OnLoadDone puts it into the image
 * if the load succeeded.
 */
#include "screens/weapons/WeaponStatCardHeader.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/weapons/WeaponStatsSingleWeaponButton.h"

namespace zorvik {

void WeaponStatCardHeader::ShowLoadoutName(const std::string& caption) {
    if (zv::Label* label = loadoutName.get()) {
        label->setText(caption);
        label->gameObject().setActive(!caption.empty());
    }
}

void WeaponStatCardHeader::Initialize(const Weapon& weapon) {
    if (weaponName) {
        weaponName->setText(std::string(weapon.WeaponName));
    }
    if (weaponClass) {
        weaponClass->setText(std::string(weapon.WeaponClass));
    }
    // Clearing the image keeps the previous weapon's picture from standing beside the new name
    // during the load. If the load fails or there is no runtime, the image stays transparent.
    if (zv::Image* image = weaponImage.get()) {
        image->sprite = {};
        image->color = zv::Color::clear();
    }
    if (zv::Runtime* runtime = zv::Runtime::currentOrNull()) {
        runtime->assets().loadSprite(GetSpriteAddress(weapon.WeaponTag), *this,
                                     [this](const zv::AssetLoad& load) { OnLoadDone(load); });
    }
}

std::string WeaponStatCardHeader::GetSpriteAddress(std::string_view weaponTag) {
    return WeaponStatsSingleWeaponButton::GetSpriteAddress(weaponTag);
}

void WeaponStatCardHeader::OnLoadDone(const zv::AssetLoad& load) {
    zv::Image* image = weaponImage.get();
    if (load.succeeded && image != nullptr) {
        image->sprite = zv::Sprite::fromLoad(load);
        // White replaces the clear tint set by Initialize, which would otherwise keep the loaded
        // sprite invisible.
        image->color = zv::Color::white();
    }
}

} // namespace zorvik
