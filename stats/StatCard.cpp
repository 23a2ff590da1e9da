/*
 * Assembles the stat card of a weapon: plain stat lines, attachment notes and the damage tables.
 * Build runs the whole sequence on its own copy of the context; TableColumns first settles which
 * damage columns can be computed, and the tables and their expected rows are then filled from that
 * same list, so their cells line up. Where a `problems` list is given, a cell or expected row that
 * fails is reported there and the card goes on; without one, the first such failure ends the
 * build.
 */
#include "stats/StatCard.h"

#include "content/Definitions.h"
#include "content/Loadout.h"
#include "stats/CalculatedDamageStat.h"
#include "stats/DamageQueries.h"
#include "stats/ExpectedTTK.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zorvik {

namespace {

bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

// Selects every defined stat and body option. Several stats can share a type, so a type is added
// only the first time it turns up. The `expected` choice is not touched here.
StatCardSelection StatCardSelection::Everything() {
    StatCardSelection selection;
    for (const auto& entry : Definitions::StatDefn) {
        std::string type(Definitions::StatType(entry.first));
        if (!contains(selection.statOptionStats, type)) {
            selection.statOptionStats.push_back(type);
        }
        selection.selectedStats.emplace_back(entry.first);
    }
    for (const auto& entry : Definitions::BodyOptionDefinitions) {
        selection.selectedBodyOptions.emplace_back(entry.first);
    }
    return selection;
}

// Lines follow the order of the definitions, not the order in which the selection names them.
std::vector<StatCardLine> StatCard::OrdinaryLines(const Weapon& weapon, const StatContext& context,
                                                  const StatCardSelection& selection) {
    std::vector<StatCardLine> lines;
    for (const auto& entry : Definitions::StatDefn) {
        std::string_view tag = entry.first;
        std::string_view type = Definitions::StatType(tag);
        // A stat needs both its own tag and its type selected, and a label in the context's game.
        // Damage stats are left out here because Build handles them separately.
        if (!contains(selection.selectedStats, tag) || Definitions::IsDamageStat(tag) ||
            !contains(selection.statOptionStats, type) ||
            ZVUIHelper::GetStatLabel(tag, context.codGame).empty()) {
            continue;
        }
        lines.push_back({std::string(tag), StatLine::Initialize(weapon, tag, context)});
    }
    return lines;
}

// A column is usable when its range text and its "HEAD" damage can both be computed. The message
// of one that fails goes to `skipped`, which may be null, and the other columns are still tried.
std::vector<const DamageStat*> StatCard::TableColumns(const Weapon& weapon,
                                                      const StatContext& context,
                                                      std::vector<std::string>* skipped) {
    std::vector<const DamageStat*> usable;
    for (const DamageStat* column : DamageQueries::Columns(weapon, context.gameModeCode)) {
        zv::Result<std::string> range = DamageQueries::GetRangeText(*column, context);
        // When the range fails, its error is carried over into `damage`, so the single check below
        // covers both steps.
        zv::Result<std::string> damage =
            range ? DamageQueries::GetCellText(*column, "DAMAGE", "HEAD", context) : range;
        if (!damage) {
            if (skipped != nullptr) {
                skipped->push_back(damage.error());
            }
            continue;
        }
        usable.push_back(column);
    }
    return usable;
}

namespace {

// The usable columns of a weapon's tables and the messages of the skipped ones (the same for
// every table of a card). Both lists are whole before either is filled: nothing in the
// constructor's initialisers refers to another member.
struct Columns {
    // Messages for the player-facing tables, in column order; fillTable copies them into each
    // table.
    std::vector<std::string> skipped;
    std::vector<const DamageStat*> usable;

