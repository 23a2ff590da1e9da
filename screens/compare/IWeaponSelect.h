#pragma once

#include "stats/LoadedWeapon.h"

#include <memory>
#include <vector>

namespace zorvik {

// What a screen that owns a weapon picker offers it.
class IWeaponSelect {
public:
    using WeaponList = std::vector<LoadedWeapon>;

    // The player tapped done: the picker's own selection list, not a copy.
    virtual void OnSelected(std::shared_ptr<WeaponList> loadedWeapons) = 0;
    // Lay the picker out over the screen and show it.
    virtual void OnShow(bool isLandscape) = 0;

protected:
    ~IWeaponSelect() = default;
};

} // namespace zorvik
