#pragma once

#include "content/Attachment.h"
#include "content/DamageStat.h"
#include "content/Record.h"
#include "content/WeaponStatFields.h"

#include <vector>

namespace zorvik {

// One weapon of one game with everything needed to show its stats: identification, the
// built-in attachment (`AttachmentType` "slot-type" with `AttachmentName`), the base values of
// the 34 stats as decimal text, its damage profiles and its attachments.
// Text fields are named exactly like their keys in the content document.
struct Weapon : Record<Weapon, std::vector<DamageStat>, std::vector<Attachment>> {
// clang-format off
#define ZV_WEAPON_TEXT_FIELDS(F)                                                                   \
    F(WeaponTag)                                                                                   \
    F(WeaponName)                                                                                  \
    F(WeaponClass)                                                                                 \
    F(AttachmentType)                                                                              \
    F(AttachmentName)                                                                              \
    F(Order)                                                                                       \
    ZV_WEAPON_STAT_FIELDS(F)
    // clang-format on
    ZV_WEAPON_TEXT_FIELDS(ZV_DECLARE_TEXT_FIELD)
    std::vector<DamageStat> DamageStats;
    std::vector<Attachment> Attachments;

    static const Table& fieldTable();
};

} // namespace zorvik