    Columns(const Weapon& weapon, const StatContext& context) {
        usable = StatCard::TableColumns(weapon, context, &skipped);
    }
};

// Fills `table` (built in place, no copy of its texts); the message of the first cell that
// cannot be computed, or nothing. With `problems` such a cell stays empty and its message goes
// there.
std::optional<std::string> fillTable(DamageTable& table, std::string_view key,
                                     const StatContext& context,
                                     const std::vector<std::string>& bodyOptions,
                                     const Columns& tableColumns,
                                     std::vector<std::string>* problems = nullptr) {
    table.key = std::string(key);
    // A key that matches no definition leaves the title as it was.
    for (const auto& entry : Definitions::DamageStatDefinitions) {
        if (entry.first == key) {
            table.title = std::string(entry.second);
        }
    }
    table.skipped = tableColumns.skipped;
    const std::vector<const DamageStat*>& columns = tableColumns.usable;
    table.headers.reserve(columns.size());
    for (const DamageStat* column : columns) {
        // A header that fails is returned even when `problems` is given; only body cells can be
        // left empty.
        zv::Result<std::string> header = DamageQueries::GetRangeText(*column, context);
        if (!header) {
            return header.error();
        }
        table.headers.push_back(header.value());
    }
    for (const auto& entry : Definitions::BodyOptionDefinitions) {
        if (!contains(bodyOptions, entry.first)) {
            continue;
        }
        // The reference holds only until the next row is added, so the row is filled completely
        // within this pass.
        DamageTableRow& row = table.rows.emplace_back(
            DamageTableRow{std::string(entry.first), std::string(entry.second), {}});
        row.cells.reserve(columns.size());
        for (const DamageStat* column : columns) {
            zv::Result<std::string> cell =
                DamageQueries::GetCellText(*column, key, entry.first, context);
            if (!cell) {
                if (problems == nullptr) {
                    return cell.error();
                }
                problems->push_back(std::string(key) + " table: " + cell.error());
                // The empty cell holds the column's place: if the second of three cells fails, the
                // third still stands under the third header.
                row.cells.emplace_back();
                continue;
            }
            row.cells.push_back(cell.value());
        }
    }
    return std::nullopt;
}

} // namespace

// Builds one table on its own, without an expected row. No `problems` list is passed, so the first
// cell that fails makes the whole call fail.
zv::Result<DamageTable> StatCard::BuildTable(const Weapon& weapon, std::string_view key,
                                             const StatContext& context,
                                             const std::vector<std::string>& bodyOptions) {
    DamageTable table;
    if (std::optional<std::string> error =
            fillTable(table, key, context, bodyOptions, Columns(weapon, context))) {
        return zv::Failure{*error};
    }
    return table;
}

bool StatCard::HasExpectedRow(std::string_view key) {
    return key == "TTK" || key == "STK";
}

// Makes one cell per entry of `columns`, which must be the list the table was filled from. A
// column that cannot be calculated fails the whole row, as no partial row is returned.
zv::Result<DamageTableRow> StatCard::ExpectedRow(std::string_view key, const StatContext& context,
                                                 const HeadshotShare& share,
                                                 const std::vector<const DamageStat*>& columns) {
    if (context.currentWeapon == nullptr) {
        return zv::Failure{"no weapon is open on the stat card"};
    }
    DamageTableRow row{
        std::string(ExpectedTTK::kBodyOption), ExpectedTTK::RowLabel(share.percent), {}};
    row.cells.reserve(columns.size());
    for (const DamageStat* column : columns) {
        CalculatedDamageStat band(*context.currentWeapon, *column, context);
        if (!band.valid()) {
            return zv::Failure{band.error()};
        }
        // These settings are copied from the context before the calculation below reads the band.
        band.currentHealth = context.currentHealth;
        band.ttkOption = context.ttkOption;
        band.dpsOption = context.dpsOption;
        // The share is held in percent and passed as a fraction: 25 becomes 0.25.
        const ExpectedKill kill =
            ExpectedTTK::Of(band, static_cast<double>(share.percent) / 100.0, share.otherHits);
        // Any key but "STK" gets the time with three decimals, so callers check HasExpectedRow
        // first.
        row.cells.push_back(key == "STK" ? ZVFormat::FormatFloat("{0:0.00}", kill.shots)
                                         : ZVFormat::FormatFloat("{0:0.000}", kill.ttk));
    }
    return row;
}

zv::Result<StatCardModel> StatCard::Build(const Weapon& weapon, const StatContext& cardContext,
                                          const StatCardSelection& selection,
                                          std::vector<std::string>* problems) {
    // The copy lets currentWeapon point at `weapon`, which ExpectedRow requires, without changing
    // the caller's context.
    StatContext context = cardContext;
    context.currentWeapon = &weapon;
    StatCardModel card;
    card.statLines = OrdinaryLines(weapon, context, selection);

    if (context.currentLoadout) {
        // Notes are grouped by field first and by attachment within it; absent and empty texts are
        // passed over.
        for (const auto& field : Definitions::SpecialStringStats) {
            for (const Attachment& attachment : context.currentLoadout->Attachments) {
                std::string_view note = attachment[field].value_or("");
                if (!note.empty()) {
                    card.notes.emplace_back(note);
                }
            }
        }
    }

    // Without the damage type selected, the card ends here with its plain lines and notes.
    if (!contains(selection.statOptionStats, Definitions::kDamageStatType)) {
        return card;
    }
    for (std::string_view tag : {"Range", "Damage"}) {
        StatLineTexts line = StatLine::Initialize(weapon, tag, context);
        // Range and Damage get a line only when there is a change to show.
        if (!line.statChange.empty()) {
            card.damageLines.push_back({std::string(tag), std::move(line)});
        }
    }
    card.tables.reserve(Definitions::DamageStatDefinitions.size());
    // Worked out once and shared, so the tables have the same columns and the same skipped
    // messages.
    const Columns columns(weapon, context);
    for (const auto& entry : Definitions::DamageStatDefinitions) {
        DamageTable& table = card.tables.emplace_back();
        if (std::optional<std::string> error = fillTable(
                table, entry.first, context, selection.selectedBodyOptions, columns, problems)) {
            return zv::Failure{*error};
        }
        if (selection.expected && HasExpectedRow(entry.first)) {
            // Passing the usable columns again keeps this row as wide as the body rows above it.
            zv::Result<DamageTableRow> row =
                ExpectedRow(entry.first, context, *selection.expected, columns.usable);
            if (!row) {
                if (problems == nullptr) {
                    return zv::Failure{row.error()};
                }
                problems->push_back(std::string(entry.first) +
                                    " table: no expected row: " + row.error());
                // The table stays on the card with its body rows and merely lacks the expected
                // one.
                continue;
            }
            table.rows.push_back(std::move(row).value());
        }
    }
    return card;
}

} // namespace zorvik
