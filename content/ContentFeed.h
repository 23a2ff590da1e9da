#pragma once

#include "content/FieldTable.h"
#include "content/LocalData.h"
#include "content/Version.h"
#include "engine/platform/Result.h"
#include "engine/storage/Storage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Reads the JSON documents of the content server into records.
//
// A key fills the field of the same name (case-sensitive); keys that name no field are skipped;
// an absent key leaves empty text or an empty list. A number, boolean or null where a text
// belongs, an object where a list belongs (or the reverse), a document that is truncated, not
// JSON, followed by anything but white space, or larger than the size limit, is a failure with a
// message naming the place. The version and content documents must also have their required
// top-level keys (Version::kRequiredKeys, LocalData::kRequiredKeys): a document without them
// is a failure too, never an empty set or an empty version. Equal long texts
// of one document share their storage.
//
// A document may hold at most kMaxRecords records (all lists, nested ones included): an empty
// record costs three bytes of JSON and a few hundred bytes in memory, so without a bound a
// compressed body of a few hundred kilobytes could ask for gigabytes.
//
// The parser reads a few bytes past the end of the document. The overloads taking a
// std::string& read the document where it is, first growing the string's capacity (never its
// contents) when it has less than that to spare; the std::string_view overloads copy it.
class ContentFeed {
public:
    // Documents larger than this are refused unread.
    static constexpr std::size_t kMaxDocumentSize = 256u * 1024u * 1024u;
    // Records a document may hold: about ten times what a content document of 50 MB holds
    // (about 1.2 KB of JSON per attachment). At most about 200 MB of records.
    static constexpr std::size_t kMaxRecords = 500'000;
    // The UTF-8 byte order mark: a document may start with it, and every reader skips it.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // The version document: {"VersionNumber": "...", "PublishDate": "..."}.
    static zv::Result<Version> parseVersion(std::string_view json,
                                            std::size_t maxSize = kMaxDocumentSize);
    static zv::Result<Version> parseVersion(std::string& json,
                                            std::size_t maxSize = kMaxDocumentSize);
    // The content document: an object with the fields of LocalData.
    static zv::Result<LocalData> parseContent(std::string_view json,
                                              std::size_t maxSize = kMaxDocumentSize);
    static zv::Result<LocalData> parseContent(std::string& json,
                                              std::size_t maxSize = kMaxDocumentSize);
    // The same, read where it lies, giving the document's memory back to the system as the
    // reader passes it (the peak of parsing a large download stays near the records it makes):
    // `json` is empty afterwards, whatever the outcome. A document of the usual shape (see
    // DocumentSplit) is indexed a piece at a time, so that the parser's index of tokens is as
    // large as its largest list item instead of the whole document; the records and messages
    // are those of parseContent either way.
    static zv::Result<LocalData> consumeContent(std::string&& json,
                                                std::size_t maxSize = kMaxDocumentSize);
    // The file at `path` read whole, with the room the parser reads past the end kept after it,
    // so that the std::string& overloads parse it where it lies; a message when it cannot be
    // read, is not a regular file (a device, a pipe, a folder) or is larger than `maxSize`.
    static zv::Result<std::string> readDocument(const std::string& path,
                                                std::size_t maxSize = zv::Storage::kMaxFileSize);
    // A bare JSON array of records (Weapon, Attachment, DamageStat, Camo, Guide, Menus,
    // MapGuides, Trackers, Version).
    template <FieldRecord R>
    static zv::Result<std::vector<R>> parseArray(std::string_view json,
                                                 std::size_t maxSize = kMaxDocumentSize);
    // An object of record type R, read in place (the wrappers of JsonHelper: JsonArray of each
    // record type parseArray takes; the saved-data document and its head).
    template <FieldRecord R>
    static zv::Result<R> parseRecord(std::string& json, std::size_t maxSize = kMaxDocumentSize);
};

} // namespace zorvik
