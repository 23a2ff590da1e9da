#include "cli/ToolCommands.h"

#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "screens/charts/StatChartRanking.h"
#include "stats/LoadedWeapon.h"
#include "stats/StatTool.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;
constexpr int kContentError = StatTool::kContentError;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik chart", status, message);
}

} // namespace

int runChartCommand(const std::vector<std::string>& args) {
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args,
        {"--content", "--game", "--mode", "--class", "--stat", "--body", "--range", "--health"},
        {"--json"}, {"--content", "--game", "--stat"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();

    zv::Result<StatContext> readContext = StatTool::ReadGameContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    StatContext context = readContext.value();

    StatChartSettings settings;
    settings.selectedStat = options.get("--stat");
    std::optional<std::string_view> statType =
        Definitions::StatValue(settings.selectedStat, "StatType");
    if (!statType) {
        return fail(kUsageError, "unknown stat \"" + settings.selectedStat + "\"");
    }
    if (settings.selectedStat == "Range") {
        return fail(kUsageError, "the stat Range cannot be ranked");
    }
    if (ZVUIHelper::GetStatLabel(settings.selectedStat, context.codGame).empty()) {
        return fail(kUsageError, "the stat " + settings.selectedStat + " is not shown in game " +
                                     context.codGame);
    }
    bool damageStat = *statType == "Damage";
    settings.selectedBodyOption = options.get("--body");
    if (damageStat && !options.has("--body")) {
        return fail(kUsageError, "the damage stat " + settings.selectedStat + " needs --body");
    }
    if (options.has("--body") &&
        !Definitions::BodyOptionDefinitions.contains(settings.selectedBodyOption)) {
        return fail(kUsageError, "unknown body option \"" + settings.selectedBodyOption + "\"");
    }
    if (options.has("--range")) {
        std::optional<float> range = ZVFormat::ReadFloat(options.get("--range"));
        if (!range || !std::isfinite(*range)) {
            return fail(kUsageError, "--range must be a number of metres, not \"" +
                                         options.get("--range") + "\"");
        }
        settings.currentRange = *range;
    }

    zv::Result<LocalData> content = StatTool::LoadContent(options.get("--content"));
    if (!content) {
        return fail(kContentError, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    std::vector<std::string> classes = DataAccess::GetWeaponClasses(scope);
    for (const std::string& weaponClass : options.all("--class")) {
        if (weaponClass == "ALL") {
            scope.statChartClasses.clear();
            continue;
        }
        std::string_view other = Definitions::OtherClassSpelling(weaponClass);
        if (std::find(classes.begin(), classes.end(), weaponClass) == classes.end() &&
            (other.empty() || std::find(classes.begin(), classes.end(), other) == classes.end())) {
            return fail(kUsageError,
                        "unknown weapon class \"" + weaponClass + "\" in game " + context.codGame);
        }
        scope.statChartClasses.push_back(weaponClass);
    }

    // Every weapon of the chart with a loadout without attachments, as the stat-charts screen
    // adds them.
    std::vector<const Weapon*> chartWeapons = DataAccess::GetStatChartWeapons(scope);
    std::vector<LoadedWeapon> weapons;
    weapons.reserve(chartWeapons.size());
    for (const Weapon* weapon : chartWeapons) {
        auto loadout = std::make_shared<Loadout>();
        loadout->WeaponTag = weapon->WeaponTag;
        LoadedWeapon loaded(*weapon, std::move(loadout));
        zv::Status status = loaded.GetCalculatedDamageStats(context);
        if (!status) {
            std::fprintf(stderr, "zorvik chart: %s left out: %s\n", weapon->WeaponName.c_str(),
                         status.error().c_str());
            continue;
        }
        weapons.push_back(std::move(loaded));
    }

    StatChartTable chart = StatChartRanking::BuildChart(weapons, settings, context.codGame);
    if (options.hasSwitch("--json")) {
        nlohmann::ordered_json json;
        json["title"] = chart.title.value_or("");
        json["rows"] = nlohmann::ordered_json::array();
        for (const StatChartLine& row : chart.rows) {
            json["rows"].push_back(
                {{"number", row.number}, {"weapon", row.weapon}, {"value", row.value}});
        }
        std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    std::string out = chart.title.value_or("") + "\n";
    for (const StatChartLine& row : chart.rows) {
        out += row.number + "\t" + row.weapon + "\t" + row.value + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace zorvik
