#pragma once

#include "content/DamageStat.h"
#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The damage queries of the stat card: the damage calculation for the weapon and loadout open
// on the card (`currentWeapon`, `currentLoadout` of the context), with the context's health,
// time-to-kill option and damage-per-second formula. Every call evaluates the profile afresh.
// A profile whose damage or range texts are no numbers, or a context without an open weapon,
// answers the message instead of a value.
//
// The overloads without a context read StatContext::Current().
class DamageQueries {
public:
    static zv::Result<float> GetDamage(const DamageStat& damageStat, std::string_view bodyOption,
                                       const StatContext& context);
    static zv::Result<float> GetSTK(const DamageStat& damageStat, std::string_view bodyOption,
                                    const StatContext& context);
    static zv::Result<float> GetTTK(const DamageStat& damageStat, std::string_view bodyOption,
                                    const StatContext& context);
    static zv::Result<float> GetDPS(const DamageStat& damageStat, std::string_view bodyOption,
                                    const StatContext& context);

    // The same values written with "{0:0.#}", "{0}", "{0:0.000}" and "{0}".
    static zv::Result<std::string> GetDamageFormatted(const DamageStat& damageStat,
                                                      std::string_view bodyOption,
                                                      const StatContext& context);
    static zv::Result<std::string> GetSTKFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption,
                                                   const StatContext& context);
    static zv::Result<std::string> GetTTKFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption,
                                                   const StatContext& context);
    static zv::Result<std::string> GetDPSFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption,
                                                   const StatContext& context);

    // The attachment modifier of one stat over the card's loadout, and a value with it applied.
    static float GetMultiplier(std::string_view statName, const StatContext& context);
    static float GetMultiplierValue(std::string_view statName, float value,
                                    const StatContext& context);

    // The range header of a damage-table column: "<size=80%>0-{hi}m" for a band from 0,
    // "<size=80%>{lo}m+" for a band reaching 1000 m or more, "<size=80%>{lo}m-{hi}m" otherwise;
    // the bounds with the loadout's range modifier, rounded to one decimal (halves to even).
    static zv::Result<std::string> GetRangeText(const DamageStat& damageStat,
                                                const StatContext& context);
    // The text of one damage-table cell for the quantity "DAMAGE", "TTK", "STK" or "DPS";
    // nothing (an empty text) for any other quantity.
    static zv::Result<std::string> GetCellText(const DamageStat& damageStat,
                                               std::string_view quantity,
                                               std::string_view bodyOption,
                                               const StatContext& context);
    // The columns of the damage tables: the weapon's profiles for the mode, in list order.
    static std::vector<const DamageStat*> Columns(const Weapon& weapon, std::string_view modeCode);

    static zv::Result<float> GetDamage(const DamageStat& damageStat, std::string_view bodyOption);
    static zv::Result<float> GetSTK(const DamageStat& damageStat, std::string_view bodyOption);
    static zv::Result<float> GetTTK(const DamageStat& damageStat, std::string_view bodyOption);
    static zv::Result<float> GetDPS(const DamageStat& damageStat, std::string_view bodyOption);
    static zv::Result<std::string> GetDamageFormatted(const DamageStat& damageStat,
                                                      std::string_view bodyOption);
    static zv::Result<std::string> GetSTKFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption);
    static zv::Result<std::string> GetTTKFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption);
    static zv::Result<std::string> GetDPSFormatted(const DamageStat& damageStat,
                                                   std::string_view bodyOption);
    static float GetMultiplier(std::string_view statName);
    static float GetMultiplierValue(std::string_view statName, float value);
};

} // namespace zorvik
