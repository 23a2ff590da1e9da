#pragma once

#include "content/Attachment.h"
#include "content/Record.h"

#include <vector>

namespace zorvik {

// One saved attachment combination for one weapon. `LoadoutID` is a random UUID given at
// creation and never changed. The loadout keeps its own copies of the chosen attachments as
// they were when it was saved.
struct Loadout : Record<Loadout, std::vector<Attachment>> {
// clang-format off
#define ZV_LOADOUT_TEXT_FIELDS(F)                                                                  \
    F(WeaponTag)                                                                                   \
    F(LoadoutName)                                                                                 \
    F(LoadoutID)
    // clang-format on
    ZV_LOADOUT_TEXT_FIELDS(ZV_DECLARE_TEXT_FIELD)
    std::vector<Attachment> Attachments;

    static const Table& fieldTable();
};

} // namespace zorvik
