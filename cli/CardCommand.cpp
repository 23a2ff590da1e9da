#include "cli/ToolCommands.h"

#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "engine/platform/Log.h"
#include "stats/StatCard.h"
#include "stats/StatTool.h"
#include "stats/ZVFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zorvik {

namespace {

constexpr int kUsageError = StatTool::kUsageError;

// The card's texts of its attachment group.
constexpr const char* kHeading = "ATTACHMENTS";
constexpr const char* kHeadingFull = "ATTACHMENTS FULL";
constexpr const char* kEmptySlot = "TAP TO ADD";
constexpr int kSlotBoxes = 8;
// A loadout outside the CW game holds at most this many attachments (a built-in one counts).
constexpr size_t kAttachmentLimit = 5;

int fail(int status, const std::string& message) {
    return StatTool::Fail("zorvik card", status, message);
}

struct FixedAttachment {
    int slot = 0;
    // The box that shows it: its slot's box for slots 2 to 8, box 1 for any other number.
    int box = 1;
    std::string slotName;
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
    fixed.box = *slot >= 2 && *slot <= kSlotBoxes ? *slot : 1;
    fixed.slotName = type.substr(dash + 1);
    fixed.record.WeaponTag = weapon.WeaponTag;
    fixed.record.AttachmentName = weapon.AttachmentName;
    fixed.record.AttachmentType = type.substr(dash + 1);
    fixed.record.Slot = type.substr(0, dash);
    return fixed;
}

std::string shownName(const Attachment& attachment) {
    return attachment.Name.empty() ? attachment.AttachmentName.str() : attachment.Name.str();
}

// One slot box of the card: the slot's name and the chosen attachment's name.
struct SlotBox {
    int slot = 0;
    std::string slotName;
    std::string attachment = kEmptySlot;
    bool builtIn = false;
};

// The attachment group as the card shows it.
struct AttachmentGroup {
    std::string heading = kHeading;
    std::array<SlotBox, kSlotBoxes> boxes;
};

// The working loadout and the card's attachment group, built up one choice at a time with the
// card's rules.
class LoadoutBuilder {
public:
    LoadoutBuilder(const Weapon& weapon, std::string game)
        : m_weapon(weapon), m_game(std::move(game)),
          m_slots(DataAccess::GetAttachmentSlots(weapon)), m_fixed(fixedAttachmentOf(weapon)),
          m_loadout(std::make_shared<Loadout>()) {
        m_loadout->WeaponTag = weapon.WeaponTag;
        for (int n = 1; n <= kSlotBoxes; ++n) {
            SlotBox& box = m_group.boxes[n - 1];
            box.slot = n;
            auto slot = m_slots.find(n);
            box.slotName = slot == m_slots.end() ? "" : slot->second;
        }
        if (m_fixed) {
            SlotBox& box = m_group.boxes[m_fixed->box - 1];
            box.slotName = m_fixed->slotName;
            box.attachment = m_weapon.AttachmentName.str();
            box.builtIn = true;
            m_loadout->Attachments.push_back(m_fixed->record);
        }
    }

    // Puts the attachment `choice` ("SLOT=NAME", SLOT a number or a slot's name) into its slot;
    // a failure says why the card would not take it.
    zv::Status choose(const std::string& choice) {
        const std::string weaponName = m_weapon.WeaponName.str();
        size_t equals = choice.find('=');
        if (equals == std::string::npos || equals == 0) {
            return zv::Status::failure("--attachment takes SLOT=NAME (SLOT: a number from 1 to 8 "
                                       "or a slot's name), not \"" +
                                       choice + "\"");
        }
        const std::string slotText = choice.substr(0, equals);
        const std::string name = choice.substr(equals + 1);
        zv::Result<int> slot = slotOf(slotText);
        if (!slot) {
            return zv::Status::failure(slot.error());
        }
        const int n = slot.value();
        if (n < 1 || n > kSlotBoxes) {
            return zv::Status::failure("slot " + std::to_string(n) +
                                       " is none of the card's slot boxes (1 to 8)");
        }
        if (m_fixed && m_fixed->box == n) {
            return zv::Status::failure("slot " + std::to_string(n) + " of " + weaponName +
                                       " holds its built-in attachment " +
                                       m_weapon.AttachmentName.str() + ", which cannot change");
        }
        std::vector<const Attachment*> offered = DataAccess::GetAttachmentsBySlot(m_weapon, n);
        if (offered.empty()) {
            return zv::Status::failure(weaponName + " has no attachments in slot " +
                                       std::to_string(n) + "; " + slotList());
        }
        const Attachment* found = nullptr;
        std::vector<std::string> names;
        for (const Attachment* candidate : offered) {
            names.push_back(shownName(*candidate));
        }
        if (std::optional<std::string> match = StatTool::Match(name, names)) {
            found = offered[std::find(names.begin(), names.end(), *match) - names.begin()];
        } else {
            for (const Attachment* candidate : offered) {
                if (candidate->AttachmentName == name) {
                    found = candidate;
                }
            }
        }
        if (found == nullptr) {
            return zv::Status::failure("unknown attachment \"" + name + "\" in slot " +
                                       std::to_string(n) + " (" + m_group.boxes[n - 1].slotName +
                                       ") of " + weaponName + "; " +
                                       StatTool::Choices(name, names));
        }
        std::erase_if(m_loadout->Attachments,
                      [n](const Attachment& a) { return a.Slot == std::to_string(n); });
        if (m_game != "CW" && m_loadout->Attachments.size() >= kAttachmentLimit) {
            return zv::Status::failure("the loadout is full: game " + m_game + " allows at most " +
                                       std::to_string(kAttachmentLimit) +
                                       " attachments (a built-in one counts)");
        }
        m_loadout->Attachments.push_back(*found);
        m_group.boxes[n - 1].attachment = shownName(*found);
        m_group.heading = m_game != "CW" && m_loadout->Attachments.size() >= kAttachmentLimit
                              ? kHeadingFull
                              : kHeading;
        return zv::Status();
    }

