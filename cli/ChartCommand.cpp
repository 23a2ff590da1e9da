/*
 * Ranks the weapons of one game by a single stat and prints the ranking as tab-separated text or,
 * with --json, as one JSON object. The stat, body option and range are settled before the content
 * is loaded, while the weapon classes have to wait, because the valid names come out of that
 * content. StatContext carries the game and the calculation options, StatChartSettings carries
 * what to rank by, and ContentScope carries which classes take part. StatChartRanking then loads
 * the weapons and builds the rows from those three. The first problem found ends the run with a
 * message and an exit status.
 */
#include "cli/ToolCommands.h"

#include "cli/StatTool.h"
#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "engine/platform/Log.h"
#include "screens/charts/StatChartRanking.h"
#include "stats/LoadedWeapon.h"
#include "stats/NameMatch.h"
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

// Puts the tool's name in front of each message and gives back what StatTool::Fail returns, so a
// caller can report and leave in one statement.
int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik chart", status, message);
}

} // namespace

int runChartCommand(const std::vector<std::string>& args) {
    zv::Result<StatTool::Options> parsed =
        StatTool::ParseOptions(args,
                               {"--content", "--game", "--mode", "--class", "--stat", "--body",
                                "--range", "--health", "--ttk-option", "--dps-option"},
                               {"--json"}, {"--content", "--game", "--stat"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();

    zv::Result<StatContext> readContext = StatTool::ReadStatContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    StatContext context = readContext.value();

    StatChartSettings settings;
    settings.selectedStat = options.get("--stat");
    std::vector<std::string> gameStats = StatTool::StatsOfGame(context.codGame);
    // Range is taken out of the names to choose from, so neither a loose match nor the list of
    // choices in a message can lead to a stat that is refused further down.
    std::erase(gameStats, "Range");
    // An exact tag is taken as given, and looser matching against this game's stats happens only
    // when that fails. So an existing tag that the game doesn't show gets past this step and is
    // answered by the more precise message below.
    std::optional<std::string_view> statType =
        Definitions::StatValue(settings.selectedStat, "StatType");
    if (!statType) {
        if (std::optional<std::string> match = NameMatch::Match(settings.selectedStat, gameStats)) {
            settings.selectedStat = *match;
            statType = Definitions::StatValue(settings.selectedStat, "StatType");
        } else {
            return fail(kUsageError, "unknown stat \"" + settings.selectedStat + "\"; " +
                                         NameMatch::Choices(settings.selectedStat, gameStats));
        }
    }
    // Taking Range out of gameStats doesn't stop someone typing the exact tag, which is why it is
    // refused here by name.
    if (settings.selectedStat == "Range") {
        return fail(kUsageError, "the stat Range cannot be ranked");
    }
    // An empty label is how a stat that this game doesn't show is recognised. The check comes
    // after matching, so it also covers a tag that matching put in.
    if (ZVUIHelper::GetStatLabel(settings.selectedStat, context.codGame).empty()) {
        return fail(kUsageError, "the stat " + settings.selectedStat + " is not shown in game " +
                                     context.codGame + "; " +
                                     NameMatch::Choices(settings.selectedStat, gameStats));
    }
    bool damageStat = Definitions::IsDamageStat(settings.selectedStat);
    settings.selectedBodyOption = options.get("--body");
    const std::vector<std::string> bodyOptions = StatTool::BodyOptions();
    // Only a damage stat depends on where the shot lands, so only then is --body required. For any
    // other stat it may be left out, but a given value is still checked below.
    if (damageStat && !options.has("--body")) {
        return fail(kUsageError, "the damage stat " + settings.selectedStat + " needs --body; " +
                                     NameMatch::Choices("", bodyOptions));
    }
    if (options.has("--body")) {
        std::optional<std::string> match =
            NameMatch::Match(settings.selectedBodyOption, bodyOptions);
        if (!match) {
            return fail(kUsageError,
                        "unknown body option \"" + settings.selectedBodyOption + "\"; " +
                            NameMatch::Choices(settings.selectedBodyOption, bodyOptions));
        }
        settings.selectedBodyOption = *match;
    }
    if (options.has("--range")) {
        std::optional<float> range = ZVFormat::ReadFloat(options.get("--range"));
        // The finite check is separate because text can be read as a float and still be no usable
        // distance, such as an infinity or a NaN. Without --range, currentRange keeps the value
        // StatChartSettings starts with.
        if (!range || !std::isfinite(*range)) {
            return fail(kUsageError, "--range must be a number of metres, not \"" +
                                         options.get("--range") + "\"");
        }
        settings.currentRange = *range;
    }

    // The loader reports its own exit status here, so a failed load isn't forced into the usage
    // status used for the other errors.
    int loadStatus = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, loadStatus);
    if (!content) {
        return fail(loadStatus, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    std::vector<std::string> classes = DataAccess::GetWeaponClasses(scope);
    for (const std::string& weaponClass : options.all("--class")) {
        // ALL empties the list collected so far instead of being added to it, so order counts: A,
        // ALL, B leaves just B, while A, B, ALL leaves nothing listed.
        if (weaponClass == "ALL") {
            scope.statChartClasses.clear();
            continue;
        }
        // A class may have a second spelling, and the name passes if the content has either one.
        // It is then added as typed, not as the content spells it. The empty test keeps a class
        // without a second spelling from being looked up as an empty name.
        std::string_view other = Definitions::OtherClassSpelling(weaponClass);
        if (std::find(classes.begin(), classes.end(), weaponClass) == classes.end() &&
            (other.empty() || std::find(classes.begin(), classes.end(), other) == classes.end())) {
            // With neither spelling present, a loose match is tried. Here the content's own name
            // is added in place of the typed one.
            std::optional<std::string> match = NameMatch::Match(weaponClass, classes);
            if (!match) {
                return fail(kUsageError, "unknown weapon class \"" + weaponClass + "\" in game " +
                                             context.codGame + "; " +
                                             NameMatch::Choices(weaponClass, classes));
            }
            scope.statChartClasses.push_back(*match);
            continue;
        }
        scope.statChartClasses.push_back(weaponClass);
    }

    // Every weapon of the chart with a loadout without attachments, as the stat-charts screen
    // ranks them.
    StatChartWeapons loaded = StatChartRanking::LoadWeapons(scope, context, nullptr, {});
    // Weapons left out are reported on standard error and don't fail the run, so standard output
    // holds only the chart and --json stays parseable.
    for (const StatChartWeapons::LeftOut& out : loaded.leftOut) {
        std::fprintf(stderr, "zorvik chart: %s left out: %s\n",
                     zv::Log::printable(out.weapon).c_str(),
                     zv::Log::printable(out.reason).c_str());
    }
    const std::vector<LoadedWeapon>& weapons = loaded.weapons;

    StatChartTable chart = StatChartRanking::BuildChart(weapons, settings, context.codGame);

    // What a damage chart was computed with, and a range past every band of the weapons.
    std::string used;
    // Stays false for a stat that isn't damage, since range bands have no bearing on it.
    bool beyondEveryBand = false;
    if (damageStat) {
        used = "range " + ZVFormat::Format("{0:0.##}", {settings.currentRange}) + " m, body " +
               settings.selectedBodyOption + ", health " + std::to_string(context.currentHealth);
        if (!context.ttkOption.empty()) {
            used += ", time-to-kill option " + context.ttkOption;
        }
        // The text names the option only when it isn't STANDARD, while the JSON of a damage chart
        // carries dpsOption whatever its value.
        if (context.dpsOption != "STANDARD") {
            used += ", damage-per-second option " + context.dpsOption;
        }
        // none_of is true for an empty list, so without the first test a chart with no weapons
        // would claim that its range is too far.
        beyondEveryBand = !weapons.empty() &&
                          std::none_of(weapons.begin(), weapons.end(), [&](const LoadedWeapon& w) {
                              return w.HasCalculatedDamageStat(settings.currentRange);
                          });
    }
    const std::string beyond = "the range " +
                               ZVFormat::Format("{0:0.##}", {settings.currentRange}) +
                               " m is beyond every range band of these weapons";

    if (options.hasSwitch("--json")) {
        nlohmann::ordered_json json;
        json["title"] = chart.title.value_or("");
        // These keys are present only for damage stats, so a reader of the JSON must not count on
        // them for other charts.
        if (damageStat) {
            json["range"] = settings.currentRange;
            json["bodyOption"] = settings.selectedBodyOption;
            json["health"] = context.currentHealth;
            json["ttkOption"] = context.ttkOption;
            json["dpsOption"] = context.dpsOption;
            json["beyondEveryBand"] = beyondEveryBand;
        }
        json["rows"] = nlohmann::ordered_json::array();
        for (const StatChartLine& row : chart.rows) {
            json["rows"].push_back(
                {{"number", row.number}, {"weapon", row.weapon}, {"value", row.value}});
        }
        // The replace handler swaps invalid UTF-8 for the replacement character. With the default
        // handler, dump would throw on such a name.
        std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    // The title is the app's own (a stat's label over its body option, two lines).
    std::string out = StatTool::PlainText(chart.title.value_or("")) + "\n";
    // Empty unless the stat is a damage stat, so other charts go straight from title to rows.
    if (!used.empty()) {
        out += used + "\n";
    }
    if (beyondEveryBand) {
        out += beyond + "\n";
    }
    // Each cell goes through ShownText on its own, and the tabs and line breaks that separate
    // cells are added outside it.
    for (const StatChartLine& row : chart.rows) {
        out += StatTool::ShownText(row.number) + "\t" + StatTool::ShownText(row.weapon) + "\t" +
               StatTool::ShownText(row.value) + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace zorvik
