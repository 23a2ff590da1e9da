#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Lists kept in one text: the preference store's stat lists ("a,b,c") and a camo's step numbers
// ("10|25|50").
class TextList {
public:
    // The pieces of `text` between the separators, in order and untrimmed; empty pieces stay, so
    // the empty text gives one empty piece and "a," gives "a" and "".
    static std::vector<std::string> Split(std::string_view text, char separator);
};

} // namespace zorvik
