#pragma once

#include "content/SavedData.h"
#include "engine/platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Moving saved data to another device: the saved-data document (a versioned JSON document of
// the three lists, docs/saved-data-format.md), and the merge of an imported one into the saved
// data of this device.
//
// The merge never removes or reorders a local record (camo screens find their records again by
// position). Loadouts and stat charts are matched by their IDs: one only in the import is added
// at the end, one in both keeps the local record. Camo progress is matched the way the tracker
// finds it, by the camo's weapon name, game and mode (two devices give the same weapon's record
// different IDs): one only in the import is added; in both, each challenge keeps the further of
// the two steps on the local record's ladder, and the weapon stays tracked on the home screen
// when either record tracks it.
class SavedDataTransfer {
public:
    static constexpr std::string_view kFormat = "zorvik-saved-data";
    static constexpr std::int32_t kVersion = 1;
    // Documents larger than this are refused unread, and export refuses to write one. A
    // document of 64 MiB holds far more than a player makes (about 5,000 loadouts of eight
    // attachments and 10,000 camo records, docs/reliability.md).
    static constexpr std::size_t kMaxDocumentSize = std::size_t{64} * 1024 * 1024;
    // Bounds on the texts of an imported record: a loadout's or stat chart's name (the app's
    // name field takes 60 characters, at most 240 bytes), and every other text (IDs, tags, an
    // attachment's fields as the content had them). A document with a longer one is refused.
    static constexpr std::size_t kMaxNameBytes = 1000;
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    // The document the settings screen writes (EXPORT) and reads (IMPORT) in the data folder.
    static constexpr std::string_view kFileName = "zorvik-saved-data.json";

    // The document of `data`: the format and version, then each list with one record a line.
    // Texts that are not UTF-8 are written with U+FFFD in place of the bytes that are not; a
    // range that is no finite number is written as -1 (a chart opens at its default range
    // either way). A failure when the document would be larger than kMaxDocumentSize.
    static zv::Result<std::string> write(const SavedData& data);
    // The saved data of a document, or why it is refused: larger than kMaxDocumentSize, not JSON
    // or truncated, of another format, of a version newer than kVersion, of the wrong shape, or
    // holding two records of one ID (or two camo records of one weapon, game and mode). `json`
    // is read where it lies (its capacity may grow by the parser's padding).
    static zv::Result<SavedData> read(std::string& json);
    static zv::Result<SavedData> read(std::string_view json) {
        std::string copy(json);
        return read(copy);
    }
    // read() of the file at `path`: a regular file of at most kMaxDocumentSize bytes.
    static zv::Result<SavedData> readFile(const std::filesystem::path& path);
    // Writes the document of `data` to `path` (temporary file, flush, rename) and answers the
    // line that says what it holds: "exported 2 loadouts, 1 stat chart and 3 camo records to
    // PATH".
    static zv::Result<std::string> exportTo(const SavedData& data,
                                            const std::filesystem::path& path);

    // Records of each kind.
    struct Counts {
        std::size_t loadouts = 0;
        std::size_t statCharts = 0;
        std::size_t camos = 0;
        std::size_t total() const { return loadouts + statCharts + camos; }
    };
    // What a merge did: one line a record of the import, then the counts.
    struct Report {
        std::vector<std::string> lines;
        Counts added;
        Counts kept;
        Counts merged; // camo records only
        // Whether the local saved data changed (and has to be written).
        bool changed() const { return added.total() + merged.total() > 0; }
        // "added: 2 loadouts, 0 stat charts, 1 camo record", "kept: ...", "merged: ...".
        std::vector<std::string> summary() const;
    };
    // Merges `imported` into `local` (see above). A failure, with `local` untouched, when a
    // camo record of the import has the ID of a local record of another weapon, game or mode,
    // or when the merged saved data would make a document larger than kMaxDocumentSize (export
    // could not write it, nor the app read it back after an import of it).
    static zv::Result<Report> merge(SavedData& local, const SavedData& imported);

    // "2 loadouts, 1 stat chart and 3 camo records".
    static std::string describe(const SavedData& data);

private:
    static zv::Result<Report> mergeInto(SavedData& local, const SavedData& imported);
};

} // namespace zorvik
