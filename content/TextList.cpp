/*
 * Cuts a text into owned strings, one per separator plus one.
 */
#include "content/TextList.h"

namespace zorvik {

std::vector<std::string> TextList::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // For the last piece the count is huge, and substr limits it.
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace zorvik
