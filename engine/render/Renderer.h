#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Color.h"
#include "engine/platform/Status.h"
#include "engine/scene/RectTransform.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace zv {

// Draws textured and coloured quads with SDL's renderer, either into a window or, offscreen,
// into a software surface that can be saved as a PNG (screenshots with no display). Coordinates
// are output pixels with y pointing down. Pictures become textures on first use and stay cached
// while the picture lives.
class Renderer {
public:
    // A renderer for a window (accelerated when possible, else software); nullptr on failure.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
    // A software renderer into a `width` x `height` RGBA surface.
    static std::unique_ptr<Renderer> offscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const;
    int height() const;
    bool isOffscreen() const { return m_surface != nullptr; }
    // Offscreen only: gives the surface a new size (its content is cleared).
    void resizeOffscreen(int width, int height);

    void clear(const Color& color);
    // Limits drawing to a rectangle of output pixels; nothing: no limit.
    void setClip(const std::optional<SDL_Rect>& clip);
    // A quad given by its corners (lower-left, upper-left, upper-right, lower-right of the
    // picture) with texture coordinates u0..u1, v0..v1 (v0 at the bottom edge; 0..1 of the
    // picture, v pointing up). No picture: a plain coloured quad.
    void drawQuad(const Vec2 corners[4], const Picture* picture, float u0, float v0, float u1,
                  float v1, const Color& color);
    // Keeps the picture's texture alive in the cache while `owner` lives.
    void drawQuad(const Vec2 corners[4], const std::shared_ptr<const Picture>& picture, float u0,
                  float v0, float u1, float v1, const Color& color);
    void present();
    // Drops the textures of pictures that no longer exist.
    void collectGarbage();

    // The last frame's pixels as a new RGBA picture.
    Picture capture() const;
    // The pixels drawn so far inside `area` (clamped to the output; an empty picture when
    // nothing of it is inside).
    Picture capture(const SDL_Rect& area) const;
    Status savePng(const std::string& path) const;
    std::size_t cachedTextureCount() const { return m_textures.size(); }

private:
    Renderer() = default;
    SDL_Texture* textureFor(const Picture* picture, const std::shared_ptr<const Picture>* keep);

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Picture> owner;
        bool owned = false; // tied to `owner`'s life
        std::uint64_t frame = 0;
        SDL_Surface* surface = nullptr; // identifies the picture's pixels
    };
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Window* m_window = nullptr;
    std::unordered_map<const Picture*, CachedTexture> m_textures;
    std::uint64_t m_frame = 0;
};

} // namespace zv
