#pragma once

#include "stats/CalculatedDamageStat.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Expected shots and time to kill when each hit lands on the head with probability `headShare`
// and otherwise on another body option (CHEST by default): the kill's shot count is taken over
// the exact distribution of head hits among the shots (each hit independent), not a blend of the
// head and body times. Every outcome's time is the time-to-kill formula of the band for that
// many shots, so a share of 0 gives the body option's time and 1 the head's, exactly.
struct ExpectedKill {
    float shots = 0.0f;
    float ttk = 0.0f;
};

class ExpectedTTK {
public:
    // The body option of the expected row in the damage tables.
    static constexpr std::string_view kBodyOption = "EXPECTED";
    // No kill takes more shots than this in the calculation (the walk costs about the product
    // of the head and body shots). A share between 0 and 100 % on a band that needs more (a
    // damage near 0, a large health) is not computed: NaN, shown as the card shows any value it
    // cannot compute; 0 % and 100 % are the body option's and the head's values at any health.
    static constexpr int kMaxShots = 1000;

    // The body options the other hits may land on: the single parts but the head, and their
    // average (CHEST, STOMACH, LIMBS, C_S_AVG).
    static const std::vector<std::string>& OtherHitOptions();
    static bool IsOtherHitOption(std::string_view bodyOption);
    // "EXPECTED (25% HEAD)".
    static std::string RowLabel(int percent);

    // The expectation over `band` with its health and time-to-kill option. For an average
    // option the parts' values are averaged as GetTTK averages (the time in float, the shots
    // without dropping a remainder). An invalid band or an option outside OtherHitOptions
    // answers 0 for both.
    static ExpectedKill Of(const CalculatedDamageStat& band, double headShare,
                           std::string_view otherHits = "CHEST");
};

} // namespace zorvik
