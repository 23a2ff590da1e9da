/*
 * Holds the weapon-stat settings, moves them to and from the preference store, and packs them into
 * the context that the damage queries calculate with. Loading reads the stored texts, fills in
 * defaults for absent keys, splits the lists and writes the result straight back. The toggles
 * change only the lists in memory, so a caller follows them with Save(), which stores the settings
 * and then notifies the listeners of settingsChanged. Each query builds a new StatContext from the
 * current members, so a changed option counts from the next call on.
 */
#include "app/WeaponStatController.h"

#include "app/AppController.h"
#include "content/Games.h"

#include "content/Definitions.h"
#include "content/TextList.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "stats/DamageQueries.h"

#include <algorithm>

namespace zorvik {

namespace {

// Joins the keys in the map's own order, in the form SplitList takes apart again. The flag marks
// the first entry, because testing for empty output would lose the comma after an empty first key.
template <class Map>
std::string joinKeys(const Map& map) {
    std::string out;
    bool first = true;
    for (const auto& entry : map) {
        if (!first) {
            out += ',';
        }
        out += entry.first;
        first = false;
    }
    return out;
}

// Removes only the first match, so a list holding an entry twice still holds it after one call.
// Switching an entry off and on again moves it to the end: A,B becomes B and then B,A.
void toggle(std::vector<std::string>& list, std::string_view entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) {
        list.erase(it);
    } else {
        list.emplace_back(entry);
    }
}

} // namespace

void WeaponStatController::start() {
    Load();
}

void WeaponStatController::Load() {
    if (zv::Runtime* runtime = zv::Runtime::currentOrNull()) {
        Load(runtime->prefs());
    } else {
        // The members keep the values they had, which at first start are the initialisers in the
        // header.
        zv::ZVDebug::Log("Stat settings not restored: no preference store");
    }
}

void WeaponStatController::Load(zv::Preferences& preferences) {
    std::string optionStats = preferences.getString(kStatOptionStatsKey, "");
    std::string stats = preferences.getString(kSelectedStatsKey, "");
    std::string bodyOptions = preferences.getString(kSelectedBodyOptionsKey, "");
    dpsOption = preferences.getString(kDpsOptionKey, "STANDARD");
    ttkOption = preferences.getString(kTtkOptionKey, "");
    // Only the exact text "ON" switches the row on; Save writes "OFF" for the other case.
    expectedShown = preferences.getString(kExpectedShownKey, "") == "ON";
    expectedHeadShare = ClampHeadShare(preferences.getInt(kExpectedHeadShareKey, 50));

    // Presence, not content, decides a default: a key stored with the empty text stays empty.
    if (!preferences.hasKey(kSelectedStatsKey)) {
        // Every stat defined at that moment is selected. As the result is stored below, a stat
        // added to the definitions later is not selected by itself for a user who already has this
        // key.
        stats = joinKeys(Definitions::StatDefn);
    }
    if (!preferences.hasKey(kSelectedBodyOptionsKey)) {
        bodyOptions = joinKeys(Definitions::BodyOptionDefinitions);
    }
    if (!preferences.hasKey(kStatOptionStatsKey)) {
        optionStats = Definitions::kDamageStatType;
    }

    statOptionStats = SplitList(optionStats);
    selectedStats = SplitList(stats);
    selectedBodyOptions = SplitList(bodyOptions);
    // Has to come after the hasKey tests, since it writes all the keys and would make each of them
    // look present. This overload does not invoke settingsChanged, so loading is silent.
    Save(preferences);
}

void WeaponStatController::Save() {
    if (zv::Runtime* runtime = zv::Runtime::currentOrNull()) {
        Save(runtime->prefs());
    } else {
        zv::ZVDebug::Log("Stat settings not saved: no preference store");
    }
    // Listeners are told after the write, and also when there was no store, because the values in
    // memory have changed either way.
    settingsChanged.invoke();
}

void WeaponStatController::SettingsChanged() {
    settingsChanged.invoke();
}

StatCardSelection WeaponStatController::GetCardSelection() const {
    StatCardSelection selection;
    selection.statOptionStats = statOptionStats;
    selection.selectedStats = selectedStats;
    selection.selectedBodyOptions = selectedBodyOptions;
    // While the row is off, the head share is left out of the selection but kept in the member, so
    // switching the row on again brings back the last percentage.
    if (expectedShown) {
        selection.expected = HeadshotShare{expectedHeadShare, "CHEST"};
    }
    return selection;
}

// Writes under the same keys and in the same text forms that Load reads; a new setting has to be
// added to both.
void WeaponStatController::Save(zv::Preferences& preferences) const {
    preferences.setString(kStatOptionStatsKey, JoinList(statOptionStats));
    preferences.setString(kSelectedStatsKey, JoinList(selectedStats));
    preferences.setString(kSelectedBodyOptionsKey, JoinList(selectedBodyOptions));
    preferences.setString(kDpsOptionKey, dpsOption);
    preferences.setString(kTtkOptionKey, ttkOption);
    preferences.setString(kExpectedShownKey, expectedShown ? "ON" : "OFF");
    preferences.setInt(kExpectedHeadShareKey, expectedHeadShare);
}

void WeaponStatController::SelectStat(std::string_view statName) {
    toggle(selectedStats, statName);
}

