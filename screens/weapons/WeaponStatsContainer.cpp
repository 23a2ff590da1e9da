#include "screens/weapons/WeaponStatsContainer.h"

namespace zorvik {

void WeaponStatsContainer::Initialize() {}
void WeaponStatsContainer::Initialize(const Weapon&) {}
void WeaponStatsContainer::destroyAll() {}

} // namespace zorvik
