// The content cache file (zorvik_appdata.data). With the first byte even the rest is the payload,
// framed here with a valid header so that the record reader is reached; odd, the rest is the whole
// file (header checks).
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataFile.h"
#include "fuzz/DataFileFuzz.h"
#include "tests/content/RecordFiller.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// ZV_FUZZ_WRITE_SEEDS=DIR writes seed files to DIR from the content excerpt of the content
// corpus and from records filled through their field tables, then fuzzing goes on as usual.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("ZV_FUZZ_WRITE_SEEDS");
    if (dir == nullptr) {
        return 0;
    }
    using namespace zorvik;
    std::vector<std::pair<std::string, LocalData>> sets;
    sets.emplace_back("empty", LocalData{});
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/fuzz/corpus/content/demo-excerpt.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto demo = ContentFeed::parseContent(json)) {
        sets.emplace_back("demo-excerpt", std::move(demo).value());
    }
    LocalData filled;
    zorvik::test::RecordFiller(1).fill(filled);
    sets.emplace_back("filled", std::move(filled));
    for (const auto& [name, set] : sets) {
        const std::string file = ContentCache::encode(set);
        zv::fuzz::writeDataFileSeeds(dir, name, file);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvik;
    zv::fuzz::quietLog();
    const auto input = zv::fuzz::dataFileInput(data, size, ContentCache::fileKind());
    if (!input) {
        return 0;
    }
    const std::string& file = *input;
    auto decoded = ContentCache::decode(file);
    if (!decoded) {
        zv::fuzz::check(!decoded.error().empty(), "a refusal says why");
        return 0;
    }
    // What was read writes and reads back to the same records.
    const std::string again = ContentCache::encode(decoded.value());
    auto reread = ContentCache::decode(again);
    zv::fuzz::check(reread.ok(), "a written cache reads back");
    zv::fuzz::check(reread.value() == decoded.value(), "the records survive a write and read");
    return 0;
}
