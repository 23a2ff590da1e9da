/*
 * Answers the stat card's questions about a damage profile: its numbers for a body option, the
 * same numbers as cell text, its range heading, and which profiles get a column in a mode. The
 * four numeric getters go through one helper, which builds a calculation from the context's weapon
 * and loadout and asks it a single question. The formatted getters wrap the numeric ones, and the
 * cell lookup picks among the formatted ones by quantity name. Failures travel up as results
 * through all these layers. The overloads without a context fetch the current one and forward to
 * their full versions.
 */
#include "stats/DamageQueries.h"

#include "content/DataAccess.h"
#include "content/Loadout.h"
#include "stats/AttachmentModifier.h"
#include "stats/CalculatedDamageStat.h"
#include "stats/ZVFormat.h"

#include <cmath>
#include <optional>

namespace zorvik {

namespace {

// A fresh evaluation of `damageStat` for the card's weapon and loadout, with the context's
// health and options, answering `q` (on the stack: a stat card runs one per cell).
template <class Query>
zv::Result<float> query(const DamageStat& damageStat, const StatContext& context, Query q) {
    // Must come before the calculation is built, because the constructor call below dereferences
    // the weapon pointer.
    if (context.currentWeapon == nullptr) {
        return zv::Failure{"no weapon is open on the stat card"};
    }
    CalculatedDamageStat calculated(*context.currentWeapon, damageStat, context);
    // The question is asked only of a valid calculation; otherwise its own error text becomes the
    // failure the caller sees.
    if (!calculated.valid()) {
        return zv::Failure{calculated.error()};
    }
    // Health and the two options are set on the object before q runs, so the answer is worked out
    // with the context's values.
    calculated.currentHealth = context.currentHealth;
    calculated.ttkOption = context.ttkOption;
    calculated.dpsOption = context.dpsOption;
    return q(calculated);
}

// A failed value is handed on before value.value() is reached, so a failure keeps its message and
// is never formatted as a number.
zv::Result<std::string> formatted(const zv::Result<float>& value, std::string_view format) {
    ZV_TRY(value);
    return ZVFormat::FormatFloat(format, value.value());
}

// The result is a span and owns nothing: use it while the context's loadout is alive and its
// attachments are unchanged.
std::span<const Attachment> cardAttachments(const StatContext& context) {
    return AttachmentModifier::AttachmentsOf(context.currentLoadout.get());
}

// Widens to double before scaling, so the multiplication adds no float rounding. In the default
// rounding mode a half goes to the even neighbour: 0.25 becomes 2.5, then 2, and gives 0.2, while
// 0.75 becomes 7.5, then 8, and gives 0.8.
double roundToTenth(float value) {
    return std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
}

} // namespace

zv::Result<float> DamageQueries::GetDamage(const DamageStat& damageStat,
                                           std::string_view bodyOption,
                                           const StatContext& context) {
    // The lambda captures bodyOption by reference, which holds because query calls it before
    // returning and does not keep it.
    return query(damageStat, context,
                 [&](const CalculatedDamageStat& d) { return d.GetDamage(bodyOption); });
}

zv::Result<float> DamageQueries::GetSTK(const DamageStat& damageStat, std::string_view bodyOption,
                                        const StatContext& context) {
    return query(damageStat, context,
                 [&](const CalculatedDamageStat& d) { return d.GetSTK(bodyOption); });
}

zv::Result<float> DamageQueries::GetTTK(const DamageStat& damageStat, std::string_view bodyOption,
                                        const StatContext& context) {
    return query(damageStat, context,
                 [&](const CalculatedDamageStat& d) { return d.GetTTK(bodyOption); });
}

zv::Result<float> DamageQueries::GetDPS(const DamageStat& damageStat, std::string_view bodyOption,
                                        const StatContext& context) {
    return query(damageStat, context,
                 [&](const CalculatedDamageStat& d) { return d.GetDPS(bodyOption); });
}

zv::Result<std::string> DamageQueries::GetDamageFormatted(const DamageStat& damageStat,
                                                          std::string_view bodyOption,
                                                          const StatContext& context) {
    // At most one decimal, so a whole number shows without a decimal point.
    return formatted(GetDamage(damageStat, bodyOption, context), "{0:0.#}");
}

zv::Result<std::string> DamageQueries::GetSTKFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption,
                                                       const StatContext& context) {
    return formatted(GetSTK(damageStat, bodyOption, context), "{0}");
}

zv::Result<std::string> DamageQueries::GetTTKFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption,
                                                       const StatContext& context) {
    // Three fixed decimals, so 0.35 reads 0.350 and times in neighbouring cells line up in length.
    return formatted(GetTTK(damageStat, bodyOption, context), "{0:0.000}");
}

zv::Result<std::string> DamageQueries::GetDPSFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption,
                                                       const StatContext& context) {
    return formatted(GetDPS(damageStat, bodyOption, context), "{0}");
}

float DamageQueries::GetMultiplier(std::string_view statName, const StatContext& context) {
    return AttachmentModifier::Sum(cardAttachments(context), statName);
}

float DamageQueries::GetMultiplierValue(std::string_view statName, float value,
                                        const StatContext& context) {
    // The attachments' effects are summed first and the sum is applied once, rather than applying
    // each attachment to the result of the one before.
    return AttachmentModifier::Apply(value, GetMultiplier(statName, context));
}

