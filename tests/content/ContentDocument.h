#pragma once

#include "content/LocalData.h"

#include <string>
#include <string_view>

namespace zorvik::test {

// A content document the app accepts from the members of a JSON object (`members` without the
// braces, e.g. R"("Guides":[{"ID":"1"}])"): every required list that `members` does not name is
// added as an empty list.
inline std::string contentDocument(std::string_view members) {
    std::string document = "{" + std::string(members);
    for (std::string_view key : LocalData::kRequiredKeys) {
        if (members.find("\"" + std::string(key) + "\"") == std::string_view::npos) {
            if (document.size() > 1) {
                document += ",";
            }
            document += "\"" + std::string(key) + "\":[]";
        }
    }
    return document + "}";
}

} // namespace zorvik::test
