#pragma once

#include "engine/scene/Vec2.h"

#include <bit>
#include <cstdint>
#include <string_view>

namespace zv {

// Folds layout inputs into one number so that the layout pass can tell whether anything it
// depends on changed since it last ran.
class LayoutHash {
public:
    void add(std::uint64_t v) {
        m_value ^= v + 0x9e3779b97f4a7c15ull + (m_value << 6) + (m_value >> 2);
    }
    void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    // Both coordinates in one step (the signature walk hashes several of them per object).
    void add(Vec2 v) {
        add((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.x)) << 32) |
            static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v.y)));
    }
    void add(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s) {
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        add(h);
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0;
};

} // namespace zv
