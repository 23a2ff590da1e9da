#pragma once

#include "content/Record.h"

#include <string>
#include <vector>

namespace zorvik {

// The camo challenges of one weapon. After the four identifying fields comes one pair per camo
// name, in the order of the camo names: the challenge text, and the field named after the camo
// plus "Numbers" holding its progress steps separated by "|".
// Every field is text, named exactly like its key in the content document.
struct Camo : Record<Camo> {
// clang-format off
#define ZV_CAMO_FIELDS(F)                                                                          \
    F(WeaponTag)                                                                                   \
    F(WeaponName)                                                                                  \
    F(Order)                                                                                       \
    F(WeaponClass)                                                                                 \
    F(SprayPaint)                                                                                  \
    F(SprayPaintNumbers)                                                                           \
    F(Woodland)                                                                                    \
    F(WoodlandNumbers)                                                                             \
    F(Digital)                                                                                     \
    F(DigitalNumbers)                                                                              \
    F(Dragon)                                                                                      \
    F(DragonNumbers)                                                                               \
    F(Splinter)                                                                                    \
    F(SplinterNumbers)                                                                             \
    F(Topo)                                                                                        \
    F(TopoNumbers)                                                                                 \
    F(Tiger)                                                                                       \
    F(TigerNumbers)                                                                                \
    F(Stripes)                                                                                     \
    F(StripesNumbers)                                                                              \
    F(Reptile)                                                                                     \
    F(ReptileNumbers)                                                                              \
    F(Skulls)                                                                                      \
    F(SkullsNumbers)
    // clang-format on
    ZV_CAMO_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();

    // The step ladder of camo `name`: its Numbers text with white space removed from both ends,
    // split at every "|" (pieces are not trimmed; empty pieces stay; an empty text gives one
    // empty step). A name that is no camo name gives nine empty steps.
    std::vector<std::string> getNumbersByName(std::string_view name) const;
    // The challenge text of camo `name`; empty for a name that is no camo name.
    std::string_view getDescriptionByName(std::string_view name) const;
};

} // namespace zorvik
