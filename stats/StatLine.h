#pragma once

#include "content/Attachment.h"
#include "content/StatContext.h"
#include "content/Weapon.h"

#include <span>
#include <string>
#include <string_view>

namespace zorvik {

// The three texts of one stat line of the stat card: the stat's display name, its value with
// the loadout applied and its unit, and the signed, coloured change the attachments make.
struct StatLineTexts {
    std::string statNameText;
    std::string statValue;
    // Empty when the change rounds to 0.00 %.
    std::string statChange;
    // What the change's colour says: it helps the player, or it hurts (None without a change
    // or when the stat has no good direction).
    enum class Verdict { None, Better, Worse };
    Verdict verdict = Verdict::None;
};

// How a stat line is filled, independent of the labels that show it (SingleStat shows these
// texts; the command-line card prints them).
class StatLine {
public:
    // Good and bad colours of the "Range" and "Damage" change lines.
    static constexpr std::string_view kDamageGoodColor = "<color=#117722>";
    static constexpr std::string_view kDamageBadColor = "<color=#FF6633>";

    // The attachment modifier of a stat over `attachments`; for "ADSSpeed" outside the "CW" game
    // two or more attachments that change it are weighted by type.
    static float GetMultiplier(std::string_view statName, std::span<const Attachment> attachments,
                               std::string_view codGame);

    // The line for one stat tag of `weapon` with `attachments`: for "Range" and "Damage" the
    // damage line (Damage below), otherwise the value in the stat's Format and Unit and the
    // absolute change, coloured by whether it helps the player.
    static StatLineTexts Initialize(const Weapon& weapon, std::string_view statName,
                                    std::span<const Attachment> attachments,
                                    std::string_view codGame);
    // A damage line ("Range" or "Damage"): no value, the percentage change of the loadout.
    static StatLineTexts InitializeDamage(std::string_view statName,
                                          std::span<const Attachment> attachments,
                                          std::string_view codGame);

    // The same for the stat card's loadout and game in `context`.
    static StatLineTexts Initialize(const Weapon& weapon, std::string_view statName,
                                    const StatContext& context);
};

} // namespace zorvik