void WeaponStatController::SelectBodyOption(std::string_view bodyOption) {
    toggle(selectedBodyOptions, bodyOption);
}

std::string WeaponStatController::GetGameMode() const {
    return GetGameMode(AppController::SelectedGame(), mwGameMode, cwGameMode);
}

// Only the mode belonging to the given game counts: for "CW" with CW_Zombies the answer is
// "ZOMBIES", whatever the MW mode is. A mode of None, or a game that neither test accepts, gives
// the empty code.
std::string WeaponStatController::GetGameMode(std::string_view codGame, MWGameMode mwGameMode,
                                              CWGameMode cwGameMode) {
    if (Games::IsMW(codGame)) {
        switch (mwGameMode) {
        case MWGameMode::Warzone:
            return "WZ";
        case MWGameMode::Multiplayer:
            return "MP";
        case MWGameMode::CDL:
            return "CDL";
        default:
            return "";
        }
    }
    if (Games::IsCW(codGame)) {
        switch (cwGameMode) {
        case CWGameMode::Multiplayer:
            return "MP";
        case CWGameMode::CW_Zombies:
            return "ZOMBIES";
        default:
            return "";
        }
    }
    return "";
}

// The mode code is worked out for the game passed in, which need not be the selected one; the
// health, options, weapon and loadout are the controller's own in either case.
StatContext WeaponStatController::GetStatContext(std::string_view codGame) const {
    StatContext context;
    context.codGame = std::string(codGame);
    context.gameModeCode = GetGameMode(codGame, mwGameMode, cwGameMode);
    context.currentHealth = currentHealth;
    context.ttkOption = ttkOption;
    context.dpsOption = dpsOption;
    // A plain pointer, null when no weapon is open. It does not keep the weapon alive, so a
    // context should not outlast the shared pointer it was taken from.
    context.currentWeapon = currentWeapon.get();
    context.currentLoadout = currentLoadout;
    return context;
}

StatContext WeaponStatController::GetStatContext() const {
    return GetStatContext(AppController::SelectedGame());
}

zv::Result<float> WeaponStatController::GetDamage(const DamageStat& damageStat,
                                                  std::string_view bodyOption) const {
    return DamageQueries::GetDamage(damageStat, bodyOption, GetStatContext());
}

zv::Result<float> WeaponStatController::GetSTK(const DamageStat& damageStat,
                                               std::string_view bodyOption) const {
    return DamageQueries::GetSTK(damageStat, bodyOption, GetStatContext());
}

zv::Result<float> WeaponStatController::GetTTK(const DamageStat& damageStat,
                                               std::string_view bodyOption) const {
    return DamageQueries::GetTTK(damageStat, bodyOption, GetStatContext());
}

zv::Result<float> WeaponStatController::GetDPS(const DamageStat& damageStat,
                                               std::string_view bodyOption) const {
    return DamageQueries::GetDPS(damageStat, bodyOption, GetStatContext());
}

zv::Result<std::string>
WeaponStatController::GetDamageFormatted(const DamageStat& damageStat,
                                         std::string_view bodyOption) const {
    return DamageQueries::GetDamageFormatted(damageStat, bodyOption, GetStatContext());
}

zv::Result<std::string> WeaponStatController::GetSTKFormatted(const DamageStat& damageStat,
                                                              std::string_view bodyOption) const {
    return DamageQueries::GetSTKFormatted(damageStat, bodyOption, GetStatContext());
}

zv::Result<std::string> WeaponStatController::GetTTKFormatted(const DamageStat& damageStat,
                                                              std::string_view bodyOption) const {
    return DamageQueries::GetTTKFormatted(damageStat, bodyOption, GetStatContext());
}

zv::Result<std::string> WeaponStatController::GetDPSFormatted(const DamageStat& damageStat,
                                                              std::string_view bodyOption) const {
    return DamageQueries::GetDPSFormatted(damageStat, bodyOption, GetStatContext());
}

float WeaponStatController::GetMultiplier(std::string_view statName) const {
    return DamageQueries::GetMultiplier(statName, GetStatContext());
}

float WeaponStatController::GetMultiplierValue(std::string_view statName, float value) const {
    return DamageQueries::GetMultiplierValue(statName, value, GetStatContext());
}

// Commas inside entries are not escaped, so an entry "A,B" would come back as two. The index
// decides on the comma so that an empty first entry survives: "" and "A" become ",A".
std::string WeaponStatController::JoinList(const std::vector<std::string>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += list[i];
    }
    return out;
}

// An empty list does not survive the round trip as such: it is stored as the empty text, which
// splits into one empty entry. Code that reads the lists must cope with that entry.
std::vector<std::string> WeaponStatController::SplitList(std::string_view text) {
    return TextList::Split(text, ',');
}

// Adds half a step, 2, before the whole-number division: 47 gives 49 / 5 = 9 and so 45, while 48
// gives 50 / 5 = 10 and so 50.
std::int32_t WeaponStatController::ClampHeadShare(std::int32_t percent) {
    // Limiting comes first, so the sum below can neither overflow nor be negative. 100 is itself a
    // multiple of the step, so rounding cannot go past it: 102 / 5 * 5 is 100.
    const std::int32_t within = std::clamp(percent, 0, 100);
    const std::int32_t step = kExpectedHeadShareStep;
    return (within + step / 2) / step * step;
}

} // namespace zorvik
