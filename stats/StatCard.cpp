#include "stats/StatCard.h"

#include "content/Definitions.h"
#include "content/Loadout.h"
#include "stats/DamageQueries.h"
#include "stats/ZVUIHelper.h"

#include <algorithm>

namespace zorvik {

namespace {

bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

StatCardSelection StatCardSelection::Everything() {
    StatCardSelection selection;
    for (const auto& entry : Definitions::StatDefn) {
        std::string type(Definitions::StatValue(entry.first, "StatType").value_or(""));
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

std::vector<StatCardLine> StatCard::OrdinaryLines(const Weapon& weapon, const StatContext& context,
                                                  const StatCardSelection& selection) {
    std::vector<StatCardLine> lines;
    for (const auto& entry : Definitions::StatDefn) {
        std::string_view tag = entry.first;
        std::string_view type = Definitions::StatValue(tag, "StatType").value_or("");
        if (!contains(selection.selectedStats, tag) || type == "Damage" ||
            !contains(selection.statOptionStats, type) ||
            ZVUIHelper::GetStatLabel(tag, context.codGame).empty()) {
            continue;
        }
        lines.push_back({std::string(tag), StatLine::Initialize(weapon, tag, context)});
    }
    return lines;
}

std::vector<const DamageStat*> StatCard::TableColumns(const Weapon& weapon,
                                                      const StatContext& context,
                                                      std::vector<std::string>* skipped) {
    std::vector<const DamageStat*> usable;
    for (const DamageStat* column : DamageQueries::Columns(weapon, context.gameModeCode)) {
        zv::Result<std::string> range = DamageQueries::GetRangeText(*column, context);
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

zv::Result<DamageTable> StatCard::BuildTable(const Weapon& weapon, std::string_view key,
                                             const StatContext& context,
                                             const std::vector<std::string>& bodyOptions) {
    DamageTable table;
    table.key = std::string(key);
    for (const auto& entry : Definitions::DamageStatDefinitions) {
        if (entry.first == key) {
            table.title = std::string(entry.second);
        }
    }
    std::vector<const DamageStat*> columns = TableColumns(weapon, context, &table.skipped);
    for (const DamageStat* column : columns) {
        ZV_TRY_ASSIGN(std::string header, DamageQueries::GetRangeText(*column, context));
        table.headers.push_back(std::move(header));
    }
    for (const auto& entry : Definitions::BodyOptionDefinitions) {
        if (!contains(bodyOptions, entry.first)) {
            continue;
        }
        DamageTableRow row{std::string(entry.first), std::string(entry.second), {}};
        for (const DamageStat* column : columns) {
            ZV_TRY_ASSIGN(std::string cell,
                          DamageQueries::GetCellText(*column, key, entry.first, context));
            row.cells.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

zv::Result<StatCardModel> StatCard::Build(const Weapon& weapon, const StatContext& cardContext,
                                          const StatCardSelection& selection) {
    StatContext context = cardContext;
    context.currentWeapon = &weapon;
    StatCardModel card;
    card.statLines = OrdinaryLines(weapon, context, selection);

    if (context.currentLoadout) {
        for (const auto& field : Definitions::SpecialStringStats) {
            for (const Attachment& attachment : context.currentLoadout->Attachments) {
                std::string_view note = attachment[field].value_or("");
                if (!note.empty()) {
                    card.notes.emplace_back(note);
                }
            }
        }
    }

    if (!contains(selection.statOptionStats, "Damage")) {
        return card;
    }
    for (std::string_view tag : {"Range", "Damage"}) {
        StatLineTexts line = StatLine::Initialize(weapon, tag, context);
        if (!line.statChange.empty()) {
            card.damageLines.push_back({std::string(tag), std::move(line)});
        }
    }
    for (const auto& entry : Definitions::DamageStatDefinitions) {
        ZV_TRY_ASSIGN(DamageTable table,
                      BuildTable(weapon, entry.first, context, selection.selectedBodyOptions));
        card.tables.push_back(std::move(table));
    }
    return card;
}

} // namespace zorvik
