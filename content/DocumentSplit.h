#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvik {

// The top level of a large JSON object, cut into pieces that are each a whole JSON value of
// their own: the value of each member, and, for a member whose value is a list of objects, each
// of those objects. A reader that indexes one piece at a time needs an index only as large as the
// largest piece, where indexing the whole document needs one as large as the document.
//
// The scan follows strings as a JSON parser does (a quote after an odd run of backslashes is
// part of the string) and counts brackets outside them. It accepts only the plain shape such a
// document has, and refuses (nullopt) everything else, so that a reader can then fall back to
// reading the document whole and say what is wrong with it exactly as it always does:
//   - white space, then one object, then white space only;
//   - keys of printable ASCII without escapes;
//   - every member value an object or a list (no text, number or literal at the top level),
//     its closing bracket matching its opening one;
//   - in a list, only objects, separated by single commas, each closed by a brace;
//   - no string left open, no bracket left unclosed, at most `maxPieces` members and list
//     objects in all (what the pieces' places take is bounded).
// What lies inside the pieces is not checked here (a piece may still be malformed, have mismatched
// brackets inside or hold invalid UTF-8): that is the reader's.
class DocumentSplit {
public:
    // A range of the document, as offsets from its start.
    struct Piece {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::size_t size() const { return end - begin; }
    };
    struct Member {
        std::string_view key; // the bytes between the quotes, in the document
        Piece value;          // from its opening bracket to its closing one
        bool list = false; // the value is a list; its objects are elements()[first, first + count)
        std::uint32_t firstElement = 0;
        std::uint32_t elementCount = 0;
    };

    // Scans the `size` bytes at `data`, which must have 64 readable bytes after them (the
    // parser's padding). Documents of 4 GB or more are refused.
    static std::optional<DocumentSplit> scan(const char* data, std::size_t size,
                                             std::size_t maxPieces);

    const std::vector<Member>& members() const { return m_members; }
    const std::vector<Piece>& elements() const { return m_elements; }

private:
    std::vector<Member> m_members;
    std::vector<Piece> m_elements;
};

} // namespace zorvik
