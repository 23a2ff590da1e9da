/*
 * Creates progress records, fills them from preferences and interprets their step texts. Progress
 * is kept as text, so ReachedStep has to look it up in the challenge's ladder, and IsComplete
 * builds on that position.
 */
#include "screens/camos/SavedCamoProgress.h"

#include "content/Definitions.h"
#include "content/Games.h"
#include "engine/platform/Uuid.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace zorvik {

SavedCamo SavedCamoProgress::Create(const Camo& camo, std::string_view codGame, int nGameMode) {
    SavedCamo savedCamo;
    savedCamo.camo = camo;
    savedCamo.codGame = codGame;
    savedCamo.nGameMode = nGameMode;
    savedCamo.ID = zv::Uuid::v4();
    // Each camo name gets a value, the same "0" that InitFromPreferences uses for a missing key.
    for (const auto& name : Definitions::CamoNames) {
        savedCamo.set(name, "0");
    }
    savedCamo.isFavorite = false;
    return savedCamo;
}

std::string SavedCamoProgress::PreferenceKeyPrefix(const SavedCamo& savedCamo) {
    std::string weaponName = savedCamo.camo.WeaponName.str();
    if (Games::IsCW(savedCamo.codGame)) {
        return (savedCamo.nGameMode == 2 ? "CW_ZOMBIES_" : "CW_") + weaponName;
    }
    return weaponName;
}

void SavedCamoProgress::InitFromPreferences(SavedCamo& savedCamo,
                                            const zv::Preferences& preferences) {
    std::string prefix = PreferenceKeyPrefix(savedCamo);
    for (const auto& name : Definitions::CamoNames) {
        // The camo name follows the prefix with no separator, so the key depends on the exact
        // spelling of both.
        savedCamo.set(name, preferences.getString(prefix + std::string(name), "0"));
    }
}

int SavedCamoProgress::ReachedStep(const std::vector<std::string>& ladder,
                                   std::string_view progress) {
    auto it = std::find(ladder.begin(), ladder.end(), progress);
    return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
}

bool SavedCamoProgress::IsComplete(const std::vector<std::string>& ladder,
                                   std::string_view progress) {
    // The empty check is essential: for an empty ladder ReachedStep gives -1 and size minus one is
    // also -1, so the comparison alone would report it complete.
    return !ladder.empty() && ReachedStep(ladder, progress) == static_cast<int>(ladder.size()) - 1;
}

} // namespace zorvik
