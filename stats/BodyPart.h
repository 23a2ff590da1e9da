#pragma once

#include <span>
#include <string_view>

namespace zorvik {

enum class BodyPart { Head = 0, Chest = 1, Stomach = 2, Limbs = 3 };

// "Head", "Chest", "Stomach" or "Limbs".
std::string_view bodyPartName(BodyPart part);

// The body parts a body option stands for ("HEAD" ... "C_S_AVG"); empty for any other text.
std::span<const BodyPart> bodyOptionParts(std::string_view bodyOption);

} // namespace zorvik
