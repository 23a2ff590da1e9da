#pragma once

#include "engine/assets/Picture.h"
#include "engine/graphics/Color.h"
#include "engine/platform/Result.h"
#include "engine/platform/Status.h"
#include "engine/scene/RectTransform.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv {

// Draws textured and coloured quads with SDL's renderer, either into a window or, offscreen,
// into a software surface that can be saved as a PNG (screenshots with no display). Coordinates
// are output pixels with y pointing down. Pictures become textures on first use and stay cached
// while the picture lives.
//
// A frame's drawing (clear() to present()) is recorded and carried out at present(): a frame
// that records exactly what the last one drew is not drawn again (the output already shows it),
// draws hidden under later opaque rectangles are left out, a fill on whole pixels (or the
// clear) that later opaque rectangles cover in good part is drawn only where it shows, and
// opaque fills and pictures are written without blending (the same pixels, much faster).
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
    // picture, v pointing up). No picture: a plain coloured quad. A quad that is an
    // axis-aligned rectangle on the output, upright or turned by quarters (a canvas drawn
    // turned), is drawn as a rectangle fill or copy; any other as two triangles.
    void drawQuad(const Vec2 corners[4], const Picture* picture, float u0, float v0, float u1,
                  float v1, const Color& color);
    // Keeps the picture's texture alive in the cache while `owner` lives.
    void drawQuad(const Vec2 corners[4], const std::shared_ptr<const Picture>& picture, float u0,
                  float v0, float u1, float v1, const Color& color);
    // Triangles of one colour in one draw: `vertices` in output pixels, `indices` three per
    // triangle into them. An opaque colour is written without blending.
    void drawMesh(std::span<const Vec2> vertices, std::span<const int> indices, const Color& color);
    // Carries out the frame's drawing unless it repeats the last frame; returns whether it drew.
    bool present();
    // The next frame is drawn even if it repeats the last one (the output was lost or exposed).
    void invalidate() { m_previous.clear(); }
    // Drops the textures of pictures that no longer exist.
    void collectGarbage();

    // The last frame's pixels as a new RGBA picture.
    Picture capture() const;
    // The pixels drawn so far inside `area` (clamped to the output; an empty picture when
    // nothing of it is inside).
    Picture capture(const SDL_Rect& area) const;
    // The last frame as PNG bytes.
    Result<std::string> encodePng() const;
    // Writes the last frame as a PNG file, replacing `path` atomically: every step checked, a
    // failed write (a full disk, a path leading to a device) leaves no file or the old one whole.
    Status savePng(const std::string& path) const;
    std::size_t cachedTextureCount() const { return m_textures.size(); }

private:
    Renderer() = default;

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Picture> owner;
        bool owned = false;  // tied to `owner`'s life
        bool opaque = false; // every pixel's alpha is 255
        SDL_Rect ink{};      // where its pixels are not wholly transparent
        std::uint64_t frame = 0;
        std::uint64_t serial = 0; // unique per texture made (a freed texture's address recurs)
        SDL_Surface* surface = nullptr; // identifies the picture's pixels
    };
    const CachedTexture* textureFor(const Picture* picture,
                                    const std::shared_ptr<const Picture>* keep);

    // One recorded drawing operation; equal commands draw equal pixels.
    struct Command {
        enum class Kind : std::uint8_t { Clear, Clip, NoClip, Fill, Copy, Geometry, Mesh };
        Kind kind = Kind::Clear;
        bool opaque = false;    // Fill, Copy: covers its rectangle with opaque pixels
        std::uint8_t turns = 0; // Copy: quarter turns clockwise of the picture on the output
        SDL_Color color{};      // Clear, Fill, Copy, Geometry
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0; // of `texture`
        SDL_Rect rect{};          // Clip: the clip; Copy: the source rectangle
        SDL_Rect whole{};         // Copy: the destination in whole pixels
        SDL_FRect area{};         // Fill: the rectangle
        SDL_Vertex vertices[4]{}; // Geometry
        // Mesh: its vertices and indices in the frame's mesh store.
        std::uint32_t meshFirst = 0, meshCount = 0, indexFirst = 0, indexCount = 0;
        SDL_FRect meshBounds{}; // Mesh: the vertices' bounding box
        // Equal commands draw equal pixels (a mesh: when the mesh stores are equal too).
        bool operator==(const Command& other) const;
    };
    // What of each command of the frame shows: nothing (hidden under later opaque rectangles),
    // everything, or, for a fill on whole pixels that later opaque rectangles cover in large
    // part, the rectangles of the rest.
    struct Visibility {
        std::vector<bool> hidden;
        // Per command: the first of its rectangles in `parts` and their count; -1: all of it.
        std::vector<std::int32_t> partsFirst;
        std::vector<std::int32_t> partsCount;
        std::vector<SDL_Rect> parts;
    };
    void run(const Command& command, const SDL_Rect* parts = nullptr, int partCount = 0);
    Visibility visibleParts() const;

    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Window* m_window = nullptr;
    std::unordered_map<const Picture*, CachedTexture> m_textures;
    std::vector<Command> m_commands;
    std::vector<Command> m_previous;
    // The vertices and indices of the frame's meshes (and of the last frame's).
    struct MeshStore {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const MeshStore& other) const;
    };
    MeshStore m_meshes;
    MeshStore m_previousMeshes;
    // Textures replaced during a frame go once the frame is drawn.
    std::vector<SDL_Texture*> m_retired;
    std::uint64_t m_frame = 0;
    std::uint64_t m_serial = 0;
};

} // namespace zv
