#pragma once

#include "content/Loadout.h"
#include "content/SavedData.h"
#include "content/StatChart.h"
#include "content/Weapon.h"
#include "engine/platform/Status.h"
#include "engine/scene/SingleInstance.h"
#include "screens/charts/StatChartRanking.h"
#include "stats/LoadedWeapon.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The stat chart being built or shown: the weapons taking part, the chosen weapon classes, the
// stat, body option and range it ranks by, and saving of the chart's definition.
//
// The two class names "Sub-Machine Gun" and "Submachine Gun" count as one class: reopening a
// chart selects both spellings, and the content query for stat charts accepts either.
class StatChartsController : public zv::SingleInstance<StatChartsController> {
public:
    // Weapons taking part, each with a loadout without attachments, in content order.
    std::vector<LoadedWeapon> otherWeapons;
    // "DAMAGE" or another value; only decides which mode button shows as selected.
    std::string statMode;
    float currentRange = 25.0f;
    // Empty: every class.
    std::vector<std::string> selectedWeaponClasses;
    // Empty: no chart yet.
    std::string selectedStat;
    std::string selectedBodyOption;

    static constexpr std::string_view kNewChartName = "Give me a name!";
    // The longest range of a chart in metres, and the range of a reopened chart whose own range
    // is not a number from 0 to that.
    static constexpr float kMaxRange = 1000.0f;
    static constexpr float kDefaultRange = 25.0f;

    // Starts a new, empty chart (the body option, mode and range stay).
    void Initialize();
    // Reopens a saved chart: its classes (with both submachine-gun spellings), stat, body option
    // and range (25 m when the saved range is no number from 0 to 1000 m). Its health is not
    // applied.
    void Initialize(const StatChart& statChart);

    void ClearWeapons();
    // Appends `weapon` (a record of the content set on display, which the entry keeps alive) with
    // `loadout` (and its saved loadouts), its damage profiles evaluated with the current stat
    // settings. A profile whose numbers cannot be read leaves the weapon out and answers the
    // message.
    zv::Status AddWeapon(const Weapon& weapon, std::shared_ptr<const Loadout> loadout);
    // The same with a copy of `loadout` (a saved loadout, for instance).
    zv::Status AddWeapon(const Weapon& weapon, const Loadout& loadout) {
        return AddWeapon(weapon, std::make_shared<const Loadout>(loadout));
    }

    // "ALL" clears the classes; another name is removed when chosen, appended otherwise.
    void AddWeaponClass(std::string_view weaponClassName);
    // "ALL": no class chosen; another name: that name is chosen.
    bool HasWeaponClass(std::string_view weaponClassName) const;

    std::vector<RankedWeapon> SortByStat(std::string_view statName) const;
    std::vector<RankedWeapon> SortByStatAndBodyOption() const;
    StatChartSettings Settings() const;

    // The saved charts. Each change below goes into the saved user data and is written to the
    // saved-data file at once; one that could not be written is logged and stays in memory
    // (the next save writes it).
    //
    // Appends the chart's definition, named "Give me a name!". The saved chart keeps its own
    // copy of the class list. False when no saved data is loaded (nothing is stored) or the
    // file could not be written.
    bool Save();
    // Names the saved chart `chartId` `name`; true when that changed its name (false: there is
    // no such chart or it has that name already, and nothing is written).
    bool Rename(std::string_view chartId, std::string_view name);
    // Removes every saved chart with the ID `chartId`; false when the file could not be written.
    bool Delete(std::string_view chartId);
    // Puts deleted charts back as they were (their IDs), each at its index of the saved charts,
    // in order; false when the file could not be written.
    bool Restore(const std::vector<std::pair<StatChart, std::size_t>>& removed);
    // Appends the chart to `savedData` without writing any file; answers the appended chart.
    const StatChart& SaveTo(SavedData& savedData) const;

private:
    // Writes the saved data; `what` names the change in the log line of a failure.
    static bool write(std::string_view what);
};

} // namespace zorvik
