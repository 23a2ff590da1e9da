#pragma once

#include "stats/ZVFormat.h"

#include <string>
#include <string_view>

namespace zorvik {

// Formatting that needs the stat definitions and the selected game: a stat's display label and
// a signed, coloured change text. The number reading and formatting of ZVFormat is offered here
// too, with the same behaviour.
class ZVUIHelper {
public:
    // The stat's display name for the selected game ("MW-Name", "CW-Name" or "WZ-Name" of its
    // definition); empty for any other game, for a stat the game does not show and for a tag
    // that is no stat.
    static std::string GetStatLabel(std::string_view statName);
    static std::string GetStatLabel(std::string_view statName, std::string_view codGame);

    // "+" and `format` applied to `value` when it is above 0; otherwise `format` alone (a
    // negative number carries the format's minus sign, zero no sign).
    static std::string FormatFloatWithSign(std::string_view format, float value);
    // The signed change of a stat in its definition's Format, behind the good colour
    // "<color=#117722>" when it helps the player and the bad colour "<color=#FE6043>" when it
    // does not (by the definition's PositiveIs); no colour for 0. The tag is never closed.
    static std::string FormatStatWithSignAndColor(std::string_view statName, float value);

    static float GetFloat(std::string_view value) { return ZVFormat::GetFloat(value); }
    static std::string FormatFloat(std::string_view format, float value) {
        return ZVFormat::FormatFloat(format, value);
    }
    static std::string FormatFloat(int numDecimal, float value, std::string_view suffix) {
        return ZVFormat::FormatFloat(numDecimal, value, suffix);
    }
    static std::string FormatFloatWithSign(int numDecimal, float value, std::string_view suffix) {
        return ZVFormat::FormatFloatWithSign(numDecimal, value, suffix);
    }
};

} // namespace zorvik
