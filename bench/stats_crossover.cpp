// The crossover of ten weapons and the stat card's expected row, on the large content fixture.
//
//   bench_stats_crossover            Google Benchmark run

#include "bench/stats_fixture.h"
#include "stats/Crossover.h"
#include "stats/ExpectedTTK.h"
#include "stats/LoadedWeapon.h"
#include "stats/StatCard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using zorvik::bench::CardInput;
using zorvik::bench::statsFixture;

// Every stat card of the fixture with the expected row of a 25 % head share (beside the
// bench_stats_card run without it: the difference is the row's cost).
void BM_StatCardWithExpectedRow(benchmark::State& state) {
    const auto& fixture = statsFixture();
    if (fixture.cards.empty()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    zorvik::StatCardSelection selection = zorvik::StatCardSelection::Everything();
    selection.expected = zorvik::HeadshotShare{25, "CHEST"};
    for (auto _ : state) {
        for (const CardInput& card : fixture.cards) {
            auto built = zorvik::StatCard::Build(*card.weapon, card.context, selection);
            benchmark::DoNotOptimize(built);
        }
    }
    state.counters["time_per_card"] = benchmark::Counter(
        static_cast<double>(fixture.cards.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StatCardWithExpectedRow)->Unit(benchmark::kMillisecond);

// Crossovers of ten weapons of one game at a time, their bands evaluated first (what the graph's
// strip and `zorvik crossover` do for ten picks).
void BM_CrossoverOfTenWeapons(benchmark::State& state) {
    const auto& fixture = statsFixture();
    if (fixture.cards.size() < 10) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    std::size_t groups = 0;
    std::size_t intervals = 0;
    for (auto _ : state) {
        groups = 0;
        for (std::size_t first = 0; first + 10 <= fixture.cards.size(); first += 10) {
            std::vector<zorvik::LoadedWeapon> weapons;
            weapons.reserve(10);
            for (std::size_t i = first; i < first + 10; ++i) {
                const CardInput& card = fixture.cards[i];
                zorvik::LoadedWeapon& loaded =
                    weapons.emplace_back(*card.weapon, card.context.currentLoadout);
                (void)loaded.GetCalculatedDamageStats(card.context);
            }
            auto result = zorvik::Crossover::Compute(weapons, "CHEST");
            intervals += result.size();
            benchmark::DoNotOptimize(result.data());
            ++groups;
        }
    }
    state.counters["time_per_crossover"] = benchmark::Counter(
        static_cast<double>(groups),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(intervals);
}
BENCHMARK(BM_CrossoverOfTenWeapons)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
