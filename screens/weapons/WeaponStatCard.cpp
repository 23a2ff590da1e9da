#include "screens/weapons/WeaponStatCard.h"

namespace zorvik {

void WeaponStatCard::Initialize(std::string_view) {}
void WeaponStatCard::Initialize() {}
void WeaponStatCard::Initialize(const Weapon&) {}
void WeaponStatCard::InitializeLoadouts(std::string_view) {}
void WeaponStatCard::ShowStatsContainer() {}
void WeaponStatCard::SetupFilter() {}

} // namespace zorvik
