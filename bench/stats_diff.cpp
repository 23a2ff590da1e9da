// What changed between two content versions of the large fixture: the fixture and a copy in
// which every twentieth weapon of each game (5 %) changed its fire rate, the chest damage of its
// first band and one attachment factor. Time of the diff of all three games, and its memory:
// the heap the diff takes at its peak beside the heap one loaded set takes.
// Fixture: $ZV_FIXTURES (or <build>/fixtures)/content-50mb.json, written by zv_fixture_gen.

#include "bench/stats_fixture.h"
#include "content/ContentCache.h"
#include "stats/ContentDiff.h"
#include "stats/ZVFormat.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Live and peak heap bytes of the whole program (every operator new and delete).
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void counted(void* p) {
    if (p != nullptr) {
        const long long now = g_live += static_cast<long long>(malloc_usable_size(p));
        long long peak = g_peak.load();
        while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
        }
    }
}

} // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    counted(p);
    return p;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size == 0 ? 1 : size);
    counted(p);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    if (p != nullptr) {
        g_live -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using zorvik::ContentDiff;
using zorvik::LocalData;

// The fixture's update: every twentieth weapon of each game changed.
LocalData changedCopy(const LocalData& original) {
    LocalData copy = original;
    copy.version.VersionNumber = "next";
    for (auto* list : {&copy.MW_Weapons, &copy.CW_Weapons, &copy.WZ_Weapons}) {
        for (std::size_t i = 0; i < list->size(); i += 20) {
            zorvik::Weapon& weapon = (*list)[i];
            weapon.RPM =
                std::to_string(static_cast<int>(zorvik::ZVFormat::GetFloat(weapon.RPM)) + 25);
            if (!weapon.DamageStats.empty()) {
                weapon.DamageStats[0].DamageChest = "17.5";
            }
            if (!weapon.Attachments.empty()) {
                weapon.Attachments[0].ADSSpeed = "1.07";
            }
        }
    }
    return copy;
}

struct DiffFixture {
    LocalData older;
    LocalData newer;
    // Heap bytes one loaded set takes.
    long long setBytes = 0;
    std::size_t weapons = 0;
};

const DiffFixture& diffFixture() {
    static const DiffFixture fixture = [] {
        DiffFixture f;
        const std::string path = zorvik::bench::fixturePath();
        if (path.empty()) {
            return f;
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        const std::string bytes = read.str();
        // The set's heap: what parsing leaves allocated besides the document's bytes.
        const long long before = g_live.load();
        auto parsed = zorvik::ContentFeed::parseContent(bytes);
        if (!parsed) {
            return f;
        }
        f.older = std::move(parsed).value();
        f.setBytes = g_live.load() - before;
        f.newer = changedCopy(f.older);
        f.weapons =
            f.older.MW_Weapons.size() + f.older.CW_Weapons.size() + f.older.WZ_Weapons.size();
        return f;
    }();
    return fixture;
}

std::size_t diffAll(const DiffFixture& f) {
    std::size_t changed = 0;
    for (const char* game : {"MW", "CW", "WZ"}) {
        ContentDiff diff = ContentDiff::Compute(f.older, f.newer, game);
        changed += diff.changed.size();
        benchmark::DoNotOptimize(diff.changed.data());
    }
    return changed;
}

void BM_DiffOfTwoSets(benchmark::State& state) {
    const DiffFixture& f = diffFixture();
    if (f.weapons == 0) {
        state.SkipWithError("no content fixture (run zv_fixture_gen DIR and set ZV_FIXTURES)");
        return;
    }
    std::size_t changed = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long base = g_live.load();
        g_peak = base;
        changed = diffAll(f);
        peak = std::max(peak, g_peak.load() - base);
    }
    state.counters["weapons"] = static_cast<double>(f.weapons);
    state.counters["changed"] = static_cast<double>(changed);
    state.counters["set MB"] = static_cast<double>(f.setBytes) / 1e6;
    state.counters["diff peak MB"] = static_cast<double>(peak) / 1e6;
    // Both sets and the diff's peak, in sets: the goal is under 2 plus the diff's share.
    state.counters["diff peak / set"] = static_cast<double>(peak) / static_cast<double>(f.setBytes);
}
BENCHMARK(BM_DiffOfTwoSets)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// What the WHAT CHANGED screen does on entry: the previous version read from its cache file's
// bytes, then the diff of one game against the set on display.
void BM_PreviousFromCacheThenDiff(benchmark::State& state) {
    const DiffFixture& f = diffFixture();
    if (f.weapons == 0) {
        state.SkipWithError("no content fixture (run zv_fixture_gen DIR and set ZV_FIXTURES)");
        return;
    }
    const std::string file = zorvik::ContentCache::encode(f.older);
    long long peak = 0;
    for (auto _ : state) {
        const long long base = g_live.load();
        g_peak = base;
        auto previous = zorvik::ContentCache::decode(file);
        ContentDiff diff = ContentDiff::Compute(previous.value(), f.newer, "MW");
        benchmark::DoNotOptimize(diff.changed.data());
        peak = std::max(peak, g_peak.load() - base);
    }
    state.counters["cache MB"] = static_cast<double>(file.size()) / 1e6;
    state.counters["peak MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak / set"] = static_cast<double>(peak) / static_cast<double>(f.setBytes);
}
BENCHMARK(BM_PreviousFromCacheThenDiff)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
