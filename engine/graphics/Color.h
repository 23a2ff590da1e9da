#pragma once

#include <optional>
#include <string_view>

namespace zv {

// An RGBA colour with float channels 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is required); nothing for anything else.
    static std::optional<Color> fromHex(std::string_view text);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    static Color lerp(const Color& from, const Color& to, float t);
    // Channels as bytes 0..255 (clamped, rounded).
    unsigned char r8() const;
    unsigned char g8() const;
    unsigned char b8() const;
    unsigned char a8() const;

    // Relative luminance of the colour's RGB by WCAG 2.1 (0 black .. 1 white).
    float relativeLuminance() const;
    // WCAG 2.1 contrast ratio of two colours (1 .. 21); alpha is ignored.
    static float contrastRatio(const Color& a, const Color& b);
};

} // namespace zv
