#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvik {

// Deterministic pseudo-random numbers for the content generators (SplitMix64). The sequence
// depends on the seed only, never on the platform or the standard library, so generated files
// are the same byte for byte everywhere.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in [lo, hi] (both ends included).
    int range(int lo, int hi) {
        if (hi <= lo) {
            return lo;
        }
        auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(next() % span);
    }

    // True with the given chance in percent.
    bool chance(int percent) { return range(0, 99) < percent; }

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))];
    }

    // FNV-1a of a text: a seed that is the same on every platform (std::hash is not).
    static std::uint64_t hash(std::string_view text) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : text) {
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return h;
    }

    // A new generator whose sequence depends on this one's seed and `salt` only, so that
    // adding draws to one part of the content does not change the others.
    DemoRandom fork(std::uint64_t salt) const {
        DemoRandom r(m_seedBase ^ (salt * 0xD1B54A32D192ED03ull));
        r.m_seedBase = r.m_state;
        return r;
    }

private:
    std::uint64_t m_state;
    std::uint64_t m_seedBase = m_state;
};

} // namespace zorvik
