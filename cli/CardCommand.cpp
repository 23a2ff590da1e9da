/*
 * Turns the arguments of the card command into one weapon's stat card and prints it as
 * tab-separated text or as JSON. The options are parsed and checked first, then the content is
 * loaded, the weapon found, the attachments put into their slots and the card built. Both printers
 * receive the same slots, card and optional loadout. Each step hands back a result that is tested
 * before its value is used, and the first failure ends the command with a message and a status.
 */
#include "cli/ToolCommands.h"

#include "cli/StatTool.h"
#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/StatContext.h"
#include "engine/platform/Log.h"
#include "stats/AttachmentSlots.h"
#include "stats/ExpectedTTK.h"
#include "stats/NameMatch.h"
#include "stats/StatCard.h"
#include "stats/ZVFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik card", status, message);
}

// The stat groups of the card's filter row, in table order.
std::vector<std::string> statGroups() {
    std::vector<std::string> groups;
    for (const auto& entry : Definitions::StatDefn) {
        std::string type(Definitions::StatType(entry.first));
        // The search keeps the first appearance of a type, so the order follows the table and a
        // repeated type is listed once. Stats without a type add nothing.
        if (!type.empty() && std::find(groups.begin(), groups.end(), type) == groups.end()) {
            groups.push_back(type);
        }
    }
    return groups;
}

// A comma-separated list of `what` from `valid` ("ALL": every one); an unknown item is a
// failure that names the choices.
zv::Result<std::vector<std::string>> readList(const StatTool::Options& options,
                                              std::string_view flag, std::string_view what,
                                              const std::vector<std::string>& valid) {
    // Leaving the flag out means the same as "ALL". Only a value that is exactly "ALL" gets this
    // shortcut; inside a longer list it is matched like any other item.
    if (!options.has(flag)) {
        return valid;
    }
    const std::string text = options.get(flag);
    if (text == "ALL") {
        return valid;
    }
    std::vector<std::string> items;
    size_t start = 0;
    // The test allows start to equal the size, which happens after a trailing comma; substr
    // accepts that position and returns an empty item, which is skipped. For "RPM,,ADS" the items
    // start at 0, 4 and 5, and the one at 4 is empty. A value of nothing but commas therefore
    // gives an empty list, not the full one.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = StatTool::PlainText(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty()) {
            std::optional<std::string> match = NameMatch::Match(item, valid);
            if (!match) {
                return zv::Failure{"unknown " + std::string(what) + " \"" + item + "\" in " +
                                   std::string(flag) + "; " + NameMatch::Choices(item, valid)};
            }
            // The list takes the name that Match returned, not the text the user typed. Repeated
            // items are not removed.
            items.push_back(*match);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return items;
}

// --headshot-share P (a whole percentage from 0 to 100) and --headshot-body OPT (the body
// option of the other hits, CHEST by default); nothing without a share.
zv::Result<std::optional<HeadshotShare>> readHeadshotShare(const StatTool::Options& options) {
    if (!options.has("--headshot-share")) {
        // A body option without a share would have no effect, so it is refused and not silently
        // ignored.
        if (options.has("--headshot-body")) {
            return zv::Failure{"--headshot-body needs --headshot-share"};
        }
        return std::optional<HeadshotShare>();
    }
    const std::string text = options.get("--headshot-share");
    std::optional<int> percent = ZVFormat::ReadInt(text);
    // The empty result is tested before it is dereferenced. The digit test then refuses anything
    // but plain digits, whatever other spellings ReadInt accepts, so 0 and 100 pass while "+5" and
    // "5 " do not.
    if (!percent || *percent < 0 || *percent > 100 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return zv::Failure{"--headshot-share takes a whole percentage from 0 to 100, not \"" +
                           text + "\""};
    }
    HeadshotShare share;
    share.percent = *percent;
    // Without the flag, otherHits keeps the default that HeadshotShare gives it.
    if (options.has("--headshot-body")) {
        const std::string body = options.get("--headshot-body");
        std::optional<std::string> match = NameMatch::Match(body, ExpectedTTK::OtherHitOptions());
        if (!match) {
            return zv::Failure{"unknown body option \"" + body + "\" in --headshot-body; " +
                               NameMatch::Choices(body, ExpectedTTK::OtherHitOptions())};
        }
        share.otherHits = *match;
    }
    return std::optional<HeadshotShare>(share);
}

// The texts go out as the card holds them, whereas printText passes the same fields through
// ShownText. Only the verdict is turned into a word.
nlohmann::ordered_json lineJson(const StatCardLine& line) {
    return {{"tag", line.tag},
            {"label", line.texts.statNameText},
            {"value", line.texts.statValue},
            {"change", line.texts.statChange},
            {"verdict", StatTool::VerdictWord(line.texts.verdict)}};
}

