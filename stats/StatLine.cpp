/*
 * Writes the texts of one stat line: label, modified value, and the change with its verdict. Range
 * and Damage go to InitializeDamage, which gives the change as a percentage and no value; other
 * stats show the value and the change in the stat's own unit of measure. In both, the rounded
 * percentage decides whether there is a change at all and which way it points.
 */
#include "stats/StatLine.h"

#include "content/Definitions.h"
#include "content/Loadout.h"
#include "engine/platform/ZVDebug.h"
#include "stats/AttachmentModifier.h"
#include "stats/ZVFormat.h"
#include "stats/ZVUIHelper.h"

#include <cmath>
#include <optional>

namespace zorvik {

namespace {

// The modifier as a percentage with two decimals, halves to even: round(m x 100 x 100) / 100.
float percentage(float modifier) {
    // A modifier of 0.03125 gives 312.5, which rounds to the even 312 and so to 3.12.
    return std::nearbyint(modifier * 100.0f * 100.0f) / 100.0f;
}

} // namespace

float StatLine::GetMultiplier(std::string_view statName, std::span<const Attachment> attachments,
                              std::string_view codGame) {
    return AttachmentModifier::Weighted(attachments, statName, codGame);
}

StatLineTexts StatLine::Initialize(const Weapon& weapon, std::string_view statName,
                                   std::span<const Attachment> attachments,
                                   std::string_view codGame) {
    if (statName == "Range" || statName == "Damage") {
        return InitializeDamage(statName, attachments, codGame);
    }
    StatLineTexts line;
    line.statNameText = ZVUIHelper::GetStatLabel(statName, codGame);
    std::string_view format = Definitions::StatValue(statName, "Format").value_or("{0}");
    std::string_view unit = Definitions::StatValue(statName, "Unit").value_or("");

    float base = ZVFormat::GetFloat(weapon[statName].value_or(std::string_view{}));
    float m = GetMultiplier(statName, attachments, codGame);
    // With a base of 800 and a modifier of 0.1 the value is 880 and the change below is +80.
    line.statValue = ZVFormat::FormatFloat(format, base + base * m) + " " + std::string(unit);

    float p = percentage(m);
    float delta = std::nearbyint(base * m * 1000.0f) / 1000.0f;
    std::string change = ZVFormat::FormatFloat(format, delta);
    // Only the plus is added by hand; a negative number brings its own sign from the formatter.
    if (delta > 0.0f) {
        change = "+" + change;
    }
    // Tested on the rounded percentage, so a modifier of 0.00001 (0.1 before rounding) counts as
    // no change and leaves the verdict at its default.
    if (p == 0.0f) {
        return line;
    }
    std::optional<std::string_view> positiveIs = Definitions::StatValue(statName, "PositiveIs");
    // Without a direction the change is still shown, but with neither prefix nor verdict.
    if (!positiveIs) {
        zv::ZVDebug::Log("Stat not found " + std::string(statName));
        line.statChange = change;
        return line;
    }
    // True when both sides agree: a rise where positive is GOOD, or a drop where it is not. A
    // modifier of -0.1 on a stat not marked GOOD compares false with false and is Better.
    bool good = (p > 0.0f) == (*positiveIs == "GOOD");
    line.verdict = good ? StatLineTexts::Verdict::Better : StatLineTexts::Verdict::Worse;
    line.statChange =
        std::string(good ? Definitions::positiveStatsPrefix : Definitions::negativeStatsPrefix) +
        change;
    return line;
}

StatLineTexts StatLine::InitializeDamage(std::string_view statName,
                                         std::span<const Attachment> attachments,
                                         std::string_view codGame) {
    StatLineTexts line;
    line.statNameText = ZVUIHelper::GetStatLabel(statName, codGame);
    float p = percentage(GetMultiplier(statName, attachments, codGame));
    std::string text = ZVFormat::Format("{0:0.##}%", {p});
    if (p == 0.0f) {
        return line;
    }
    // A stat without PositiveIs counts as not GOOD here, so its rise is Worse, whereas Initialize
    // gives no verdict.
    bool higherIsGood = Definitions::StatValue(statName, "PositiveIs").value_or("") == "GOOD";
    const bool good = (p > 0.0f) == higherIsGood;
    line.verdict = good ? StatLineTexts::Verdict::Better : StatLineTexts::Verdict::Worse;
    // The color follows the same rule as `good`: a rise of 12.5 where higher is good gets the good
    // color and "+12.5%", a drop the bad one.
    if (p > 0.0f) {
        line.statChange =
            std::string(higherIsGood ? kDamageGoodColor : kDamageBadColor) + "+" + text;
    } else {
        line.statChange = std::string(higherIsGood ? kDamageBadColor : kDamageGoodColor) + text;
    }
    return line;
}

StatLineTexts StatLine::Initialize(const Weapon& weapon, std::string_view statName,
                                   const StatContext& context) {
    return Initialize(weapon, statName,
                      AttachmentModifier::AttachmentsOf(context.currentLoadout.get()),
                      context.codGame);
}

} // namespace zorvik
