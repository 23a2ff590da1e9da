/*
 * Builds display text for stats from their definitions: the game picks the column a label is read
 * from, and a change is formatted and signed first, then put behind a colour prefix.
 */
#include "stats/ZVUIHelper.h"

#include "content/Definitions.h"
#include "content/Games.h"
#include "content/StatContext.h"

namespace zorvik {

std::string ZVUIHelper::GetStatLabel(std::string_view statName) {
    return GetStatLabel(statName, StatContext::Current().codGame);
}

std::string ZVUIHelper::GetStatLabel(std::string_view statName, std::string_view codGame) {
    std::string_view column = Games::IsMW(codGame)   ? "MW-Name"
                              : Games::IsCW(codGame) ? "CW-Name"
                              : Games::IsWZ(codGame) ? "WZ-Name"
                                                     : "";
    if (column.empty()) {
        return "";
    }
    return std::string(Definitions::StatValue(statName, column).value_or(""));
}

std::string ZVUIHelper::FormatFloatWithSign(std::string_view format, float value) {
    std::string text = ZVFormat::FormatFloat(format, value);
    // The sign follows the unrounded value, so 0.3 with "{0:0}" gives "+0".
    return value > 0.0f ? "+" + text : text;
}

std::string ZVUIHelper::FormatStatWithSignAndColor(std::string_view statName, float value) {
    std::string s =
        FormatFloatWithSign(Definitions::StatValue(statName, "Format").value_or("{0}"), value);
    // Any PositiveIs other than exactly "GOOD", a missing one included, makes a drop the good
    // direction: -5 then gets the positive prefix and 5 the negative one.
    bool higherIsGood = Definitions::StatValue(statName, "PositiveIs").value_or("") == "GOOD";
    if (value == 0.0f) {
        return s;
    }
    bool good = higherIsGood ? value > 0.0f : value < 0.0f;
    return std::string(good ? Definitions::positiveStatsPrefix : Definitions::negativeStatsPrefix) +
           s;
}

} // namespace zorvik
