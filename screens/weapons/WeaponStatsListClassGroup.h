#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>

namespace zv {
class Label;
}

namespace zorvik {

struct ContentScope;

class WeaponStatCard;

// One weapon class of the weapon list: the class heading and a grid of weapon cells.
class WeaponStatsListClassGroup : public zv::Component {
public:
    zv::Ref<zv::Label> weaponClassText;
    zv::ObjectRef weaponStatView;
    // Carries the ZVGridComponent that lays the cells out.
    zv::ObjectRef weaponsGrid;
    zv::Ref<WeaponStatCard> weaponStatCard;
    // The comparison's own cell template, handed to the grid.
    zv::Template cellTemplate;

    // The class's weapons of the current mode, each opening its stat card.
    void Initialize(std::string_view weaponClass, const ContentScope& scope);
    // The same, each opening its saved loadouts for the comparison.
    void InitializeCompareWeapons(std::string_view weaponClass, const ContentScope& scope);
    void DisplayWeaponStatView(const std::string& weaponName);
    void DisplaySelectLoadout(const std::string& weaponName);

private:
    void fill(std::string_view weaponClass, const ContentScope& scope,
              void (WeaponStatsListClassGroup::*open)(const std::string&));
};

} // namespace zorvik
