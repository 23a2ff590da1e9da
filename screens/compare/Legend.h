#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "stats/LoadedWeapon.h"

#include <span>
#include <string>
#include <vector>

namespace zorvik {

class IWeaponSelect;
class LegendItem;

// The line graph's legend: one entry per weapon in its line colour, or one text of all names.
class Legend : public zv::Component {
public:
    zv::Template legendItemTemplate;
    bool isText = false;

    void Initialize(std::span<const LoadedWeapon> loadedWeapons,
                    std::span<const zv::Color> legendColors, IWeaponSelect* weaponSelect);
    void InitializeAsText(std::span<const LoadedWeapon> loadedWeapons,
                          std::span<const zv::Color> legendColors, IWeaponSelect* weaponSelect);
    LegendItem* AddLegendItem();

    // The loadout's name when it has attachments, else the weapon's.
    static std::string NameOf(const LoadedWeapon& weapon);
    // The one-text legend: "<#RRGGBB>First<#DDDDDD> vs. <#RRGGBB>Second".
    static std::string TextOf(std::span<const LoadedWeapon> loadedWeapons,
                              std::span<const zv::Color> legendColors);
};

} // namespace zorvik
