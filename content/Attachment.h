#pragma once

#include "content/Record.h"
#include "content/WeaponStatFields.h"

#include <cstdint>

namespace zorvik {

// One attachment of one weapon and how it changes the weapon's stats. Every effect field (Range
// to ADSSpread) holds a multiplier as decimal text: 1 leaves the value unchanged, 1.1 raises it
// by a tenth; empty text or "x" leaves the stat alone. SpecialString1-3 are free effect texts.
// Every field is text, named exactly like its key in the content document.
struct Attachment : Record<Attachment> {
// clang-format off
#define ZV_ATTACHMENT_FIELDS(F)                                                                    \
    F(WeaponTag)                                                                                   \
    F(AttachmentType)                                                                              \
    F(AttachmentName)                                                                              \
    F(Slot)                                                                                        \
    F(Name)                                                                                        \
    F(Range)                                                                                       \
    F(Damage)                                                                                      \
    F(TTK)                                                                                         \
    F(DPS)                                                                                         \
    F(BTK)                                                                                         \
    ZV_WEAPON_STAT_FIELDS(F)                                                                       \
    F(WiderPelletSpread)                                                                           \
    F(ADSSpread)                                                                                   \
    F(SpecialString1)                                                                              \
    F(SpecialString2)                                                                              \
    F(SpecialString3)
    // clang-format on
    ZV_ATTACHMENT_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();
    // The text of the field named `propertyName`; the empty text when no field has that name
    // (callers ask for every stat tag, also tags that are no attachment field).
    std::optional<std::string_view> operator[](std::string_view propertyName) const;

    // `Slot` read as a whole number; 0 when it holds none.
    std::int32_t nSlot() const;
};

} // namespace zorvik
