/*
 * Compares two content files for one game and prints what changed between them, as text lines or
 * as one JSON object. runDiffCommand checks the options, loads the older and then the newer set,
 * has ContentDiff compute the difference, narrows it to one weapon if asked, and prints. The JSON
 * side is built from the inside out: small functions turn a number, a direction or a line into a
 * value, weaponJson gathers those for one weapon, and diffJson puts the weapons under the game and
 * the two sets. Errors leave through fail, whose status becomes the result of the command.
 */
#include "cli/ToolCommands.h"

#include "cli/StatTool.h"
#include "content/Games.h"
#include "stats/ContentDiff.h"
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

using Json = nlohmann::ordered_json;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik diff", status, message);
}

// A float as the shortest decimal that reads back as the same float.
double jsonNumber(float value) {
    // One byte of the buffer is kept from to_chars, so there is room for the terminator that
    // strtod needs.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text) - 1, value);
    if (error != std::errc()) {
        return static_cast<double>(value);
    }
    *end = '\0';
    // Reading the short text back as a double keeps the printed number short: 0.1f becomes "0.1"
    // and then the double 0.1, where a plain cast would print 0.10000000149011612.
    return std::strtod(text, nullptr);
}

// A missing value becomes null instead of dropping its key, so the objects keep the same set of
// keys.
Json optionalNumber(const std::optional<float>& value) {
    return value ? Json(jsonNumber(*value)) : Json(nullptr);
}

// Three states in one field: true, false, and null for a change that is neither better nor worse.
Json better(ChangeDirection direction) {
    switch (direction) {
    case ChangeDirection::Better:
        return true;
    case ChangeDirection::Worse:
        return false;
    case ChangeDirection::None:
        break;
    }
    return nullptr;
}

Json lineJson(const DiffLine& line) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, and
    // the ordered type keeps the keys in the order written here.
    return {{"tag", line.tag},
            {"label", line.label},
            {"old", optionalNumber(line.oldValue)},
            {"new", optionalNumber(line.newValue)},
            {"change", jsonNumber(line.change)},
            {"better", better(line.direction)},
            {"text", line.text}};
}

Json linesJson(const std::vector<DiffLine>& lines) {
    // Made an array from the start, so that an empty list prints as [] and not as null.
    Json out = Json::array();
    for (const DiffLine& line : lines) {
        out.push_back(lineJson(line));
    }
    return out;
}

Json entryJson(const WeaponEntry& weapon) {
    return {{"weapon", weapon.name}, {"tag", weapon.tag}, {"class", weapon.weaponClass}};
}

// Takes a plain int because the kinds of bands and of attachments both come through here by a
// cast. It counts on 1 and 2 meaning added and removed in each, and any other number reads
// "changed", so renumbering those enumerators would change the words without a compile error.
std::string_view kindWord(int kind) {
    return kind == 1 ? "added" : kind == 2 ? "removed" : "changed";
}

Json weaponJson(const WeaponDiff& weapon) {
    Json damage = Json::array();
    for (const BandDiff& band : weapon.damage) {
        damage.push_back({{"band", band.band},
                          {"kind", kindWord(static_cast<int>(band.kind))},
                          {"text", band.text},
                          {"changes", linesJson(band.lines)}});
    }
    Json attachments = Json::array();
    for (const AttachmentDiff& attachment : weapon.attachments) {
        attachments.push_back({{"slot", attachment.slot},
                               {"name", attachment.name},
                               {"kind", kindWord(static_cast<int>(attachment.kind))},
                               {"text", attachment.text},
                               {"changes", linesJson(attachment.modifiers)}});
    }
    Json ttk = Json::array();
    for (const TtkPoint& point : weapon.ttk) {
        ttk.push_back({{"range", jsonNumber(point.range)},
                       {"old", optionalNumber(point.oldTtk)},
                       {"new", optionalNumber(point.newTtk)},
                       {"change", jsonNumber(point.change)},
                       {"better", better(point.direction)},
                       {"text", point.text}});
    }
    return {{"weapon", weapon.name},
            {"tag", weapon.tag},
            {"class", weapon.weaponClass},
            {"verdict", ContentDiff::VerdictWord(weapon.verdict)},
            {"stats", linesJson(weapon.stats)},
            {"damage", std::move(damage)},
            {"attachments", std::move(attachments)},
            {"ttk", std::move(ttk)},
            {"notes", weapon.notes}};
}

