#pragma once

#include "content/Record.h"

namespace zorvik {

// One damage profile of a weapon: the damage per hit in one range band, for the game modes
// named in `GameMode` (empty: every mode).
// Every field is text, named exactly like its key in the content document.
struct DamageStat : Record<DamageStat> {
// clang-format off
#define ZV_DAMAGE_STAT_FIELDS(F)                                                                   \
    F(WeaponTag)                                                                                   \
    F(Variation)                                                                                   \
    F(MinRange)                                                                                    \
    F(MaxRange)                                                                                    \
    F(CDLDamageHead)                                                                               \
    F(WZDamageHead)                                                                                \
    F(DamageHead)                                                                                  \
    F(DamageChest)                                                                                 \
    F(DamageStomach)                                                                               \
    F(DamageLimbs)                                                                                 \
    F(BurstBullets)                                                                                \
    F(SingleBurst)                                                                                 \
    F(GameMode)
    // clang-format on
    ZV_DAMAGE_STAT_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();
};

} // namespace zorvik