    std::shared_ptr<Loadout> loadout() const { return m_loadout; }
    const AttachmentGroup& group() const { return m_group; }

private:
    // A slot given by number, or by its name as the card shows it.
    zv::Result<int> slotOf(const std::string& text) const {
        if (std::optional<int> number = ZVFormat::ReadInt(text)) {
            return *number;
        }
        std::vector<std::string> names;
        std::vector<int> numbers;
        for (const SlotBox& box : m_group.boxes) {
            if (!box.slotName.empty()) {
                names.push_back(box.slotName);
                numbers.push_back(box.slot);
            }
        }
        if (std::optional<std::string> match = StatTool::Match(text, names)) {
            return numbers[std::find(names.begin(), names.end(), *match) - names.begin()];
        }
        return zv::Result<int>::failure("unknown slot \"" + text + "\" of " +
                                        m_weapon.WeaponName.str() + "; " + slotList());
    }

    std::string slotList() const {
        std::string out;
        for (const SlotBox& box : m_group.boxes) {
            if (!box.slotName.empty() && !box.builtIn) {
                out += (out.empty() ? "" : ", ") + std::to_string(box.slot) + " " + box.slotName;
            }
        }
        return out.empty() ? "it takes no attachments" : "slots: " + out;
    }

    const Weapon& m_weapon;
    std::string m_game;
    std::map<std::int32_t, std::string> m_slots;
    std::optional<FixedAttachment> m_fixed;
    std::shared_ptr<Loadout> m_loadout;
    AttachmentGroup m_group;
};

// The stat groups of the card's filter row, in table order.
std::vector<std::string> statGroups() {
    std::vector<std::string> groups;
    for (const auto& entry : Definitions::StatDefn) {
        std::string type(Definitions::StatValue(entry.first, "StatType").value_or(""));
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
    using Result = zv::Result<std::vector<std::string>>;
    if (!options.has(flag)) {
        return valid;
    }
    const std::string text = options.get(flag);
    if (text == "ALL") {
        return valid;
    }
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = StatTool::PlainText(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty()) {
            std::optional<std::string> match = StatTool::Match(item, valid);
            if (!match) {
                return Result::failure("unknown " + std::string(what) + " \"" + item + "\" in " +
                                       std::string(flag) + "; " + StatTool::Choices(item, valid));
            }
            items.push_back(*match);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return items;
}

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
    while (!columns.empty() && columns.back().empty()) {
        columns.pop_back();
    }
    std::string out;
    for (size_t i = 0; i < columns.size(); ++i) {
        out += (i == 0 ? "" : "\t") + columns[i];
    }
    return out + "\n";
}

void printText(const Weapon& weapon, const AttachmentGroup& group, const StatCardModel& card) {
    std::string out = weapon.WeaponName.str() + "\n" + group.heading + "\n";
    for (const SlotBox& box : group.boxes) {
        out += row({std::to_string(box.slot), box.slotName.empty() ? "-" : box.slotName,
                    box.attachment, box.builtIn ? "built-in" : ""});
    }
    out += "\n";
    auto printLine = [&out](const StatCardLine& line) {
        out += row({StatTool::PlainText(line.texts.statNameText),
                    StatTool::PlainText(line.texts.statValue),
                    StatTool::PlainText(line.texts.statChange),
                    std::string(StatTool::VerdictWord(line.texts.verdict))});
    };
    for (const StatCardLine& line : card.statLines) {
        printLine(line);
    }
    for (const std::string& note : card.notes) {
        out += row({StatTool::PlainText(note), std::string(noteVerdict(note))});
    }
    for (const StatCardLine& line : card.damageLines) {
        printLine(line);
    }
    for (const DamageTable& table : card.tables) {
        std::vector<std::string> header{StatTool::PlainText(table.title)};
        for (const std::string& text : table.headers) {
            header.push_back(StatTool::PlainText(text));
        }
        out += "\n" + row(header);
        for (const DamageTableRow& tableRow : table.rows) {
            std::vector<std::string> cells{StatTool::PlainText(tableRow.label)};
            for (const std::string& cell : tableRow.cells) {
                cells.push_back(StatTool::PlainText(cell));
            }
            out += row(cells);
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

void printJson(const Weapon& weapon, const AttachmentGroup& group, const StatCardModel& card) {
    nlohmann::ordered_json json;
    json["weapon"] = weapon.WeaponName.str();
    json["attachments"]["heading"] = group.heading;
    json["attachments"]["slots"] = nlohmann::ordered_json::array();
    for (const SlotBox& box : group.boxes) {
        json["attachments"]["slots"].push_back({{"slot", box.slot},
                                                {"slotName", box.slotName},
                                                {"attachment", box.attachment},
                                                {"builtIn", box.builtIn}});
    }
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
        for (const DamageTableRow& tableRow : table.rows) {
            t["rows"].push_back({{"bodyOption", tableRow.bodyOption},
                                 {"label", tableRow.label},
                                 {"cells", tableRow.cells}});
        }
        json["tables"].push_back(std::move(t));
    }
    std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

} // namespace

int runCardCommand(const std::vector<std::string>& args) {
    zv::Result<StatTool::Options> parsed = StatTool::ParseOptions(
        args,
        {"--content", "--game", "--weapon", "--mode", "--attachment", "--health", "--ttk-option",
         "--dps-option", "--groups", "--stats", "--bodies"},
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
    if (zv::Status read = StatTool::ReadStatOptions(options, context); !read) {
        return fail(kUsageError, read.error());
    }
    StatCardSelection selection;
    zv::Result<std::vector<std::string>> groups =
        readList(options, "--groups", "stat group", statGroups());
    zv::Result<std::vector<std::string>> stats =
        readList(options, "--stats", "stat", StatTool::StatsOfGame(context.codGame));
    zv::Result<std::vector<std::string>> bodies =
        readList(options, "--bodies", "body option", StatTool::BodyOptions());
    for (const auto* list : {&groups, &stats, &bodies}) {
        if (!*list) {
            return fail(kUsageError, list->error());
        }
    }
    selection.statOptionStats = groups.value();
    selection.selectedStats = stats.value();
    selection.selectedBodyOptions = bodies.value();

    int status = 0;
    zv::Result<LocalData> content = StatTool::LoadContentOption(options, status);
    if (!content) {
        return fail(status, content.error());
    }
    ContentScope scope =
        ContentScope::ForGame(content.value(), context.codGame, context.gameModeCode);
    std::string weaponName = options.get("--weapon");
    const Weapon* weapon = DataAccess::GetWeaponByName(scope, weaponName);
    if (weapon == nullptr) {
        std::vector<std::string> names;
        for (const Weapon* w : DataAccess::GetAllWeapons(scope)) {
            names.push_back(w->WeaponName.str());
        }
        if (std::optional<std::string> match = StatTool::Match(weaponName, names)) {
            weapon = DataAccess::GetWeaponByName(scope, *match);
        } else {
            return fail(kUsageError, "unknown weapon \"" + weaponName + "\" in game " +
                                         context.codGame + "; " +
                                         StatTool::Choices(weaponName, names));
        }
    }

    // The working loadout: the built-in attachment, then the chosen ones, one per slot.
    LoadoutBuilder builder(*weapon, context.codGame);
    for (const std::string& choice : options.all("--attachment")) {
        if (zv::Status chosen = builder.choose(choice); !chosen) {
            return fail(kUsageError, chosen.error());
        }
    }
    context.currentWeapon = weapon;
    context.currentLoadout = builder.loadout();

    zv::Result<StatCardModel> card = StatCard::Build(*weapon, context, selection);
    if (!card) {
        return fail(StatTool::kContentError, card.error());
    }
    // A band whose numbers cannot be read is left out of the tables, as on the card.
    if (!card.value().tables.empty()) {
        for (const std::string& reason : card.value().tables.front().skipped) {
            std::cerr << "zorvik card: band left out: " << zv::Log::printable(reason) << "\n";
        }
    }
    if (options.hasSwitch("--json")) {
        printJson(*weapon, builder.group(), card.value());
    } else {
        printText(*weapon, builder.group(), card.value());
    }
    return 0;
}

} // namespace zorvik
