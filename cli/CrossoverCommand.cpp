/*
 * Compares several weapons over distance and prints the intervals found, each with its weapon and
 * time to kill, as text lines or as JSON. Weapons and their attachments are pulled out of the
 * arguments first, because their meaning depends on order, and the remainder is parsed as ordinary
 * options. Each choice is then looked up in the content, fitted with its attachments and
 * evaluated, and Crossover::Compute works on the finished list. Intervals refer to weapons by
 * their position in that list, so its order must hold until the output is written.
 */
#include "cli/ToolCommands.h"

#include "cli/StatTool.h"
#include "content/DataAccess.h"
#include "content/StatContext.h"
#include "engine/platform/Log.h"
#include "stats/AttachmentSlots.h"
#include "stats/Crossover.h"
#include "stats/LoadedWeapon.h"
#include "stats/NameMatch.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;
// The limits count the --weapon options given, so the same weapon named twice counts as two. That
// allows comparing one weapon with different attachments.
constexpr std::size_t kFewestWeapons = 2;
constexpr std::size_t kMostWeapons = 10;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik crossover", status, message);
}

// A weapon as given: its name and the attachments that followed it.
struct WeaponChoice {
    std::string name;
    std::vector<std::string> attachments;
};

// Takes every "--weapon NAME" and the "--attachment SLOT=NAME" after it out of `args`; what is
// left is read as ordinary options.
zv::Result<std::vector<WeaponChoice>> takeWeapons(std::vector<std::string>& args) {
    // For example, "--weapon A --attachment S=X --weapon B --json" gives A with S=X and B with
    // none, and leaves --json in rest.
    std::vector<WeaponChoice> weapons;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag != "--weapon" && flag != "--attachment") {
            rest.push_back(flag);
            continue;
        }
        if (i + 1 >= args.size()) {
            return zv::Failure{flag + " needs a value"};
        }
        // Moving i here consumes the value together with its flag, so a value that looks like a
        // flag is still taken as a value.
        const std::string& value = args[++i];
        if (flag == "--weapon") {
            weapons.push_back({value, {}});
        } else if (weapons.empty()) {
            return zv::Failure{"--attachment " + value +
                               " comes before any --weapon (each --attachment belongs to the "
                               "--weapon before it)"};
        } else {
            weapons.back().attachments.push_back(value);
        }
    }
    // args is replaced only after everything has been read. Until then flag and value are
    // references into it, and on failure the caller's list is unchanged.
    args = std::move(rest);
    return weapons;
}

// A float as the shortest decimal that reads back as the same float.
double jsonNumber(float value) {
    // Widening a float directly would show digits it never held: 0.1f would be written as
    // 0.10000000149011612. Going through the shortest text gives the double nearest to 0.1, which
    // is written as 0.1.
    char text[32];
    // to_chars doesn't end its text with a null, which strtod needs, so one byte of the buffer is
    // held back for it.
    auto [end, error] = std::to_chars(text, text + sizeof(text) - 1, value);
    if (error != std::errc()) {
        return static_cast<double>(value);
    }
    *end = '\0';
    return std::strtod(text, nullptr);
}

} // namespace

int runCrossoverCommand(const std::vector<std::string>& givenArgs) {
    // A copy, because takeWeapons removes what it reads. Without that removal ParseOptions would
    // meet --weapon and --attachment, which aren't in its list below.
    std::vector<std::string> args = givenArgs;
    zv::Result<std::vector<WeaponChoice>> choices = takeWeapons(args);
    if (!choices) {
        return fail(kUsageError, choices.error());
    }
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args, {"--content", "--game", "--mode", "--body", "--health", "--ttk-option"}, {"--json"},
        {"--content", "--game"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();
    const std::size_t count = choices.value().size();
    // Checked before the content is loaded, so a wrong number of weapons is reported without that
    // work.
    if (count < kFewestWeapons || count > kMostWeapons) {
        return fail(kUsageError, "give from " + std::to_string(kFewestWeapons) + " to " +
                                     std::to_string(kMostWeapons) +
                                     " weapons (--weapon NAME), not " + std::to_string(count));
    }

    zv::Result<StatContext> readContext = StatTool::ReadStatContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    StatContext context = readContext.value();
    // Used when --body isn't given; a given value is matched against the known body options first.
    std::string body = "CHEST";
    if (options.has("--body")) {
        std::optional<std::string> match =
            NameMatch::Match(options.get("--body"), StatTool::BodyOptions());
        if (!match) {
            return fail(kUsageError,
                        "unknown body option \"" + options.get("--body") + "\"; " +
                            NameMatch::Choices(options.get("--body"), StatTool::BodyOptions()));
        }
        body = *match;
    }

    int status = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    std::vector<LoadedWeapon> weapons;
    weapons.reserve(count);
    for (const WeaponChoice& choice : choices.value()) {
        zv::Result<const Weapon*> weapon =
            StatTool::FindWeapon(scope, choice.name, context.codGame);
        if (!weapon) {
            return fail(kUsageError, weapon.error());
        }
        AttachmentSlots slots(*weapon.value(), context.codGame);
        // All attachments are put into the slots before loadout() is read below, so the weapon is
        // evaluated with its complete set. One that can't be chosen stops the run, and the
        // weapon's name in the message tells which --weapon it belonged to.
        for (const std::string& attachment : choice.attachments) {
            if (zv::Status chosen = StatTool::ChooseAttachment(slots, attachment); !chosen) {
                return fail(kUsageError, weapon.value()->WeaponName.str() + ": " + chosen.error());
            }
        }
        LoadedWeapon& loaded = weapons.emplace_back(*weapon.value(), slots.loadout());
        // The damage stats are worked out for each weapon before Compute receives the list. A
        // failure here is reported as a content error, not a usage error, since the arguments have
        // already been accepted.
        if (zv::Status evaluated = loaded.GetCalculatedDamageStats(context); !evaluated) {
            return fail(StatTool::kContentError, evaluated.error());
        }
    }

    const std::vector<CrossoverInterval> intervals = Crossover::Compute(weapons, body);
    if (options.hasSwitch("--json")) {
        nlohmann::ordered_json json;
        json["intervals"] = nlohmann::ordered_json::array();
        // With no intervals the JSON still holds an empty array, while the text output is empty.
        for (const CrossoverInterval& interval : intervals) {
            json["intervals"].push_back(
                {{"from", jsonNumber(interval.from)},
                 {"to", jsonNumber(interval.to)},
                 {"weapon", weapons[interval.weapon].weapon->WeaponName.str()},
                 {"ttk", jsonNumber(interval.ttk)},
                 {"tie", interval.tie}});
        }
        // Names come from the content, and the replace handler keeps invalid UTF-8 in one of them
        // from making dump throw.
        std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    std::string out;
    for (const CrossoverInterval& interval : intervals) {
        // The finished line, name included, goes through printable, and the line break is added
        // afterwards so that it stays a real one.
        out += zv::Log::printable(
                   Crossover::Line(interval, weapons[interval.weapon].weapon->WeaponName.str())) +
               "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace zorvik
