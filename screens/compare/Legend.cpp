/*
 * Rebuilds the legend from a list of weapons and a list of colours matched by index, as one item
 * per weapon or as a single item whose text carries its own colour tags. In both forms a tap asks
 * the given weapon select to show itself in landscape.
 */
#include "screens/compare/Legend.h"

#include "engine/scene/GameObject.h"
#include "screens/compare/IWeaponSelect.h"
#include "screens/compare/LegendItem.h"

#include <cstdio>

namespace zorvik {

namespace {

std::string hex(zv::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r8(), c.g8(), c.b8());
    return text;
}

// A weapon beyond the end of the colour list gets white, so the list may be shorter than the
// weapons.
zv::Color colorAt(std::span<const zv::Color> colors, std::size_t i) {
    return i < colors.size() ? colors[i] : zv::Color::white();
}

} // namespace

std::string Legend::NameOf(const LoadedWeapon& weapon) {
    if (weapon.loadout && !weapon.loadout->Attachments.empty()) {
        return std::string(weapon.loadout->LoadoutName);
    }
    return weapon.weapon ? std::string(weapon.weapon->WeaponName) : std::string();
}

std::string Legend::TextOf(std::span<const LoadedWeapon> weapons,
                           std::span<const zv::Color> colors) {
    std::string text;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        // The separator has its own colour tag, otherwise it would take on the colour of the name
        // before it.
        if (i > 0) {
            text += "<#DDDDDD> vs. ";
        }
        text += "<#" + hex(colorAt(colors, i)) + ">" + NameOf(weapons[i]);
    }
    return text;
}

void Legend::Initialize(std::span<const LoadedWeapon> weapons, std::span<const zv::Color> colors,
                        IWeaponSelect* weaponSelect) {
    // The old items go first, so calling this again replaces the legend instead of extending it.
    for (zv::GameObject* child : gameObject().children()) {
        zv::destroy(child);
    }
    if (isText) {
        InitializeAsText(weapons, colors, weaponSelect);
        return;
    }
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (LegendItem* item = AddLegendItem()) {
            // The item keeps the raw pointer, so weaponSelect must outlive it; with null a tap
            // does nothing.
            item->Initialize(NameOf(weapons[i]), colorAt(colors, i), [weaponSelect] {
                if (weaponSelect != nullptr) {
                    weaponSelect->OnShow(true);
                }
            });
        }
    }
}

void Legend::InitializeAsText(std::span<const LoadedWeapon> weapons,
                              std::span<const zv::Color> colors, IWeaponSelect* weaponSelect) {
    if (LegendItem* item = AddLegendItem()) {
        // The names are coloured by tags in the text, so black only reaches the item's image.
        item->Initialize(TextOf(weapons, colors), zv::Color::black(), [weaponSelect] {
            if (weaponSelect != nullptr) {
                weaponSelect->OnShow(true);
            }
        });
    }
}

LegendItem* Legend::AddLegendItem() {
    return legendItemTemplate ? legendItemTemplate.instantiate<LegendItem>(gameObject()) : nullptr;
}

} // namespace zorvik
