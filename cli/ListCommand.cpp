/*
 * Prints the names that can be listed for a game: weapons, attachments, stats or weapon classes.
 * runListCommand settles the kind first, because the kind decides which options are required, then
 * reads the game and mode, fills a Listing and hands it to print. Stats come from built-in
 * definitions and are printed before any content is loaded; the other kinds load the content file
 * and read it through a scope for the game and mode.
 */
#include "cli/ToolCommands.h"

#include "cli/StatTool.h"
#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/StatContext.h"
#include "stats/NameMatch.h"
#include "stats/ZVUIHelper.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik list", status, message);
}

// Used both to match the argument and to word the error messages, so a new kind is added here and
// given its own branch in runListCommand.
const std::vector<std::string>& kinds() {
    static const std::vector<std::string> k{"weapons", "attachments", "stats", "classes"};
    return k;
}

// Rows of columns; plain text joins them with tabs, --json gives objects with `keys`.
struct Listing {
    // keys[i] names column i of each row. The JSON output walks the keys and indexes the row with
    // them, so a row must have at least as many cells as there are keys.
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;
    // The column that holds whole numbers (a slot), written as a number in JSON.
    std::string numberKey;
};

void print(const Listing& listing, bool json) {
    if (json) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& row : listing.rows) {
            nlohmann::ordered_json item;
            for (size_t i = 0; i < listing.keys.size(); ++i) {
                if (listing.keys[i] == listing.numberKey) {
                    // stoi throws on text that is not a number, so the column named by numberKey
                    // may hold only text made from integers, as the slot column does with
                    // to_string.
                    item[listing.keys[i]] = std::stoi(row[i]);
                } else {
                    item[listing.keys[i]] = row[i];
                }
            }
            out.push_back(std::move(item));
        }
        std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return;
    }
    std::string text;
    for (const auto& row : listing.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            // Only the plain output strips the tags and makes the text printable; the JSON output
            // carries the strings as they are in the content.
            text += (i == 0 ? "" : "\t") + StatTool::ShownText(row[i]);
        }
        text += "\n";
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

// zorvik list weapons|attachments|stats|classes: the names the other tools take.
int runListCommand(const std::vector<std::string>& args) {
    // The kind has to come before the options; an argument starting with "--" in its place means
    // that it was left out.
    if (args.empty() || args[0].starts_with("--")) {
        return fail(kUsageError, "say what to list; " + NameMatch::Choices("", kinds()));
    }
    std::optional<std::string> matched = NameMatch::Match(args[0], kinds());
    if (!matched) {
        return fail(kUsageError,
                    "cannot list \"" + args[0] + "\"; " + NameMatch::Choices(args[0], kinds()));
    }
    // From here on the spelling from kinds() is used, since the comparisons below are exact.
    const std::string kind = *matched;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // "stats" needs only --game, "weapons" and "classes" also --content, and "attachments"
    // --weapon as well.
    std::vector<std::string> required{"--game"};
    if (kind != "stats") {
        required.push_back("--content");
    }
    if (kind == "attachments") {
        required.push_back("--weapon");
    }
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        rest, {"--content", "--game", "--mode", "--weapon"}, {"--json"}, required);
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();
    zv::Result<StatContext> readContext = StatTool::ReadGameContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    const StatContext& context = readContext.value();
    const bool json = options.hasSwitch("--json");

    Listing listing;
    // Has to stay ahead of LoadContentOption: --content is not required for this kind, so the path
    // may be empty.
    if (kind == "stats") {
        listing.keys = {"tag", "label", "group"};
        for (const std::string& tag : StatTool::StatsOfGame(context.codGame)) {
            listing.rows.push_back({tag, ZVUIHelper::GetStatLabel(tag, context.codGame),
                                    std::string(Definitions::StatType(tag))});
        }
        print(listing, json);
        return 0;
    }

    int status = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    if (kind == "classes") {
        listing.keys = {"class"};
        for (const std::string& weaponClass : DataAccess::GetWeaponClasses(scope)) {
            listing.rows.push_back({weaponClass});
        }
    } else if (kind == "weapons") {
        listing.keys = {"weapon", "class"};
        for (const Weapon* weapon : DataAccess::GetAllWeapons(scope)) {
            listing.rows.push_back({weapon->WeaponName.str(), weapon->WeaponClass.str()});
        }
    } else {
        // Only "attachments" can reach this branch, because kinds() holds four names and the other
        // three are handled above. --weapon was required for it, so the name is present.
        const std::string weaponName = options.get("--weapon");
        const Weapon* weapon = DataAccess::GetWeaponByName(scope, weaponName);
        // The list of names is built only for the error message, to offer choices for the name
        // that was not found.
        if (weapon == nullptr) {
            std::vector<std::string> names;
            for (const Weapon* w : DataAccess::GetAllWeapons(scope)) {
                names.push_back(w->WeaponName.str());
            }
            return fail(kUsageError, "unknown weapon \"" + weaponName + "\" in game " +
                                         context.codGame + "; " +
                                         NameMatch::Choices(weaponName, names));
        }
        listing.keys = {"slot", "slotName", "attachment"};
        listing.numberKey = "slot";
        for (const auto& [slot, slotName] : DataAccess::GetAttachmentSlots(*weapon)) {
            // A row shows the attachment's Name, or its AttachmentName when Name is empty.
            for (const Attachment* attachment : DataAccess::GetAttachmentsBySlot(*weapon, slot)) {
                listing.rows.push_back({std::to_string(slot), slotName,
                                        attachment->Name.empty() ? attachment->AttachmentName.str()
                                                                 : attachment->Name.str()});
            }
        }
    }
    print(listing, json);
    return 0;
}

} // namespace zorvik