zv::Result<std::string> DamageQueries::GetRangeText(const DamageStat& damageStat,
                                                    const StatContext& context) {
    // The bounds are stored as text, so both are parsed before either is used.
    std::optional<float> a = ZVFormat::ReadFloat(damageStat.MinRange);
    std::optional<float> b = ZVFormat::ReadFloat(damageStat.MaxRange);
    if (!a || !b) {
        // With both bounds unreadable, MinRange is the one reported; MaxRange is named only when
        // MinRange did parse.
        const Text& bad = a ? damageStat.MaxRange : damageStat.MinRange;
        return zv::Failure{"damage profile of " + damageStat.WeaponTag.str() + ": " +
                           (a ? "MaxRange" : "MinRange") + " \"" + bad.str() +
                           "\" is not a number"};
    }
    // Resolved once, on the first call that gets this far, and reused by later calls instead of
    // looking the name up for every heading.
    static const AttachmentModifier::Field rangeField = AttachmentModifier::FieldOf("Range");
    const float range = AttachmentModifier::Sum(cardAttachments(context), rangeField);
    // Rounding follows the range modifier, so the heading shows the stretched bounds. It also
    // removes float residue: 28.6 held as a float is slightly off once widened to double, and
    // rounding brings it back to 28.6.
    double lo = roundToTenth(AttachmentModifier::Apply(*a, range));
    double hi = roundToTenth(AttachmentModifier::Apply(*b, range));
    // Tests the stored bound, not the stretched one. As this check comes first, a band that starts
    // at 0 shows its upper end even when that is 1000 or more.
    if (*a == 0.0f) {
        return ZVFormat::Format("<size=80%>0-{0}m", {hi});
    }
    // A stored upper bound of 1000 or more counts as open-ended. Testing it before the modifier
    // means attachments that shorten range cannot turn "46.6m+" into a closed band.
    if (*b >= 1000.0f) {
        return ZVFormat::Format("<size=80%>{0}m+", {lo});
    }
    return ZVFormat::Format("<size=80%>{0}m-{1}m", {lo, hi});
}

zv::Result<std::string> DamageQueries::GetCellText(const DamageStat& damageStat,
                                                   std::string_view quantity,
                                                   std::string_view bodyOption,
                                                   const StatContext& context) {
    if (quantity == "DAMAGE") {
        return GetDamageFormatted(damageStat, bodyOption, context);
    }
    if (quantity == "TTK") {
        return GetTTKFormatted(damageStat, bodyOption, context);
    }
    if (quantity == "STK") {
        return GetSTKFormatted(damageStat, bodyOption, context);
    }
    if (quantity == "DPS") {
        return GetDPSFormatted(damageStat, bodyOption, context);
    }
    // A quantity other than the four exact, upper-case names above gives empty text as a success,
    // so a caller cannot detect a misspelt name by checking for failure.
    return std::string();
}

// Keeps the order of the weapon's profiles. The pointers lead into weapon.DamageStats, so the
// weapon must outlive the result and its profiles must not be added to or removed meanwhile; do
// not pass a temporary.
std::vector<const DamageStat*> DamageQueries::Columns(const Weapon& weapon,
                                                      std::string_view modeCode) {
    std::vector<const DamageStat*> columns;
    for (const DamageStat& profile : weapon.DamageStats) {
        if (DataAccess::AppliesToMode(profile, modeCode)) {
            columns.push_back(&profile);
        }
    }
    return columns;
}

// From here on, each overload reads the current context anew on every call. To be sure that
// several cells describe the same weapon and loadout, pass one context to the full versions.
zv::Result<float> DamageQueries::GetDamage(const DamageStat& damageStat,
                                           std::string_view bodyOption) {
    return GetDamage(damageStat, bodyOption, StatContext::Current());
}
zv::Result<float> DamageQueries::GetSTK(const DamageStat& damageStat, std::string_view bodyOption) {
    return GetSTK(damageStat, bodyOption, StatContext::Current());
}
zv::Result<float> DamageQueries::GetTTK(const DamageStat& damageStat, std::string_view bodyOption) {
    return GetTTK(damageStat, bodyOption, StatContext::Current());
}
zv::Result<float> DamageQueries::GetDPS(const DamageStat& damageStat, std::string_view bodyOption) {
    return GetDPS(damageStat, bodyOption, StatContext::Current());
}
zv::Result<std::string> DamageQueries::GetDamageFormatted(const DamageStat& damageStat,
                                                          std::string_view bodyOption) {
    return GetDamageFormatted(damageStat, bodyOption, StatContext::Current());
}
zv::Result<std::string> DamageQueries::GetSTKFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption) {
    return GetSTKFormatted(damageStat, bodyOption, StatContext::Current());
}
zv::Result<std::string> DamageQueries::GetTTKFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption) {
    return GetTTKFormatted(damageStat, bodyOption, StatContext::Current());
}
zv::Result<std::string> DamageQueries::GetDPSFormatted(const DamageStat& damageStat,
                                                       std::string_view bodyOption) {
    return GetDPSFormatted(damageStat, bodyOption, StatContext::Current());
}
float DamageQueries::GetMultiplier(std::string_view statName) {
    return GetMultiplier(statName, StatContext::Current());
}
float DamageQueries::GetMultiplierValue(std::string_view statName, float value) {
    return GetMultiplierValue(statName, value, StatContext::Current());
}

} // namespace zorvik
