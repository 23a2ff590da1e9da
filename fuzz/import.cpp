// The import reader: a saved-data document as `zorvik import` and the settings screen's IMPORT
// read it, and the merge of what it accepts.
#include "content/SavedDataTransfer.h"
#include "fuzz/FuzzSupport.h"
#include "tests/content/RecordFiller.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A document that differs only in what JSON cannot hold reads back the same.
zorvik::SavedData asWritten(zorvik::SavedData data) {
    for (auto& chart : data.statCharts) {
        if (!std::isfinite(chart.range)) {
            chart.range = -1.0f;
        }
    }
    return data;
}

template <class T, class Id>
bool unique(const std::vector<T>& list, Id id) {
    std::set<std::string> seen;
    for (const T& item : list) {
        if (!seen.insert(id(item)).second) {
            return false;
        }
    }
    return true;
}

} // namespace

// ZV_FUZZ_WRITE_SEEDS=DIR writes seed documents to DIR from records filled through their field
// tables, then fuzzing goes on as usual.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("ZV_FUZZ_WRITE_SEEDS");
    if (dir == nullptr) {
        return 0;
    }
    using namespace zorvik;
    std::vector<std::pair<std::string, SavedData>> sets;
    sets.emplace_back("empty", SavedData{});
    for (std::size_t n : {1, 2}) {
        SavedData filled;
        zorvik::test::RecordFiller(n).fill(filled);
        sets.emplace_back("filled-" + std::to_string(n), std::move(filled));
    }
    for (const auto& [name, set] : sets) {
        std::ofstream(std::string(dir) + "/" + name + ".json", std::ios::binary)
            << SavedDataTransfer::write(set).value();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvik;
    zv::fuzz::quietLog();
    auto read = SavedDataTransfer::read(zv::fuzz::text(data, size));
    if (!read) {
        zv::fuzz::check(!read.error().empty(), "a refusal says why");
        return 0;
    }
    const SavedData& imported = read.value();
    zv::fuzz::check(
        unique(imported.Loadouts, [](const Loadout& l) { return l.LoadoutID.str(); }) &&
            unique(imported.statCharts, [](const StatChart& c) { return c.ID.str(); }) &&
            unique(imported.savedCamos, [](const SavedCamo& c) { return c.ID.str(); }),
        "an accepted document has no duplicate IDs");

    // What reads writes and reads back to the same records; writing is deterministic.
    auto written = SavedDataTransfer::write(imported);
    zv::fuzz::check(written.ok(), "accepted saved data writes");
    auto reread = SavedDataTransfer::read(std::string_view(written.value()));
    zv::fuzz::check(reread.ok(), "a written document reads");
    zv::fuzz::check(reread.value() == asWritten(imported), "the records survive a write and read");
    zv::fuzz::check(SavedDataTransfer::write(reread.value()).value() == written.value(),
                    "writing is deterministic");

    // Into nothing everything is added as it is; the same import again changes nothing.
    SavedData local;
    auto first = SavedDataTransfer::merge(local, imported);
    zv::fuzz::check(first.ok(), "an accepted document merges into empty saved data");
    zv::fuzz::check(local == imported, "an import into nothing adds every record as it is");
    zv::fuzz::check(first.value().added.total() == imported.Loadouts.size() +
                                                       imported.statCharts.size() +
                                                       imported.savedCamos.size(),
                    "an import into nothing adds every record");
    const SavedData once = local;
    auto second = SavedDataTransfer::merge(local, imported);
    zv::fuzz::check(second.ok() && !second.value().changed() && local == once,
                    "the same import twice changes nothing the second time");
    return 0;
}
