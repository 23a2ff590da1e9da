#pragma once

#include <string_view>

namespace zorvik {

// The three games by their codes, as the content, the saved data and the preferences spell them
// ("MW", "CW", "WZ"). Code asks these instead of comparing the codes itself.
struct Games {
    static constexpr std::string_view kMW = "MW";
    static constexpr std::string_view kCW = "CW";
    static constexpr std::string_view kWZ = "WZ";

    static bool IsMW(std::string_view game) { return game == kMW; }
    static bool IsCW(std::string_view game) { return game == kCW; }
    static bool IsWZ(std::string_view game) { return game == kWZ; }
    // One of the three codes.
    static bool IsGame(std::string_view game) { return IsMW(game) || IsCW(game) || IsWZ(game); }
};

} // namespace zorvik
