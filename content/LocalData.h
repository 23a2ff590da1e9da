#pragma once

#include "content/Camo.h"
#include "content/Guide.h"
#include "content/MapGuides.h"
#include "content/Menus.h"
#include "content/Record.h"
#include "content/Trackers.h"
#include "content/Version.h"
#include "content/Weapon.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvik {

// One whole content set: what the content document holds and what the content cache stores.
// A new LocalData holds an empty Version and ten empty lists. The content set owns its lists
// and the lists own their records.
struct LocalData
    : Record<LocalData, Version, std::vector<Weapon>, std::vector<Guide>, std::vector<Menus>,
             std::vector<::zorvik::MapGuides>, std::vector<::zorvik::Trackers>, std::vector<Camo>> {
    Version version;
    std::vector<Weapon> MW_Weapons;
    std::vector<Weapon> CW_Weapons;
    std::vector<Weapon> WZ_Weapons;
    std::vector<Guide> Guides;
    std::vector<Menus> Menu;
    std::vector<::zorvik::MapGuides> MapGuides;
    std::vector<::zorvik::Trackers> Trackers;
    std::vector<Camo> MW_Camos;
    std::vector<Camo> CW_Camos;
    std::vector<Camo> CW_CamosZM;

    // The keys a content document must have: its ten lists. A JSON object without one of them is
    // not a content set (an error object served in its place, an empty object) and is refused
    // whole rather than read as a set without weapons. The "version" object is not required:
    // the version document that led to the download replaces it.
    static constexpr std::array<std::string_view, 10> kRequiredKeys{
        "MW_Weapons", "CW_Weapons", "WZ_Weapons", "Guides",   "Menu",
        "MapGuides",  "Trackers",   "MW_Camos",   "CW_Camos", "CW_CamosZM"};

    static const Table& fieldTable();
};

// A share in one content set: while it is held, the set's records stay where they are, even
// after the set on display was replaced (see DataController::ContentOwner).
using ContentLifetime = std::shared_ptr<const void>;

} // namespace zorvik
