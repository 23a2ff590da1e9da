// Reading the content document into records and writing/reloading the content cache, each in
// MB/s beside the baselines of the same bytes: reading the file, and simdjson On-Demand touching
// every string. Fixtures: $ZV_FIXTURES (or <build>/fixtures)/content-10mb.json and
// content-50mb.json, written by zv_fixture_gen (content-200mb.json too, when there).

#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataFile.h"
#include "content/DocumentSplit.h"
#include "content/OnDemandKernel.h"
#include "engine/platform/LargePages.h"
#include "engine/storage/Storage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/mman.h>
#include <type_traits>
#include <unistd.h>
#include <unordered_set>

namespace {

using zorvik::LocalData;
using zorvik::OnDemandKernel;

std::filesystem::path fixtureDir() {
    const char* env = std::getenv("ZV_FIXTURES");
    return env ? std::filesystem::path(env) : std::filesystem::path(ZV_BINARY_DIR) / "fixtures";
}

// The fixture's bytes, with spare capacity for the parser's padding.
const std::string& fixture(const std::string& name) {
    static std::map<std::string, std::string> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        auto bytes = zorvik::DataFile::readFile((fixtureDir() / name).string());
        if (!bytes) {
            std::fprintf(stderr, "missing fixture %s (run zv_fixture_gen DIR)\n", name.c_str());
            std::exit(1);
        }
        std::string s = std::move(bytes).value();
        s.reserve(s.size() + simdjson::SIMDJSON_PADDING);
        it = loaded.emplace(name, std::move(s)).first;
    }
    return it->second;
}

// The touch pass once per On-Demand front end, run on the same one as the content reader.
namespace builtin_kernel {
namespace ondemand = simdjson::ondemand;
#include "TouchPass.inl"
} // namespace builtin_kernel

#if ZV_ONDEMAND_HASWELL
SIMDJSON_TARGET_HASWELL
namespace haswell_kernel {
namespace ondemand = simdjson::haswell::ondemand;
#include "TouchPass.inl"
} // namespace haswell_kernel
SIMDJSON_UNTARGET_HASWELL
#endif

std::size_t touchDocument(simdjson::padded_string_view json) {
#if ZV_ONDEMAND_HASWELL
    if (OnDemandKernel::best() == OnDemandKernel::Kind::Haswell) {
        return haswell_kernel::touchDocument(json);
    }
#endif
    return builtin_kernel::touchDocument(json);
}

