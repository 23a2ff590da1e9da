#pragma once

#include "app/CWGameMode.h"
#include "app/MWGameMode.h"
#include "content/DamageStat.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"
#include "engine/scene/SingleInstance.h"
#include "engine/ui/UiEvent.h"
#include "stats/StatCard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Preferences;
}

namespace zorvik {

// The settings that decide how every weapon-stat screen computes and shows values: the game
// modes, the target's health, the time-to-kill and damage-per-second options, which stat groups,
// stats and body options are shown, and the weapon and loadout open on the stat card.
//
// The display settings (`statOptionStats`, `selectedStats`, `selectedBodyOptions`,
// `dpsOption`, `ttkOption`, `expectedShown`, `expectedHeadShare`) live in the preference store;
// whoever changes one calls `Save()` right after. The modes and the health live only while the app
// runs.
//
// The running scene's app context answers the stat calculation's context
// (StatContext::Current()) from the registered instance. A change of the settings is announced
// by `settingsChanged`: Save() announces it, and a change that is not stored (the modes, the
// health) is announced with SettingsChanged().
class WeaponStatController : public zv::SingleInstance<WeaponStatController> {
public:
    zv::UiEvent<> settingsChanged;

    // The weapon on the stat card, or nothing. It belongs to a content set and keeps it alive
    // (set it from DataController::Share), so a content refresh leaves it valid.
    std::shared_ptr<const Weapon> currentWeapon;
    // The attachment selection viewed or edited for `currentWeapon`, or nothing.
    std::shared_ptr<Loadout> currentLoadout;
    MWGameMode mwGameMode = MWGameMode::Warzone;
    CWGameMode cwGameMode = CWGameMode::Multiplayer;
    std::int32_t currentHealth = 250;
    // "", "TRIGGER_DELAY", "ADS_SPEED" or "SPRINT_TO_FIRE".
    std::string ttkOption;
    // "STANDARD" or the text of the alternative formula.
    std::string dpsOption = "STANDARD";
    std::vector<std::string> statOptionStats;
    std::vector<std::string> selectedStats;
    std::vector<std::string> selectedBodyOptions;
    // The expected row of the card's TTK and SHOTS tables: shown or not, and the share of hits
    // on the head in whole percent (a multiple of kExpectedHeadShareStep; the other hits on the
    // chest). Off at first start.
    bool expectedShown = false;
    std::int32_t expectedHeadShare = 50;
    static constexpr std::int32_t kExpectedHeadShareStep = 5;

    // Preference keys of the persisted settings.
    static constexpr std::string_view kStatOptionStatsKey = "STAT_OPTION_STATS";
    static constexpr std::string_view kSelectedStatsKey = "STAT_SELECTED_STATS";
    static constexpr std::string_view kSelectedBodyOptionsKey = "STAT_SELECTED_BODY_OPTIONS";
    static constexpr std::string_view kDpsOptionKey = "STAT_DPS_OPTION";
    static constexpr std::string_view kTtkOptionKey = "STAT_TTK_OPTION";
    // "ON" while the expected row is shown; absent or any other text: off.
    static constexpr std::string_view kExpectedShownKey = "STAT_EXPECTED_SHOWN";
    static constexpr std::string_view kExpectedHeadShareKey = "STAT_EXPECTED_HEAD_SHARE";

    // Restores the settings at first start.
    void start() override;

    // Restores the settings from the app's preference store (defaults for absent keys) and
    // writes them back at once. A stored head share outside 0-100 or off the 5 % steps is taken
    // to the nearest step within.
    void Load();
    void Load(zv::Preferences& preferences);
    // Writes the settings to the app's preference store and announces the change.
    void Save();
    // Announces a change of the settings that is not stored.
    void SettingsChanged();
    void Save(zv::Preferences& preferences) const;

    // Toggles a stat tag in `selectedStats`: removes its first occurrence, or appends it.
    // Does not save.
    void SelectStat(std::string_view statName);
    // The same toggle on `selectedBodyOptions`. Does not save.
    void SelectBodyOption(std::string_view bodyOption);

    // The mode code of the selected game (AppController) and its mode: "WZ", "MP", "CDL",
    // "ZOMBIES" or "".
    std::string GetGameMode() const;
    static std::string GetGameMode(std::string_view codGame, MWGameMode mwGameMode,
                                   CWGameMode cwGameMode);

    // Which groups, stats, body options and expected row the stat card shows.
    StatCardSelection GetCardSelection() const;
    // The stat calculation's view of this controller with the selected game `codGame`.
    StatContext GetStatContext(std::string_view codGame) const;
    // The same with the selected game of the app.
    StatContext GetStatContext() const;

    // The damage queries of the stat card (see DamageQueries): `damageStat` evaluated for
    // `currentWeapon` with `currentLoadout`, this controller's health and options. A profile
    // whose numbers cannot be read, or no weapon on the card, answers the message.
    zv::Result<float> GetDamage(const DamageStat& damageStat, std::string_view bodyOption) const;
    zv::Result<float> GetSTK(const DamageStat& damageStat, std::string_view bodyOption) const;
    zv::Result<float> GetTTK(const DamageStat& damageStat, std::string_view bodyOption) const;
    zv::Result<float> GetDPS(const DamageStat& damageStat, std::string_view bodyOption) const;
    zv::Result<std::string> GetDamageFormatted(const DamageStat& damageStat,
                                               std::string_view bodyOption) const;
    zv::Result<std::string> GetSTKFormatted(const DamageStat& damageStat,
                                            std::string_view bodyOption) const;
    zv::Result<std::string> GetTTKFormatted(const DamageStat& damageStat,
                                            std::string_view bodyOption) const;
    zv::Result<std::string> GetDPSFormatted(const DamageStat& damageStat,
                                            std::string_view bodyOption) const;
    // The attachment modifier of one stat over `currentLoadout`, and `value` with it applied.
    float GetMultiplier(std::string_view statName) const;
    float GetMultiplierValue(std::string_view statName, float value) const;

    // Lists as the preference store keeps them: entries joined with "," (no blank), and split
    // at every "," keeping empty pieces (the empty text gives one empty entry).
    static std::string JoinList(const std::vector<std::string>& list);
    static std::vector<std::string> SplitList(std::string_view text);
    // A head share in whole percent on the slider's steps: within 0-100, to the nearest step.
    static std::int32_t ClampHeadShare(std::int32_t percent);
};

} // namespace zorvik
