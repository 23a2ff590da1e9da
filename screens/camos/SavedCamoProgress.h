#pragma once

#include "content/Camo.h"
#include "content/SavedCamo.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Preferences;
}

namespace zorvik {

// The behaviour of a saved camo progress record: its creation, where its first progress values
// come from, and what a stored step text means against a challenge's step ladder.
class SavedCamoProgress {
public:
    // A new record for `camo` in game `codGame` ("MW" or "CW") and mode `nGameMode`, with a new
    // random identifier, every progress "0" and not tracked.
    static SavedCamo Create(const Camo& camo, std::string_view codGame, int nGameMode);

    // The prefix of the older per-camo preference keys of the record's weapon: the weapon name,
    // for "CW" preceded by "CW_ZOMBIES_" (mode 2) or "CW_" (any other mode).
    static std::string PreferenceKeyPrefix(const SavedCamo& savedCamo);
    // Sets each progress field from the preference under prefix + camo name (default "0").
    // The keys are only read, never written.
    static void InitFromPreferences(SavedCamo& savedCamo, const zv::Preferences& preferences);

    // Position of `progress` in `ladder` (first exact match), or -1 when it is no step of it.
    static int ReachedStep(const std::vector<std::string>& ladder, std::string_view progress);
    // The reached step is the ladder's last step.
    static bool IsComplete(const std::vector<std::string>& ladder, std::string_view progress);
};

} // namespace zorvik