void setThroughput(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// --- baselines ---

void BM_ReadJsonFile(benchmark::State& state, const std::string& name) {
    const std::string path = (fixtureDir() / name).string();
    for (auto _ : state) {
        auto bytes = zorvik::DataFile::readFile(path);
        benchmark::DoNotOptimize(bytes.value().data());
    }
    setThroughput(state, fixture(name).size());
}

// simdjson On-Demand over the same bytes, touching (unescaping) every string value; a fresh
// parser each time, as the app parses once per download.
void BM_SimdjsonOnDemandTouch(benchmark::State& state, const std::string& name) {
    const std::string& json = fixture(name);
    simdjson::padded_string_view padded(json.data(), json.size(), json.capacity());
    for (auto _ : state) {
        benchmark::DoNotOptimize(touchDocument(padded));
    }
    setThroughput(state, json.size());
    state.SetLabel(OnDemandKernel::name(OnDemandKernel::best()));
}

// --- ours ---

void BM_ParseAndMap(benchmark::State& state, const std::string& name) {
    std::string json = fixture(name); // a copy with spare capacity: read in place
    json.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    for (auto _ : state) {
        auto data = zorvik::ContentFeed::parseContent(json);
        if (!data) {
            state.SkipWithError(data.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(data.value().MW_Weapons.data());
    }
    setThroughput(state, json.size());
    state.SetLabel(OnDemandKernel::name(OnDemandKernel::best()));
}

// As the sync parses a download: the body in a fresh buffer like the HTTP client's (sized up
// front, large pages), consumed as it is read (a piece at a time). Filling the buffer is not
// timed; the records are checked once against those of ParseAndMap.
void BM_ConsumeContent(benchmark::State& state, const std::string& name) {
    const std::string& json = fixture(name);
    {
        std::string whole = json;
        auto expected = zorvik::ContentFeed::parseContent(whole);
        auto consumed = zorvik::ContentFeed::consumeContent(std::string(json));
        if (!expected || !consumed || !(consumed.value() == expected.value())) {
            state.SkipWithError("consumed, the document gives other records");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string body;
        body.reserve(json.size() + simdjson::SIMDJSON_PADDING);
        zv::LargePages::advise(body.data(), body.capacity());
        body.append(json);
        state.ResumeTiming();
        auto data = zorvik::ContentFeed::consumeContent(std::move(body));
        if (!data) {
            state.SkipWithError(data.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(data.value().MW_Weapons.data());
    }
    setThroughput(state, json.size());
    state.SetLabel(OnDemandKernel::name(OnDemandKernel::best()));
}

// The scan that cuts the sync's download into pieces (the first step of ConsumeContent).
void BM_SplitScan(benchmark::State& state, const std::string& name) {
    const std::string& json = fixture(name);
    std::size_t pieces = 0;
    for (auto _ : state) {
        auto split =
            zorvik::DocumentSplit::scan(json.data(), json.size(), zorvik::ContentFeed::kMaxRecords);
        if (!split) {
            state.SkipWithError("the fixture is not split");
            return;
        }
        pieces = split->members().size() + split->elements().size();
        benchmark::DoNotOptimize(split->elements().data());
    }
    setThroughput(state, json.size());
    state.counters["pieces"] = static_cast<double>(pieces);
    state.SetLabel(OnDemandKernel::name(OnDemandKernel::best()));
}

// The same from a string_view (the document is copied into a padded buffer first).
void BM_ParseAndMapCopying(benchmark::State& state, const std::string& name) {
    std::string_view json = fixture(name);
    for (auto _ : state) {
        auto data = zorvik::ContentFeed::parseContent(json);
        benchmark::DoNotOptimize(data.value().MW_Weapons.data());
    }
    setThroughput(state, json.size());
}

struct CacheFolder {
    std::filesystem::path path;
    CacheFolder()
        : path(std::filesystem::temp_directory_path() /
               ("zv-bench-cache-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~CacheFolder() { std::filesystem::remove_all(path); }
};

LocalData parsedFixture(const std::string& name) {
    return zorvik::ContentFeed::parseContent(std::string_view(fixture(name))).value();
}

void BM_CacheWrite(benchmark::State& state, const std::string& name) {
    LocalData data = parsedFixture(name);
    CacheFolder folder;
    zv::Storage storage(folder.path);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = zorvik::ContentCache::encode(data);
        size = bytes.size();
        if (!storage.replace(zorvik::ContentCache::kFileName, bytes)) {
            state.SkipWithError("cannot write the cache");
            return;
        }
    }
    setThroughput(state, size);
    state.counters["cache/JSON"] = static_cast<double>(size) / fixture(name).size();
}

void BM_CacheReadFile(benchmark::State& state, const std::string& name) {
    CacheFolder folder;
    zv::Storage storage(folder.path);
    (void)zorvik::ContentCache::save(storage, parsedFixture(name));
    const std::string path = storage.pathOf(zorvik::ContentCache::kFileName).string();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = zorvik::DataFile::readFile(path);
        size = bytes.value().size();
        benchmark::DoNotOptimize(bytes.value().data());
    }
    setThroughput(state, size);
}

// Reading the cache file into fresh pages, a new mapping each time as a new process has them:
// the reference of the reload in process, whose records and arena take fresh pages too.
void BM_CacheReadFileFresh(benchmark::State& state, const std::string& name) {
    CacheFolder folder;
    zv::Storage storage(folder.path);
    (void)zorvik::ContentCache::save(storage, parsedFixture(name));
    const std::string path = storage.pathOf(zorvik::ContentCache::kFileName).string();
    const std::size_t size = std::filesystem::file_size(path);
    for (auto _ : state) {
        void* pages =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, static_cast<char*>(pages) + got, size - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(pages);
        ::munmap(pages, size);
        if (got != size) {
            state.SkipWithError("the cache file could not be read");
            break;
        }
    }
    setThroughput(state, size);
}

// Loading the cache as the app does at start; the content set is freed outside the timing
// (BM_CacheReloadAndFree includes it).
void BM_CacheReload(benchmark::State& state, const std::string& name) {
    CacheFolder folder;
    zv::Storage storage(folder.path);
    LocalData original = parsedFixture(name);
    (void)zorvik::ContentCache::save(storage, original);
    std::size_t size = std::filesystem::file_size(storage.pathOf(zorvik::ContentCache::kFileName));
    for (auto _ : state) {
        LocalData data = zorvik::ContentCache::load(storage);
        benchmark::DoNotOptimize(data.MW_Weapons.data());
        state.PauseTiming();
        data = LocalData{};
        state.ResumeTiming();
    }
    setThroughput(state, size);
    if (!(zorvik::ContentCache::load(storage) == original)) {
        state.SkipWithError("the reloaded content differs");
    }
}

void BM_CacheReloadAndFree(benchmark::State& state, const std::string& name) {
    CacheFolder folder;
    zv::Storage storage(folder.path);
    (void)zorvik::ContentCache::save(storage, parsedFixture(name));
    std::size_t size = std::filesystem::file_size(storage.pathOf(zorvik::ContentCache::kFileName));
    for (auto _ : state) {
        LocalData data = zorvik::ContentCache::load(storage);
        benchmark::DoNotOptimize(data.MW_Weapons.data());
    }
    setThroughput(state, size);
}

// --- memory of the content set ---

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

struct MemoryCount {
    std::size_t bytes = 0;
    std::unordered_set<const char*> blocks;

    template <class T>
    void value(const T& v) {
        if constexpr (std::is_same_v<T, zorvik::Text>) {
            if (v.isShared() && blocks.insert(v.data()).second) {
                bytes += (8 + v.size() + 1 + 15) / 16 * 16 + 8; // block, rounded as malloc does
            }
        } else if constexpr (IsVector<T>::value) {
            bytes += v.capacity() * sizeof(typename T::value_type);
            for (const auto& item : v) {
                value(item);
            }
        } else if constexpr (zorvik::FieldRecord<T>) {
            for (const auto& field : T::fieldTable().fields()) {
                std::visit([&](auto member) { value(v.*member); }, field.member);
            }
        }
    }
};

void BM_ContentSetMemory(benchmark::State& state, const std::string& name) {
    LocalData data = parsedFixture(name);
    MemoryCount count;
    count.bytes = sizeof(LocalData);
    count.value(data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.bytes);
    }
    state.counters["content MB"] = static_cast<double>(count.bytes) / 1e6;
    state.counters["JSON MB"] = static_cast<double>(fixture(name).size()) / 1e6;
    state.counters["content/JSON"] = static_cast<double>(count.bytes) / fixture(name).size();
}

void registerAll() {
    for (const char* name : {"content-10mb.json", "content-50mb.json", "content-200mb.json"}) {
        const std::string n = name;
        const std::string tag = n.substr(8, n.size() - 13); // "10mb", "50mb", "200mb"
        // The largest is written only when asked for (zv_fixture_gen DIR --large).
        if (tag == "200mb" && !std::filesystem::exists(fixtureDir() / n)) {
            continue;
        }
        auto add = [&](const char* what, void (*fn)(benchmark::State&, const std::string&)) {
            benchmark::RegisterBenchmark((std::string(what) + "/" + tag).c_str(), fn, n)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
        };
        add("ReadJsonFile", BM_ReadJsonFile);
        add("SimdjsonOnDemandTouch", BM_SimdjsonOnDemandTouch);
        add("ParseAndMap", BM_ParseAndMap);
        add("ConsumeContent", BM_ConsumeContent);
        add("SplitScan", BM_SplitScan);
        add("ParseAndMapCopying", BM_ParseAndMapCopying);
        add("CacheWrite", BM_CacheWrite);
        add("CacheReadFile", BM_CacheReadFile);
        add("CacheReadFileFresh", BM_CacheReadFileFresh);
        add("CacheReload", BM_CacheReload);
        add("CacheReloadAndFree", BM_CacheReloadAndFree);
        add("ContentSetMemory", BM_ContentSetMemory);
    }
}

// --touch=FILE: the whole-process reference of bench/card_process.sh: read FILE into a padded
// buffer and touch every string with simdjson On-Demand, then exit.
int touchProcess(const char* path) {
    simdjson::padded_string json;
    if (simdjson::padded_string::load(path).get(json)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::printf("%zu string bytes\n", touchDocument(json));
    return 0;
}

// --cache-of=JSON --to=FOLDER writes the content cache of JSON into FOLDER; --read=FILE reads
// FILE with one sized read; --reload=FOLDER loads the content cache of FOLDER as the app does at
// start: the fresh-process pair of bench/cache_process.sh. Each prints a count so that nothing
// is left out.
int cacheOf(const char* json, const char* folder) {
    auto bytes = zorvik::DataFile::readFile(json);
    auto data = bytes ? zorvik::ContentFeed::parseContent(std::string_view(bytes.value()))
                      : zv::Failure{bytes.error()};
    if (!data || !zorvik::ContentCache::save(zv::Storage(folder), data.value())) {
        std::fprintf(stderr, "cannot write the cache of %s into %s\n", json, folder);
        return 1;
    }
    return 0;
}

int readProcess(const char* path) {
    auto bytes = zorvik::DataFile::readFile(path);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", bytes.error().c_str());
        return 1;
    }
    std::printf("%zu bytes\n", bytes.value().size());
    return 0;
}

int reloadProcess(const char* folder) {
    const LocalData data = zorvik::ContentCache::load(zv::Storage(folder));
    std::printf("%zu weapons\n",
                data.MW_Weapons.size() + data.CW_Weapons.size() + data.WZ_Weapons.size());
    std::fflush(stdout);
    std::_Exit(0); // only the load is measured: the content set is not freed piece by piece
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--touch=", 8) == 0) {
            return touchProcess(argv[i] + 8);
        }
        if (std::strncmp(argv[i], "--read=", 7) == 0) {
            return readProcess(argv[i] + 7);
        }
        if (std::strncmp(argv[i], "--reload=", 9) == 0) {
            return reloadProcess(argv[i] + 9);
        }
        if (std::strncmp(argv[i], "--cache-of=", 11) == 0 && i + 1 < argc &&
            std::strncmp(argv[i + 1], "--to=", 5) == 0) {
            return cacheOf(argv[i] + 11, argv[i + 1] + 5);
        }
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
