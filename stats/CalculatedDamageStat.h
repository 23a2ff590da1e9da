#pragma once

#include "content/Attachment.h"
#include "content/DamageStat.h"
#include "content/StatContext.h"
#include "content/Weapon.h"
#include "stats/AttachmentModifier.h"
#include "stats/BodyPart.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zorvik {

struct LoadedWeapon;
struct Loadout;

// One damage profile evaluated for a weapon with a loadout: damage per hit, bullets to kill,
// time to kill and damage per second for one body part or body option, with the range band
// stretched by the loadout's range modifier.
//
// All arithmetic is single-precision and done in the order of the formulas. The damage texts,
// MinRange, MaxRange and BurstBullets of the profile must be numbers; when one is not, the object
// is not `valid()`, `error()` says which text, and every query answers 0. The weapon, the profile
// and the loadout are referred to, not copied: they must outlive this object.
class CalculatedDamageStat {
public:
    // For the damage queries of the stat card: evaluates `damageStat` of `weapon` with the
    // weapon and loadout of the stat card in `context` (`weapon` when no card weapon is set).
    CalculatedDamageStat(const Weapon& weapon, const DamageStat& damageStat,
                         const StatContext& context);
    // The same with the installed app context.
    CalculatedDamageStat(const Weapon& weapon, const DamageStat& damageStat);
    // For a loaded weapon: its weapon and loadout.
    CalculatedDamageStat(const LoadedWeapon& loadedWeapon, const DamageStat& damageStat);

    const DamageStat* damageStat = nullptr;
    // The weapon whose raw TriggerDelay, ADSSpeed and SprintToFire texts the time-to-kill options
    // add.
    const Weapon* weapon = nullptr;
    int currentHealth = 250;
    std::string ttkOption;
    std::string dpsOption = "STANDARD";
    float minRange = 0;
    float maxRange = 0;

    bool valid() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // The weapon whose RPM and VelocityMPS (with the loadout applied) the times use.
    const Weapon& loadedWeapon() const { return *m_loadedWeapon; }
    std::span<const Attachment> attachments() const;

    float GetMultiplier(std::string_view statName) const;
    float GetMultiplierValue(std::string_view statName, float value) const;
    // A field of the damage profile (SingleBurst, BurstBullets) with the loadout applied; a name
    // that is no field reads as 0.
    float GetValue(std::string_view statName) const;

    // Seconds between two shots.
    float SingleShot() const;
    int ShotsPerSecond() const;
    bool IsBurst() const { return m_burstBullets > 0; }

    float Damage(BodyPart part) const;
    int BTK(BodyPart part, int health) const;
    float TTK(BodyPart part, int health) const;
    // The time from the first to the `shots`-th shot by the formula of TTK (bursts included),
    // without the option time; writes no debug line.
    float TimeForShots(int shots) const;
    // `ttk` with the time of `ttkOption` added as GetTTK adds it (unchanged without an option or
    // a weapon).
    float WithOptionTime(float ttk) const;
    int DPS(BodyPart part) const;
    int DPS(BodyPart part, std::string_view formulaType) const;

    float GetDamage(std::string_view bodyOption) const;
    float GetSTK(std::string_view bodyOption) const;
    float GetTTK(std::string_view bodyOption) const;
    float GetDPS(std::string_view bodyOption) const;
    float GetVelocityTTK(std::string_view bodyOption, float currentRange) const;
    // "Damage", "TTK", "BTK", "DPS" or "VelocityTTK"; 0 for any other name.
    float GetStatValue(std::string_view statName, std::string_view bodyOption,
                       float currentRange) const;

    // Whether the band holds `range` (both ends inclusive).
    bool HoldsRange(float range) const { return minRange <= range && range <= maxRange; }

private:
    void readProfile();
    float timeForShots(int shots, float singleShot) const;
    // GetValue of a resolved field.
    float profileValue(const Text DamageStat::*field,
                       AttachmentModifier::Field attachmentField) const;

    const Weapon* m_loadedWeapon = nullptr;
    std::shared_ptr<const Loadout> m_loadout;
    std::array<float, 4> m_damage{};
    int m_burstBullets = 0;
    std::string m_error;
};

// Float to integer conversions that never overflow: NaN gives 0, values beyond the range of an
// int give its limits.
int truncateToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

} // namespace zorvik
