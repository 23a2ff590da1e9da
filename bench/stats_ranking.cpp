// A damage-stat ranking of every weapon of a game, as the stat-charts screen builds it: every
// weapon of the game's mode loaded with an empty loadout and its damage profiles evaluated, then
// ranked by time to kill (full average) at 25 m and listed with its texts. A non-damage ranking
// (fire rate) of the same weapons for comparison.

#include "bench/stats_fixture.h"
#include "content/DataAccess.h"
#include "screens/charts/StatChartRanking.h"
#include "stats/LoadedWeapon.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvik;

// The game of the fixture with the most weapons.
std::string largestGame(const LocalData& content) {
    size_t mw = content.MW_Weapons.size();
    size_t cw = content.CW_Weapons.size();
    size_t wz = content.WZ_Weapons.size();
    return mw >= cw && mw >= wz ? "MW" : cw >= wz ? "CW" : "WZ";
}

std::vector<LoadedWeapon> loadWeapons(const ContentScope& scope, const StatContext& context) {
    std::vector<LoadedWeapon> weapons;
    for (const Weapon* weapon : DataAccess::GetStatChartWeapons(scope)) {
        auto loadout = std::make_shared<Loadout>();
        loadout->WeaponTag = weapon->WeaponTag;
        LoadedWeapon loaded(*weapon, std::move(loadout));
        if (loaded.GetCalculatedDamageStats(context)) {
            weapons.push_back(std::move(loaded));
        }
    }
    return weapons;
}

void rankingBenchmark(benchmark::State& state, const char* stat, const char* bodyOption) {
    const auto& fixture = bench::statsFixture();
    if (fixture.cards.empty()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    std::string game = largestGame(fixture.content);
    StatContext context;
    context.codGame = game;
    context.gameModeCode = StatTool::DefaultModeCode(game);
    context.currentHealth = StatTool::DefaultHealth(game);
    ContentScope scope = ContentScope::ForGame(fixture.content, game, context.gameModeCode);
    StatChartSettings settings;
    settings.selectedStat = stat;
    settings.selectedBodyOption = bodyOption;
    settings.currentRange = 25.0f;
    size_t rows = 0;
    size_t weaponCount = 0;
    for (auto _ : state) {
        std::vector<LoadedWeapon> weapons = loadWeapons(scope, context);
        StatChartTable chart = StatChartRanking::BuildChart(weapons, settings, game);
        rows = chart.rows.size();
        weaponCount = weapons.size();
        benchmark::DoNotOptimize(chart.rows.data());
    }
    state.counters["weapons"] = static_cast<double>(weaponCount);
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(weaponCount));
}

void BM_RankEveryWeaponByTtk(benchmark::State& state) {
    rankingBenchmark(state, "TTK", "FULL_AVG");
}
BENCHMARK(BM_RankEveryWeaponByTtk)->Unit(benchmark::kMillisecond);

void BM_RankEveryWeaponByFireRate(benchmark::State& state) {
    rankingBenchmark(state, "RPM", "");
}
BENCHMARK(BM_RankEveryWeaponByFireRate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
