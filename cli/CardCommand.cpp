#include "cli/ToolCommands.h"

#include "content/DataAccess.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "engine/platform/Log.h"
#include "stats/StatCard.h"
#include "stats/StatTool.h"
#include "stats/ZVFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
    return StatTool::Fail("zorvik card", status, message);
}

struct FixedAttachment {
    int slot = 0;
    Attachment record;
};

// The built-in attachment of a weapon variant: AttachmentType "slot-name" with AttachmentName.
std::optional<FixedAttachment> fixedAttachmentOf(const Weapon& weapon) {
    if (weapon.AttachmentName.empty()) {
        return std::nullopt;
    }
    std::string_view type = weapon.AttachmentType;
    size_t dash = type.find('-');
    if (dash == std::string_view::npos || type.find('-', dash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<int> slot = ZVFormat::ReadInt(type.substr(0, dash));
    if (!slot) {
        return std::nullopt;
    }
    FixedAttachment fixed;
    fixed.slot = *slot;
    fixed.record.WeaponTag = weapon.WeaponTag;
    fixed.record.AttachmentName = weapon.AttachmentName;
    fixed.record.AttachmentType = type.substr(dash + 1);
    fixed.record.Slot = type.substr(0, dash);
    return fixed;
}

void removeSlot(Loadout& loadout, int slot) {
    std::erase_if(loadout.Attachments,
                  [slot](const Attachment& a) { return a.Slot == std::to_string(slot); });
}

nlohmann::ordered_json lineJson(const StatCardLine& line) {
    return {{"tag", line.tag},
            {"label", line.texts.statNameText},
            {"value", line.texts.statValue},
            {"change", line.texts.statChange}};
}

void printText(const Weapon& weapon, const StatCardModel& card) {
    std::string out = weapon.WeaponName.str() + "\n";
    auto printLine = [&out](const StatCardLine& line) {
        out += line.texts.statNameText + "\t" + line.texts.statValue + "\t" +
               line.texts.statChange + "\n";
    };
    for (const StatCardLine& line : card.statLines) {
        printLine(line);
    }
    for (const std::string& note : card.notes) {
        out += note + "\n";
    }
    for (const StatCardLine& line : card.damageLines) {
        printLine(line);
    }
    for (const DamageTable& table : card.tables) {
        out += "\n" + table.title;
        for (const std::string& header : table.headers) {
            out += "\t" + header;
        }
        out += "\n";
        for (const DamageTableRow& row : table.rows) {
            out += row.label;
            for (const std::string& cell : row.cells) {
                out += "\t" + cell;
            }
            out += "\n";
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

void printJson(const Weapon& weapon, const StatCardModel& card) {
    nlohmann::ordered_json json;
    json["weapon"] = weapon.WeaponName.str();
    json["statLines"] = nlohmann::ordered_json::array();
    for (const StatCardLine& line : card.statLines) {
        json["statLines"].push_back(lineJson(line));
    }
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
        for (const DamageTableRow& row : table.rows) {
            t["rows"].push_back(
                {{"bodyOption", row.bodyOption}, {"label", row.label}, {"cells", row.cells}});
        }
        json["tables"].push_back(std::move(t));
    }
    std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

} // namespace

int runCardCommand(const std::vector<std::string>& args) {
    zv::Result<StatTool::Options> parsed =
        StatTool::ParseOptions(args,
                               {"--content", "--game", "--weapon", "--mode", "--attachment",
                                "--health", "--ttk-option", "--dps-option"},
                               {"--json"}, {"--content", "--game", "--weapon"});
    if (!parsed) {
        return fail(kUsageError, parsed.error());
    }
    const StatTool::Options& options = parsed.value();

    zv::Result<StatContext> readContext = StatTool::ReadGameContext(options);
    if (!readContext) {
        return fail(kUsageError, readContext.error());
    }
    StatContext context = readContext.value();
    context.ttkOption = options.get("--ttk-option");
    if (!StatTool::IsTtkOption(context.ttkOption)) {
        return fail(kUsageError, "unknown time-to-kill option \"" + context.ttkOption +
                                     "\" (TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE)");
    }
    context.dpsOption = options.get("--dps-option", "STANDARD");
    if (!StatTool::IsDpsOption(context.dpsOption)) {
        return fail(kUsageError, "unknown damage-per-second option \"" + context.dpsOption +
                                     "\" (STANDARD or ALTERNATIVE)");
    }

    zv::Result<LocalData> content = StatTool::LoadContent(options.get("--content"));
    if (!content) {
        return fail(kContentError, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    std::string weaponName = options.get("--weapon");
    const Weapon* weapon = DataAccess::GetWeaponByName(scope, weaponName);
    if (weapon == nullptr) {
        return fail(kUsageError,
                    "unknown weapon \"" + weaponName + "\" in game " + context.codGame);
    }

    // The working loadout: the built-in attachment, then the chosen ones, one per slot.
    auto loadout = std::make_shared<Loadout>();
    loadout->WeaponTag = weapon->WeaponTag;
    std::optional<FixedAttachment> fixed = fixedAttachmentOf(*weapon);
    if (fixed) {
        loadout->Attachments.push_back(fixed->record);
    }
    for (const std::string& choice : options.all("--attachment")) {
        size_t equals = choice.find('=');
        std::optional<int> slot = equals == std::string::npos
                                      ? std::nullopt
                                      : ZVFormat::ReadInt(choice.substr(0, equals));
        if (!slot) {
            return fail(kUsageError, "--attachment takes SLOT=NAME, not \"" + choice + "\"");
        }
        std::string name = choice.substr(equals + 1);
        if (fixed && fixed->slot == *slot) {
            return fail(kUsageError, "slot " + std::to_string(*slot) + " of " + weaponName +
                                         " holds its built-in attachment");
        }
        const Attachment* found = nullptr;
        for (const Attachment* candidate : DataAccess::GetAttachmentsBySlot(*weapon, *slot)) {
            if (candidate->AttachmentName == name ||
                (!candidate->Name.empty() && candidate->Name == name)) {
                found = candidate;
                break;
            }
        }
        if (found == nullptr) {
            return fail(kUsageError, "unknown attachment \"" + name + "\" in slot " +
                                         std::to_string(*slot) + " of " + weaponName);
        }
        removeSlot(*loadout, *slot);
        loadout->Attachments.push_back(*found);
    }
    if (context.codGame != "CW" && loadout->Attachments.size() > 5) {
        return fail(kUsageError, "game " + context.codGame +
                                     " allows at most 5 attachments (a built-in one counts)");
    }
    context.currentWeapon = weapon;
    context.currentLoadout = loadout;

    zv::Result<StatCardModel> card =
        StatCard::Build(*weapon, context, StatCardSelection::Everything());
    if (!card) {
        return fail(kContentError, card.error());
    }
    // A band whose numbers cannot be read is left out of the tables, as on the card.
    if (!card.value().tables.empty()) {
        for (const std::string& reason : card.value().tables.front().skipped) {
            std::cerr << "zorvik card: band left out: " << zv::Log::printable(reason) << "\n";
        }
    }
    if (options.hasSwitch("--json")) {
        printJson(*weapon, card.value());
    } else {
        printText(*weapon, card.value());
    }
    return 0;
}

} // namespace zorvik
