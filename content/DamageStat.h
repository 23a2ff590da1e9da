#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// One damage profile of a weapon: the damage per hit in one range band, for the game modes
// named in `GameMode` (empty: every mode).
// Every field is text, named exactly like its key in the content document.
struct DamageStat {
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

    using Table = FieldTable<DamageStat>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const DamageStat&) const = default;
};

} // namespace zorvik