// A note's verdict by its colour: the good or the bad prefix of stat values.
std::string_view noteVerdict(std::string_view note) {
    if (note.starts_with(Definitions::positiveStatsPrefix)) {
        return "better";
    }
    if (note.starts_with(Definitions::negativeStatsPrefix)) {
        return "worse";
    }
    return "";
}

// Columns joined by tabs, without empty trailing columns.
std::string row(std::vector<std::string> columns) {
    // Only empty columns at the end are dropped; an empty one in the middle keeps its tab so that
    // later columns stay in place. {"a", "", "b", ""} becomes "a", two tabs and "b", and a row of
    // empty columns becomes a bare newline.
    while (!columns.empty() && columns.back().empty()) {
        columns.pop_back();
    }
    std::string out;
    for (size_t i = 0; i < columns.size(); ++i) {
        out += (i == 0 ? "" : "\t") + columns[i];
    }
    return out + "\n";
}

// Collects the whole output in one string and writes it once at the end, by length. Names from the
// content pass through printable or ShownText before they reach the terminal.
void printText(const Weapon& weapon, const AttachmentSlots& group, const StatCardModel& card,
               const CardLoadout* loadout) {
    std::string out = zv::Log::printable(weapon.WeaponName.view()) + "\n" + group.heading() + "\n";
    for (const AttachmentSlots::Box& box : group.boxes()) {
        out += row({std::to_string(box.slot),
                    box.slotName.empty() ? "-" : zv::Log::printable(box.slotName),
                    zv::Log::printable(box.attachment), box.builtIn ? "built-in" : ""});
    }
    out += "\n";
    auto printLine = [&out](const StatCardLine& line) {
        out += row({StatTool::ShownText(line.texts.statNameText),
                    StatTool::ShownText(line.texts.statValue),
                    StatTool::ShownText(line.texts.statChange),
                    std::string(StatTool::VerdictWord(line.texts.verdict))});
    };
    for (const StatCardLine& line : card.statLines) {
        printLine(line);
    }
    // Notes stand between the stat lines and the damage lines here, while the JSON form keeps them
    // in a list of their own. The verdict is read from the raw note, because noteVerdict compares
    // its very first characters with the colour prefixes.
    for (const std::string& note : card.notes) {
        out += row({StatTool::ShownText(note), std::string(noteVerdict(note))});
    }
    for (const StatCardLine& line : card.damageLines) {
        printLine(line);
    }
    for (const DamageTable& table : card.tables) {
        // The title takes the first column, above the row labels, so each header stands over its
        // own cells.
        std::vector<std::string> header{StatTool::ShownText(table.title)};
        for (const std::string& text : table.headers) {
            header.push_back(StatTool::ShownText(text));
        }
        out += "\n" + row(header);
        for (const DamageTableRow& tableRow : table.rows) {
            std::vector<std::string> cells{StatTool::ShownText(tableRow.label)};
            for (const std::string& cell : tableRow.cells) {
                cells.push_back(StatTool::ShownText(cell));
            }
            out += row(cells);
        }
    }
    // The loadout is null for the plain card command, and then this section is left out
    // altogether.
    if (loadout != nullptr) {
        out += "\nLoadout\t" + (loadout->name.empty() ? "-" : zv::Log::printable(loadout->name)) +
               "\n";
        for (const std::string& reason : loadout->leftOut) {
            out += "Left out\t" + zv::Log::printable(reason) + "\n";
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Carries the same data as printText, but with the strings unfiltered, since JSON escapes control
// characters itself. The ordered type writes the keys in the order they are set here.
void printJson(const Weapon& weapon, const AttachmentSlots& group, const StatCardModel& card,
               const CardLoadout* loadout) {
    nlohmann::ordered_json json;
    json["weapon"] = weapon.WeaponName.str();
    json["attachments"]["heading"] = group.heading();
    // Setting an empty array first makes the key appear as [] when there is nothing to list; the
    // same holds for statLines, tables and rows.
    json["attachments"]["slots"] = nlohmann::ordered_json::array();
    for (const AttachmentSlots::Box& box : group.boxes()) {
        json["attachments"]["slots"].push_back({{"slot", box.slot},
                                                {"slotName", box.slotName},
                                                {"attachment", box.attachment},
                                                {"builtIn", box.builtIn}});
    }
    json["statLines"] = nlohmann::ordered_json::array();
    for (const StatCardLine& line : card.statLines) {
        json["statLines"].push_back(lineJson(line));
    }
    // Damage lines are appended to the same array as the stat lines, so a reader tells them apart
    // by their tag and not by a key.
    for (const StatCardLine& line : card.damageLines) {
        json["statLines"].push_back(lineJson(line));
    }
    json["notes"] = card.notes;
    json["tables"] = nlohmann::ordered_json::array();
    for (const DamageTable& table : card.tables) {
        nlohmann::ordered_json t;
        t["key"] = table.key;
        t["title"] = table.title;
        t["headers"] = table.headers;
        t["rows"] = nlohmann::ordered_json::array();
        for (const DamageTableRow& tableRow : table.rows) {
            t["rows"].push_back({{"bodyOption", tableRow.bodyOption},
                                 {"label", tableRow.label},
                                 {"cells", tableRow.cells}});
        }
        json["tables"].push_back(std::move(t));
    }
    if (loadout != nullptr) {
        json["loadout"] = {{"name", loadout->name}, {"leftOut", loadout->leftOut}};
    }
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw on them.
    std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

} // namespace

int runCardCommand(const std::vector<std::string>& args) {
    return runCardCommandWithLoadout(args, nullptr);
}

// The loadout only adds its name and its left-out reasons to the output. The attachments on the
// card come from the arguments, so a caller has to pass them there as well.
int runCardCommandWithLoadout(const std::vector<std::string>& args, const CardLoadout* loadout) {
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args,
        {"--content", "--game", "--weapon", "--mode", "--attachment", "--health", "--ttk-option",
         "--dps-option", "--groups", "--stats", "--bodies", "--headshot-share", "--headshot-body"},
        {"--json"}, {"--content", "--game", "--weapon"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();

    // The context comes first because the valid stats below depend on its game.
    zv::Result<StatContext> readContext = StatTool::ReadStatContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    StatContext context = readContext.value();
    StatCardSelection selection;
    zv::Result<std::vector<std::string>> groups =
        readList(options, "--groups", "stat group", statGroups());
    zv::Result<std::vector<std::string>> stats =
        readList(options, "--stats", "stat", StatTool::StatsOfGame(context.codGame));
    zv::Result<std::vector<std::string>> bodies =
        readList(options, "--bodies", "body option", StatTool::BodyOptions());
    // All three lists are read before any is checked, so with several mistakes the one reported is
    // the first in the order groups, stats, bodies. No value may be taken before this loop has
    // passed.
    for (const auto* list : {&groups, &stats, &bodies}) {
        if (!*list) {
            return fail(kUsageError, list->error());
        }
    }
    selection.statOptionStats = groups.value();
    selection.selectedStats = stats.value();
    selection.selectedBodyOptions = bodies.value();
    zv::Result<std::optional<HeadshotShare>> share = readHeadshotShare(options);
    if (!share) {
        return fail(kUsageError, share.error());
    }
    selection.expected = share.value();

    // LoadContentOption sets the status, so a failure here can end with a different exit status
    // from the usage errors around it.
    int status = 0;
    // The content has to live until the printing is done: the scope is made from it, and the
    // weapon is a bare pointer found through that scope.
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    zv::Result<const Weapon*> found =
        StatTool::FindWeapon(scope, options.get("--weapon"), context.codGame);
    if (!found) {
        return fail(kUsageError, found.error());
    }
    const Weapon* weapon = found.value();

    // The working loadout: the built-in attachment, then the chosen ones, one per slot.
    AttachmentSlots slots(*weapon, context.codGame);
    // Choices are applied in the order given, and the first that fails ends the command before
    // anything is printed.
    for (const std::string& choice : options.all("--attachment")) {
        if (zv::Status chosen = StatTool::ChooseAttachment(slots, choice); !chosen) {
            return fail(kUsageError, chosen.error());
        }
    }
    context.currentWeapon = weapon;
    // Taken after the loop, so that the loadout includes every chosen attachment.
    context.currentLoadout = slots.loadout();

    zv::Result<StatCardModel> card = StatCard::Build(*weapon, context, selection);
    if (!card) {
        return fail(StatTool::kContentError, card.error());
    }
    // A band whose numbers cannot be read is left out of the tables, as on the card.
    if (!card.value().tables.empty()) {
        // Only the first table's reasons are printed, and front() needs the test above because it
        // is undefined on an empty vector. They go to standard error, which keeps the text or JSON
        // on standard output unmixed, and the command still ends with 0.
        for (const std::string& reason : card.value().tables.front().skipped) {
            std::cerr << "zorvik card: band left out: " << zv::Log::printable(reason) << "\n";
        }
    }
    if (options.hasSwitch("--json")) {
        printJson(*weapon, slots, card.value(), loadout);
    } else {
        printText(*weapon, slots, card.value(), loadout);
    }
    return 0;
}

} // namespace zorvik
