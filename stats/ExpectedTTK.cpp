#include "stats/ExpectedTTK.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace zorvik {

namespace {

struct PartExpectation {
    double shots = 0.0;
    float ttk = 0.0f;
};

// The expectation for hits on the head (share `h`) or on `part`, before the option time.
PartExpectation expectationOf(const CalculatedDamageStat& band, double h, BodyPart part) {
    const int health = band.currentHealth;
    const int headShots = band.BTK(BodyPart::Head, health);
    const int bodyShots = band.BTK(part, health);
    auto outcome = [&band](int shots) {
        return PartExpectation{static_cast<double>(shots), band.TimeForShots(shots)};
    };
    // Every hit on one part: that part's shots, at any health.
    if (h <= 0.0) {
        return outcome(bodyShots);
    }
    if (h >= 1.0) {
        return outcome(headShots);
    }
    if (headShots < 1 || bodyShots < 1 || headShots == bodyShots) {
        // The same count either way: no mix of hits kills sooner or later.
        return outcome(bodyShots);
    }
    if (headShots > ExpectedTTK::kMaxShots || bodyShots > ExpectedTTK::kMaxShots) {
        // A mix past the walk's bound is not computed (shown as the card shows such a value).
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        return {unknown, static_cast<float>(unknown)};
    }
    const float head = band.Damage(BodyPart::Head);
    const float body = band.Damage(part);
    // Body hits that still kill after k head hits; with no head hit exactly the body option's
    // shots to kill, from the head's shots to kill on none. Float steps as BTK takes them.
    std::vector<int> bodyNeeded(static_cast<std::size_t>(headShots) + 1, 0);
    bodyNeeded[0] = bodyShots;
    for (int k = 1; k < headShots; ++k) {
        const float left = static_cast<float>(health) - static_cast<float>(k) * head;
        bodyNeeded[static_cast<std::size_t>(k)] = std::max(1, ceilToInt(left / body));
    }
    auto kills = [&bodyNeeded, headShots](int heads, int bodies) {
        return heads >= headShots || bodies >= bodyNeeded[static_cast<std::size_t>(heads)];
    };

    // alive[k]: the chance that the target stands after n hits of which k on the head.
    std::vector<double> alive{1.0};
    double shots = 0.0;
    double ttk = 0.0;
    const int longest = headShots + bodyShots;
    for (int n = 0; n < longest && !alive.empty(); ++n) {
        std::vector<double> next(alive.size() + 1, 0.0);
        double killed = 0.0;
        for (std::size_t k = 0; k < alive.size(); ++k) {
            const double p = alive[k];
            if (p == 0.0) {
                continue;
            }
            const int heads = static_cast<int>(k);
            const int bodies = n - heads;
            (kills(heads + 1, bodies) ? killed : next[k + 1]) += p * h;
            (kills(heads, bodies + 1) ? killed : next[k]) += p * (1.0 - h);
        }
        if (killed > 0.0) {
            shots += killed * static_cast<double>(n + 1);
            ttk += killed * static_cast<double>(band.TimeForShots(n + 1));
        }
        while (!next.empty() && next.back() == 0.0) {
            next.pop_back();
        }
        if (std::all_of(next.begin(), next.end(), [](double p) { return p == 0.0; })) {
            next.clear();
        }
        alive = std::move(next);
    }
    return {shots, static_cast<float>(ttk)};
}

} // namespace

const std::vector<std::string>& ExpectedTTK::OtherHitOptions() {
    static const std::vector<std::string> options{"CHEST", "STOMACH", "LIMBS", "C_S_AVG"};
    return options;
}

bool ExpectedTTK::IsOtherHitOption(std::string_view bodyOption) {
    const auto& options = OtherHitOptions();
    return std::find(options.begin(), options.end(), bodyOption) != options.end();
}

std::string ExpectedTTK::RowLabel(int percent) {
    return std::string(kBodyOption) + " (" + std::to_string(percent) + "% HEAD)";
}

ExpectedKill ExpectedTTK::Of(const CalculatedDamageStat& band, double headShare,
                             std::string_view otherHits) {
    if (!band.valid() || !IsOtherHitOption(otherHits)) {
        return {};
    }
    std::span<const BodyPart> parts = bodyOptionParts(otherHits);
    ExpectedKill result;
    if (parts.size() == 1) {
        PartExpectation e = expectationOf(band, headShare, parts[0]);
        result = {static_cast<float>(e.shots), e.ttk};
    } else {
        // The one average of the list: chest and stomach, as GetTTK averages two parts.
        PartExpectation a = expectationOf(band, headShare, parts[0]);
        PartExpectation b = expectationOf(band, headShare, parts[1]);
        result = {static_cast<float>((a.shots + b.shots) * 0.5), (a.ttk + b.ttk) * 0.5f};
    }
    result.ttk = band.WithOptionTime(result.ttk);
    return result;
}

} // namespace zorvik
