#pragma once

#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"
#include "stats/StatLine.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// The expected row of the TTK and SHOTS tables: `percent` of the hits on the head, the rest on
// `otherHits` (an ExpectedTTK::OtherHitOptions entry).
struct HeadshotShare {
    int percent = 50;
    std::string otherHits = "CHEST";
};

// What the stat card shows: which stat groups, stats and body options are switched on, and
// whether the time-to-kill and shots tables end with an expected row.
struct StatCardSelection {
    std::vector<std::string> statOptionStats;
    std::vector<std::string> selectedStats;
    std::vector<std::string> selectedBodyOptions;
    std::optional<HeadshotShare> expected;

    // Every stat group, every stat and every body option.
    static StatCardSelection Everything();
};

// One stat line of the card with the tag it shows.
struct StatCardLine {
    std::string tag;
    StatLineTexts texts;
};

// One row of a damage table: a body option and one cell per range band.
struct DamageTableRow {
    std::string bodyOption;
    std::string label;
    std::vector<std::string> cells;
};

// One damage table: a damage quantity ("DAMAGE", "TTK", "STK", "DPS"), its title, the range
// header of each band of the mode and one row per selected body option.
struct DamageTable {
    std::string key;
    std::string title;
    std::vector<std::string> headers;
    std::vector<DamageTableRow> rows;
    // Why a band of the mode is not in the table (its range or damage texts are no numbers).
    std::vector<std::string> skipped;
};

// The whole stack of a weapon's stat card, in screen order: the ordinary stat lines, the
// attachments' free-text notes, the "Range" and "Damage" change lines (only when they change)
// and the four damage tables (the last two only while the group "Damage" is shown).
struct StatCardModel {
    std::vector<StatCardLine> statLines;
    std::vector<std::string> notes;
    std::vector<StatCardLine> damageLines;
    std::vector<DamageTable> tables;
};

// Builds the stat card of `weapon` with the loadout, game, mode, health and options of
// `context` (its currentWeapon is taken to be `weapon`). The on-screen card shows what this
// builds and the command-line card prints it. A damage profile whose numbers cannot be read
// stops the build with its message; with `problems`, the screen's way, the build goes on
// instead: such a cell stays empty, such an expected row is left out, and the message
// ("TTK table: ...") goes to `problems`.
class StatCard {
public:
    static zv::Result<StatCardModel> Build(const Weapon& weapon, const StatContext& context,
                                           const StatCardSelection& selection,
                                           std::vector<std::string>* problems = nullptr);
    // The ordinary stat lines only (step one of the stack).
    static std::vector<StatCardLine> OrdinaryLines(const Weapon& weapon, const StatContext& context,
                                                   const StatCardSelection& selection);
    // The damage-table columns of `weapon` in the context's mode that can be shown: the mode's
    // profiles in list order, less those whose range or damage texts are no numbers (their
    // messages go to `skipped`).
    static std::vector<const DamageStat*> TableColumns(const Weapon& weapon,
                                                       const StatContext& context,
                                                       std::vector<std::string>* skipped = nullptr);
    // One damage table; a band that cannot be computed is left out and named in `skipped`.
    static zv::Result<DamageTable> BuildTable(const Weapon& weapon, std::string_view key,
                                              const StatContext& context,
                                              const std::vector<std::string>& bodyOptions);
    // Whether the table of `key` ("TTK", "STK") takes the expected row.
    static bool HasExpectedRow(std::string_view key);
    // The expected row of the table `key` over `columns` (of TableColumns) for the card's
    // weapon and loadout in `context`: "EXPECTED", "EXPECTED (P% HEAD)", the shots with two
    // decimals or the time as the TTK table writes it.
    static zv::Result<DamageTableRow> ExpectedRow(std::string_view key, const StatContext& context,
                                                  const HeadshotShare& share,
                                                  const std::vector<const DamageStat*>& columns);
};

} // namespace zorvik
