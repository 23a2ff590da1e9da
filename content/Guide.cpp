/*
 * Builds the table that ties each Guide key to its member, and strips the small-text tag from
 * notes.
 */
#include "content/Guide.h"

namespace zorvik {

const Guide::Table& Guide::fieldTable() {
#define ZV_FIELD(name) {#name, &Guide::name},
    static const Table table{ZV_GUIDE_FIELDS(ZV_FIELD)};
#undef ZV_FIELD
    return table;
}

std::string removeSmallTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(kSmallTextTag, pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, hit - pos));
        // Output is not scanned again, so a tag formed by joining the text around a removed one
        // stays.
        pos = hit + kSmallTextTag.size();
    }
}

} // namespace zorvik
