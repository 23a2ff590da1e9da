// The saved-data file (saveddata.data). With the first byte even the rest is the payload, framed
// here with a valid header so that the record reader is reached; odd, the rest is the whole file.
#include "content/DataFile.h"
#include "content/SavedDataFile.h"
#include "fuzz/DataFileFuzz.h"
#include "tests/content/RecordFiller.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// ZV_FUZZ_WRITE_SEEDS=DIR writes seed files to DIR from records filled through their field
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
        const std::string file = SavedDataFile::encode(set);
        zv::fuzz::writeDataFileSeeds(dir, name, file);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvik;
    zv::fuzz::quietLog();
    const auto input = zv::fuzz::dataFileInput(
        data, size, DataFile::Kind{SavedDataFile::kMagic, SavedDataFile::kFormatVersion, 0});
    if (!input) {
        return 0;
    }
    const std::string& file = *input;
    auto decoded = SavedDataFile::decode(file);
    if (!decoded) {
        zv::fuzz::check(!decoded.error().empty(), "a refusal says why");
        return 0;
    }
    const std::string again = SavedDataFile::encode(decoded.value());
    auto reread = SavedDataFile::decode(again);
    zv::fuzz::check(reread.ok(), "written saved data reads back");
    zv::fuzz::check(reread.value() == decoded.value(), "the records survive a write and read");
    zv::fuzz::check(SavedDataFile::encode(reread.value()) == again, "writing is deterministic");
    return 0;
}
