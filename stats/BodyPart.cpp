/*
 * Translates between body parts, their names and the option keys that stand for one or more parts.
 * The table is the single source for the options, and the calculated stats average over the parts
 * it returns.
 */
#include "stats/BodyPart.h"

#include <array>

namespace zorvik {

namespace {

struct BodyOptionParts {
    std::string_view key;
    // Options with fewer than four parts leave the rest of the array at value 0, which is Head, so
    // only the first count entries may be read.
    std::array<BodyPart, 4> parts;
    std::size_t count;
};

constexpr BodyOptionParts kBodyOptions[] = {
    {"HEAD", {BodyPart::Head}, 1},
    {"CHEST", {BodyPart::Chest}, 1},
    {"STOMACH", {BodyPart::Stomach}, 1},
    {"LIMBS", {BodyPart::Limbs}, 1},
    {"H_C_AVG", {BodyPart::Head, BodyPart::Chest}, 2},
    {"H_C_S_AVG", {BodyPart::Head, BodyPart::Chest, BodyPart::Stomach}, 3},
    {"FULL_AVG", {BodyPart::Head, BodyPart::Chest, BodyPart::Stomach, BodyPart::Limbs}, 4},
    {"C_S_AVG", {BodyPart::Chest, BodyPart::Stomach}, 2},
};

} // namespace

std::string_view bodyPartName(BodyPart part) {
    switch (part) {
    case BodyPart::Head:
        return "Head";
    case BodyPart::Chest:
        return "Chest";
    case BodyPart::Stomach:
        return "Stomach";
    case BodyPart::Limbs:
        return "Limbs";
    }
    return "";
}

std::span<const BodyPart> bodyOptionParts(std::string_view bodyOption) {
    for (const BodyOptionParts& option : kBodyOptions) {
        if (option.key == bodyOption) {
            // The span points into the constant table and stays valid for the whole run.
            return {option.parts.data(), option.count};
        }
    }
    return {};
}

} // namespace zorvik
