#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// One choice of the chart builder, known by what it chooses: a weapon class, every class, a
// non-damage stat, or a damage stat at a body option. The label is only what it shows.
struct StatChartOption {
    enum class Kind { WeaponClass, AllClasses, Stat, DamageStat };

    Kind kind = Kind::WeaponClass;
    // The class name or the stat tag ("ALL" for every class).
    std::string key;
    std::string bodyOption;
    std::string label;

    bool sameChoice(const StatChartOption& other) const {
        return kind == other.kind && key == other.key && bodyOption == other.bodyOption;
    }
};

// The builder's options for the selected game `codGame`, in the order shown.
class StatChartOptionList {
public:
    static constexpr std::string_view kAll = "ALL";

    // Every class of the game, then "ALL".
    static std::vector<StatChartOption> Classes(const std::vector<std::string>& weaponClasses);
    // The non-damage stats with a label in the game.
    static std::vector<StatChartOption> Stats(std::string_view codGame);
    // Each damage stat but "Range" at each body option ("TTK\nHEAD").
    static std::vector<StatChartOption> DamageStats(std::string_view codGame);
};

} // namespace zorvik
