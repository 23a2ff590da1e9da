#pragma once

#include "content/SavedData.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvik::test {

// A numbered series of saved data whose files differ in content and size from one number to the
// next, so that a file holding a mix of two of them, or a cut-off one, is told apart from every
// member. Number 0 is the empty saved data that a fresh data folder starts with.
inline SavedData savedDataNumber(std::uint64_t n) {
    SavedData data;
    if (n == 0) {
        return data;
    }
    const std::string tag = "TALVEK" + std::to_string(n % 13);
    for (std::uint64_t i = 0; i < 1 + n % 7; ++i) {
        Loadout loadout;
        loadout.WeaponTag = tag;
        loadout.LoadoutName =
            i == 0 ? "series " + std::to_string(n) : "loadout " + std::to_string(i);
        loadout.LoadoutID = "0000000" + std::to_string(i) + "-0000-4000-8000-" + std::to_string(n);
        for (std::uint64_t a = 0; a < (n + i) % 4; ++a) {
            Attachment att;
            att.WeaponTag = tag;
            att.AttachmentName = "Barrel " + std::to_string(a) + " of series " + std::to_string(n);
            att.Range = "1." + std::to_string(a);
            loadout.Attachments.push_back(att);
        }
        data.Loadouts.push_back(std::move(loadout));
    }
    for (std::uint64_t i = 0; i < n % 4; ++i) {
        StatChart chart;
        chart.Name = "chart " + std::to_string(i) + " of " + std::to_string(n);
        chart.weaponClasses = {"Assault Rifle", "SMG " + std::to_string(n)};
        chart.statName = "RPM";
        chart.range = static_cast<float>(n % 100) + 0.5f;
        data.statCharts.push_back(std::move(chart));
    }
    for (std::uint64_t i = 0; i < n % 5; ++i) {
        SavedCamo camo;
        camo.camo.WeaponTag = tag;
        camo.camo.WeaponName = "Weapon " + std::to_string(i);
        camo.codGame = i % 2 ? "MW" : "CW";
        camo.nGameMode = i % 2 ? -1 : 1;
        camo.SprayPaint = std::to_string(n % 50);
        camo.isFavorite = (n + i) % 2 == 0;
        data.savedCamos.push_back(std::move(camo));
    }
    return data;
}

// The number of a member of the series (nothing when `data` is none of them).
inline std::optional<std::uint64_t> savedDataNumberOf(const SavedData& data) {
    std::uint64_t n = 0;
    if (!data.Loadouts.empty()) {
        const std::string name(std::string_view(data.Loadouts.front().LoadoutName));
        if (name.rfind("series ", 0) != 0) {
            return std::nullopt;
        }
        auto [end, err] = std::from_chars(name.data() + 7, name.data() + name.size(), n);
        if (err != std::errc() || end != name.data() + name.size()) {
            return std::nullopt;
        }
    }
    if (!(savedDataNumber(n) == data)) {
        return std::nullopt;
    }
    return n;
}

} // namespace zorvik::test
