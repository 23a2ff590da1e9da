/*
 * Keeps the choices that define one stat chart together with the weapons it ranks, and edits the
 * list of saved charts. Taps and a reopened chart fill the same fields, from which Settings()
 * gives the ranking its input and SaveTo() makes a new saved chart. Save(), Rename(), Delete() and
 * Restore() change the saved data in memory first and then call write(), so a failed write leaves
 * the change in memory.
 */
#include "screens/charts/StatChartsController.h"

#include "content/DataController.h"
#include "content/Definitions.h"
#include "engine/platform/Uuid.h"
#include "engine/platform/ZVDebug.h"
#include "screens/compare/WeaponLoader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zorvik {

void StatChartsController::Initialize() {
    otherWeapons = {};
    selectedWeaponClasses = {};
    selectedStat.clear();
}

// Clears the old chart first, because the classes below are appended and would otherwise join
// those of the previous chart.
void StatChartsController::Initialize(const StatChart& statChart) {
    Initialize();
    for (const Text& weaponClass : statChart.weaponClasses) {
        selectedWeaponClasses.push_back(weaponClass.str());
        if (std::string_view other = Definitions::OtherClassSpelling(weaponClass.view());
            !other.empty()) {
            selectedWeaponClasses.emplace_back(other);
        }
    }
    selectedStat = statChart.statName.str();
    selectedBodyOption = statChart.bodyOption.str();
    // A range the slider cannot show (not a number, negative, beyond 1000 m) opens at 25 m; the
    // saved chart keeps what it has.
    currentRange = statChart.range;
    // NaN makes both comparisons false, so it takes the isfinite test to catch it. The limits
    // themselves pass: 0 and 1000 stay as they are.
    if (!std::isfinite(currentRange) || currentRange < 0.0f || currentRange > kMaxRange) {
        zv::ZVDebug::Log("Stat chart \"" + statChart.Name.str() + "\": range " +
                         std::to_string(statChart.range) + " m cannot be used, opened at 25 m");
        currentRange = kDefaultRange;
    }
}

void StatChartsController::ClearWeapons() {
    otherWeapons = {};
}

// On failure otherWeapons is left as it was, so a caller can go on with the next weapon.
zv::Status StatChartsController::AddWeapon(const Weapon& weapon,
                                           std::shared_ptr<const Loadout> loadout) {
    zv::Result<LoadedWeapon> loaded =
        WeaponLoader::Of(DataController::Instance(), StatContext::Current())
            .Load(weapon, std::move(loadout));
    if (!loaded) {
        zv::ZVDebug::Log("Stat chart: " + loaded.error());
        return zv::Failure{loaded.error()};
    }
    otherWeapons.push_back(loaded.value());
    return {};
}

void StatChartsController::AddWeaponClass(std::string_view weaponClassName) {
    if (weaponClassName == "ALL") {
        selectedWeaponClasses.clear();
        return;
    }
    auto it =
        std::find(selectedWeaponClasses.begin(), selectedWeaponClasses.end(), weaponClassName);
    // Removing the last class leaves the list empty, which means every class: after two taps on
    // the same name in a new chart, HasWeaponClass("ALL") is true again.
    if (it != selectedWeaponClasses.end()) {
        selectedWeaponClasses.erase(it);
    } else {
        selectedWeaponClasses.emplace_back(weaponClassName);
    }
}

bool StatChartsController::HasWeaponClass(std::string_view weaponClassName) const {
    if (weaponClassName == "ALL") {
        return selectedWeaponClasses.empty();
    }
    return std::find(selectedWeaponClasses.begin(), selectedWeaponClasses.end(), weaponClassName) !=
           selectedWeaponClasses.end();
}

std::vector<RankedWeapon> StatChartsController::SortByStat(std::string_view statName) const {
    return StatChartRanking::SortByStat(otherWeapons, statName);
}

std::vector<RankedWeapon> StatChartsController::SortByStatAndBodyOption() const {
    return StatChartRanking::SortByStatAndBodyOption(otherWeapons, Settings());
}

StatChartSettings StatChartsController::Settings() const {
    return {selectedStat, selectedBodyOption, currentRange};
}

// The answered reference points into savedData.statCharts and holds until that list next changes.
const StatChart& StatChartsController::SaveTo(SavedData& savedData) const {
    StatChart chart;
    chart.ID = zv::Uuid::v4();
    chart.Name = kNewChartName;
    chart.statName = selectedStat;
    chart.bodyOption = selectedBodyOption;
    // A copy: class taps made after saving change the chart being built, not the saved one.
    for (const std::string& weaponClass : selectedWeaponClasses) {
        chart.weaponClasses.emplace_back(weaponClass);
    }
    chart.range = currentRange;
    savedData.statCharts.push_back(std::move(chart));
    return savedData.statCharts.back();
}

bool StatChartsController::write(std::string_view what) {
    DataController* data = DataController::Instance();
    // Missing saved data is turned into a failed status, so it takes the same path to the log as a
    // failed write.
    zv::Status status = data != nullptr ? data->Save() : zv::Status(zv::Failure{"no saved data"});
    if (!status) {
        zv::ZVDebug::Log(std::string(what) + status.error());
    }
    return status.ok();
}

bool StatChartsController::Save() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        zv::ZVDebug::Log("Stat chart not saved: no saved data");
        return false;
    }
    SaveTo(data->savedData);
    return write("Stat chart not saved: ");
}

// Stops at the first chart with the ID. The outcome of the write is dropped on purpose: true tells
// that the name changed in memory, even if the file could not be written.
bool StatChartsController::Rename(std::string_view chartId, std::string_view name) {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return false;
    }
    for (StatChart& chart : data->savedData.statCharts) {
        if (chart.ID.view() == chartId) {
            if (chart.Name.view() == name) {
                return false;
            }
            chart.Name = std::string(name);
            (void)write("Stat chart not renamed: ");
            return true;
        }
    }
    return false;
}

bool StatChartsController::Delete(std::string_view chartId) {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return false;
    }
    // An ID that matches no chart removes nothing, yet the file is still written and its result
    // answered.
    std::erase_if(data->savedData.statCharts,
                  [chartId](const StatChart& chart) { return chart.ID.view() == chartId; });
    return write("Stat chart not deleted from the file: ");
}

bool StatChartsController::Restore(const std::vector<std::pair<StatChart, std::size_t>>& removed) {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return false;
    }
    auto& saved = data->savedData.statCharts;
    // Indexes must ascend, since each counts the charts put back before it. With A and B deleted
    // from A, B, C, inserting A at 0 and then B at 1 restores the order; B first would give A, C,
    // B. The min() turns an index beyond a list that has since become shorter into an append.
    for (const auto& [chart, index] : removed) {
        saved.insert(saved.begin() + static_cast<std::ptrdiff_t>(std::min(index, saved.size())),
                     chart);
    }
    return write("Stat chart not put back into the file: ");
}

} // namespace zorvik