Json diffJson(const ContentDiff& diff) {
    Json out;
    out["game"] = diff.game;
    out["from"] = diff.from;
    out["to"] = diff.to;
    // The lists are held by pointer, so neither is copied while both go through the same loop.
    for (const auto& [key, list] : {std::pair{"added", &diff.added}, {"removed", &diff.removed}}) {
        out[key] = Json::array();
        for (const WeaponEntry& weapon : *list) {
            out[key].push_back(entryJson(weapon));
        }
    }
    out["changed"] = Json::array();
    for (const WeaponDiff& weapon : diff.changed) {
        out["changed"].push_back(weaponJson(weapon));
    }
    return out;
}

// Keeps the weapon named `name` only (the exact name, else the one equal to it ignoring letter
// case); false when no weapon of the game in either set has that name. `names` are every weapon
// of both sets, for the message.
bool keepOnly(ContentDiff& diff, const std::string& name, const std::vector<std::string>& names) {
    // The match gives the spelling used in the content, which is why the exact comparisons below
    // work even when the user typed other letter case. A weapon that exists but did not change
    // empties all three lists and still returns true: the result is an empty difference, not an
    // error.
    std::optional<std::string> match = NameMatch::Match(name, names);
    if (!match) {
        return false;
    }
    std::erase_if(diff.added, [&](const WeaponEntry& w) { return w.name != *match; });
    std::erase_if(diff.removed, [&](const WeaponEntry& w) { return w.name != *match; });
    std::erase_if(diff.changed, [&](const WeaponDiff& w) { return w.name != *match; });
    return true;
}

// Collects the names of the newer set first, then those found only in the older one, each name
// once. A game that is neither MW nor CW takes the WZ list, so the caller has to check the game
// beforehand.
std::vector<std::string> weaponNames(const LocalData& older, const LocalData& newer,
                                     std::string_view game) {
    std::vector<std::string> names;
    for (const LocalData* data : {&newer, &older}) {
        const std::vector<Weapon>& list = Games::IsMW(game)   ? data->MW_Weapons
                                          : Games::IsCW(game) ? data->CW_Weapons
                                                              : data->WZ_Weapons;
        for (const Weapon& weapon : list) {
            if (std::find(names.begin(), names.end(), weapon.WeaponName) == names.end()) {
                names.push_back(weapon.WeaponName.str());
            }
        }
    }
    return names;
}

// LoadContentOption looks only at "--content", so the path given under `flag` is handed over in a
// fresh Options under that name. `status` is set by that call and is the exit status to use when
// the load fails.
zv::Result<LocalData> loadSet(const StatTool::Options& options, const char* flag, int& status) {
    StatTool::Options one;
    one.values["--content"] = {options.get(flag)};
    return StatTool::LoadContentOption(one, status);
}

} // namespace

int runDiffCommand(const std::vector<std::string>& args) {
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args, {"--old", "--new", "--game", "--weapon"}, {"--json"}, {"--old", "--new", "--game"});
    if (!parsed) {
        return fail(StatTool::kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();
    const std::string game = options.get("--game");
    // Checked before any file is read, so a mistyped game is reported without loading two content
    // sets.
    if (!StatTool::IsGame(game)) {
        return fail(StatTool::kUsageError, "unknown game \"" + game + "\" (MW, CW or WZ)");
    }
    int status = 0;
    zv::Result<LocalData> older = loadSet(options, "--old", status);
    if (!older) {
        return fail(status, older.error());
    }
    zv::Result<LocalData> newer = loadSet(options, "--new", status);
    if (!newer) {
        return fail(status, newer.error());
    }
    ContentDiff diff = ContentDiff::Compute(older.value(), newer.value(), game);
    if (options.has("--weapon")) {
        // The names come from the two full sets and not from the difference, so an unchanged
        // weapon is still known.
        const std::vector<std::string> names = weaponNames(older.value(), newer.value(), game);
        if (!keepOnly(diff, options.get("--weapon"), names)) {
            return fail(StatTool::kUsageError,
                        "unknown weapon \"" + options.get("--weapon") + "\" in game " + game +
                            "; " + NameMatch::Choices(options.get("--weapon"), names));
        }
    }
    if (options.hasSwitch("--json")) {
        // The replace handler writes a replacement character for bytes that are not valid UTF-8,
        // where the default handler would throw in the middle of the command.
        std::cout << diffJson(diff).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << "\n";
        return 0;
    }
    std::string out;
    for (const std::string& line : diff.TextLines()) {
        out += line + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace zorvik
