/*
 * Turns "#RRGGBB" text into float colours, blends them, and converts them back to bytes or to a
 * contrast ratio. Channels are clamped where they leave as bytes or enter the luminance, so a
 * colour may hold values outside 0..1 in between.
 */
#include "engine/graphics/Color.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Takes both letter cases, so 'F' and 'f' give 15; -1 marks any other character and makes fromHex
// fail.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Clamping comes first because converting an out-of-range value to unsigned char would wrap.
// Rounding instead of truncating brings a byte stored by rgba8 back unchanged.
unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[k] = hi * 16 + lo;
    }
    return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

unsigned char Color::r8() const {
    return toByte(r);
}
unsigned char Color::g8() const {
    return toByte(g);
}
unsigned char Color::b8() const {
    return toByte(b);
}
unsigned char Color::a8() const {
    return toByte(a);
}

float Color::relativeLuminance() const {
    auto linear = [](float c) {
        c = std::clamp(c, 0.0f, 1.0f);
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// Taking the larger luminance on top makes the argument order irrelevant; black and white give
// 1.05 / 0.05 = 21.
float Color::contrastRatio(const Color& a, const Color& b) {
    const float la = a.relativeLuminance();
    const float lb = b.relativeLuminance();
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace zv
