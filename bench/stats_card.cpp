// Full stat cards (every stat line, the notes and the four damage tables for every band and the
// eight body options) for every weapon of the large content fixture.
//
//   bench_stats_card                 Google Benchmark run
//   bench_stats_card --cards=N       builds the first N cards once (N=-1: all) and exits; run it
//                                    under callgrind with N=0 and N=-1 and divide the difference
//                                    of the instruction counts by the number of cards.

#include "bench/stats_fixture.h"
#include "stats/StatCard.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using zorvik::bench::CardInput;
using zorvik::bench::statsFixture;

size_t buildCards(const std::vector<CardInput>& cards, size_t count) {
    static const zorvik::StatCardSelection everything = zorvik::StatCardSelection::Everything();
    size_t cells = 0;
    for (size_t i = 0; i < count && i < cards.size(); ++i) {
        auto card = zorvik::StatCard::Build(*cards[i].weapon, cards[i].context, everything);
        if (card) {
            for (const auto& table : card.value().tables) {
                for (const auto& row : table.rows) {
                    cells += row.cells.size();
                }
            }
            benchmark::DoNotOptimize(card.value().statLines.data());
        }
    }
    return cells;
}

void BM_StatCardEveryWeapon(benchmark::State& state) {
    const auto& fixture = statsFixture();
    if (fixture.cards.empty()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    size_t cells = 0;
    for (auto _ : state) {
        cells = buildCards(fixture.cards, fixture.cards.size());
    }
    state.counters["cards"] = static_cast<double>(fixture.cards.size());
    state.counters["cells_per_pass"] = static_cast<double>(cells);
    // Seconds per card (printed with an SI prefix, "u" for microseconds).
    state.counters["time_per_card"] = benchmark::Counter(
        static_cast<double>(fixture.cards.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(fixture.cards.size()));
}
BENCHMARK(BM_StatCardEveryWeapon)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cards=", 8) == 0) {
            const auto& fixture = statsFixture();
            long n = std::strtol(argv[i] + 8, nullptr, 10);
            size_t count = n < 0 ? fixture.cards.size() : static_cast<size_t>(n);
            size_t cells = buildCards(fixture.cards, count);
            std::printf("%zu cards of %zu built, %zu cells\n",
                        std::min(count, fixture.cards.size()), fixture.cards.size(), cells);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
