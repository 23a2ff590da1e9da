#pragma once

#include "content/Camo.h"
#include "content/Record.h"

#include <cstdint>

namespace zorvik {

// The camo progress of one weapon in one game and mode. `camo` is a full copy of the weapon's
// camo record; `codGame` is "MW" or "CW" ("WZ" progress is kept as "CW" multiplayer);
// `nGameMode` is 1 (multiplayer) or 2 (zombies) for "CW" and -1 for "MW". Each of the ten
// progress fields, named after a camo, holds the text of the step reached ("0": none).
struct SavedCamo : Record<SavedCamo, Camo, std::int32_t, bool> {
// clang-format off
#define ZV_SAVED_CAMO_PROGRESS_FIELDS(F)                                                           \
    F(SprayPaint)                                                                                  \
    F(Woodland)                                                                                    \
    F(Digital)                                                                                     \
    F(Dragon)                                                                                      \
    F(Splinter)                                                                                    \
    F(Topo)                                                                                        \
    F(Tiger)                                                                                       \
    F(Stripes)                                                                                     \
    F(Reptile)                                                                                     \
    F(Skulls)
    // clang-format on
    Camo camo;
    Text codGame;
    std::int32_t nGameMode = 0;
    Text ID;
    ZV_SAVED_CAMO_PROGRESS_FIELDS(ZV_DECLARE_TEXT_FIELD)
    bool isFavorite = false;

    static const Table& fieldTable();

    // Replaces the text field named `name`; false (and nothing changes) when there is none.
    bool set(std::string_view name, std::string_view value);
};

} // namespace zorvik
