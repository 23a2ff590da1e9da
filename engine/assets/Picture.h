#pragma once

#include "engine/platform/Result.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace zv {

// A decoded picture in CPU memory: an RGBA32 SDL surface (bytes R, G, B, A in memory order).
// The render layer turns it into a texture. Move-only.
class Picture {
public:
    static constexpr int kMaxSide = 8192;

    Picture() = default;
    // Takes ownership of `surface` (already RGBA32).
    explicit Picture(SDL_Surface* surface) : m_surface(surface) {}
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Decodes PNG or JPEG bytes. Anything else, a damaged picture, or one wider or taller than
    // kMaxSide pixels fails with a message (the size is checked before the pixels are decoded).
    static Result<Picture> decode(std::span<const std::uint8_t> bytes);
    static Result<Picture> decode(std::string_view bytes);

    bool valid() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    SDL_Surface* surface() const { return m_surface; }

private:
    SDL_Surface* m_surface = nullptr;
};

} // namespace zv
