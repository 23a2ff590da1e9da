#include "engine/render/Renderer.h"

#include "engine/platform/Log.h"
#include "engine/storage/Storage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zv {

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_window = window;
    r->m_renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->m_renderer == nullptr) {
        r->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r->m_renderer == nullptr) {
        Log::error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
    if (r->m_surface == nullptr) {
        Log::error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->m_renderer = SDL_CreateSoftwareRenderer(r->m_surface);
    if (r->m_renderer == nullptr) {
        Log::error(std::string("cannot create a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    for (auto& [key, t] : m_textures) {
        SDL_DestroyTexture(t.texture);
    }
    for (SDL_Texture* t : m_retired) {
        SDL_DestroyTexture(t);
    }
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void Renderer::resizeOffscreen(int width, int height) {
    if (m_surface == nullptr || (m_surface->w == width && m_surface->h == height)) {
        return;
    }
    // Make the new surface and renderer first: when either fails, the old ones stay in use.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::error(std::string("cannot resize the offscreen surface: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    for (auto& [key, t] : m_textures) {
        SDL_DestroyTexture(t.texture);
    }
    m_textures.clear();
    for (SDL_Texture* t : m_retired) {
        SDL_DestroyTexture(t);
    }
    m_retired.clear();
    // The recorded frame names the old textures; the new surface is drawn afresh.
    m_commands.clear();
    m_previous.clear();
    m_meshes = {};
    m_previousMeshes = {};
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_renderer = renderer;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::clear(const Color& color) {
    Command c;
    c.kind = Command::Kind::Clear;
    c.color = SDL_Color{color.r8(), color.g8(), color.b8(), color.a8()};
    m_commands.push_back(c);
}

void Renderer::setClip(const std::optional<SDL_Rect>& clip) {
    Command c;
    if (clip) {
        c.kind = Command::Kind::Clip;
        c.rect = *clip;
        if (c.rect.w <= 0 || c.rect.h <= 0) {
            // An empty clip must hide everything; SDL treats an empty rectangle as "no clip".
            c.rect = SDL_Rect{-10, -10, 1, 1};
        }
    } else {
        c.kind = Command::Kind::NoClip;
    }
    m_commands.push_back(c);
}

namespace {

// Whether every pixel of `surface` is opaque (formats other than 32-bit ones count as not).
bool isOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) {
        return false;
    }
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format)) {
        return true;
    }
    if (format->BytesPerPixel != 4 || format->Amask == 0) {
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    const Uint32 mask = format->Amask;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return opaque;
}

// The smallest rectangle holding every pixel of `surface` that is not wholly transparent: a
// blended copy leaves the pixels under the others as they are, so only this part needs
// drawing (rendered text is mostly clear around its glyphs). The whole surface when its
// pixels cannot be read as 32-bit with alpha; an empty rectangle when every pixel is clear.
SDL_Rect inkOf(SDL_Surface* surface) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface) || !SDL_ISPIXELFORMAT_ALPHA(format->format) ||
        format->BytesPerPixel != 4 || format->Amask == 0) {
        return whole;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return whole;
    }
    const Uint32 mask = format->Amask;
    int x0 = surface->w, x1 = 0, y0 = surface->h, y1 = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        int first = 0;
        while (first < surface->w && (row[first] & mask) == 0) {
            ++first;
        }
        if (first == surface->w) {
            continue;
        }
        int last = surface->w;
        while ((row[last - 1] & mask) == 0) {
            --last;
        }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return x0 < x1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// Pixel rectangles as [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const Box& b) const {
        return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1;
    }
    Box intersect(const Box& b) const {
        return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    }
};

Box boxOf(const SDL_Rect& r) {
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// Coordinates far outside any output count as there; others (NaN) as nowhere.
bool usable(float v) {
    return v > -1e8f && v < 1e8f;
}

// A rectangle whose edges all lie on pixel edges (and not too far out to be exact): every
// renderer fills the same pixels for it, and so for any rectangle of it cut on pixel edges.
bool onWholePixels(const SDL_FRect& r) {
    auto whole = [](float v) { return v > -1e7f && v < 1e7f && std::floor(v) == v; };
    return whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h) && r.w > 0.0f && r.h > 0.0f;
}

std::int64_t areaOf(const Box& b) {
    return b.empty()
               ? 0
               : static_cast<std::int64_t>(b.x1 - b.x0) * static_cast<std::int64_t>(b.y1 - b.y0);
}

// `piece` less `cover`: up to four boxes, appended to `out`.
void subtract(const Box& piece, const Box& cover, std::vector<Box>& out) {
    const Box in = piece.intersect(cover);
    if (in.empty()) {
        out.push_back(piece);
        return;
    }
    if (piece.y0 < in.y0) {
        out.push_back({piece.x0, piece.y0, piece.x1, in.y0});
    }
    if (in.y1 < piece.y1) {
        out.push_back({piece.x0, in.y1, piece.x1, piece.y1});
    }
    if (piece.x0 < in.x0) {
        out.push_back({piece.x0, in.y0, in.x0, in.y1});
    }
    if (in.x1 < piece.x1) {
        out.push_back({in.x1, in.y0, piece.x1, in.y1});
    }
}

// A fill is cut around later covers that hide at least this share of it, into at most this many
// rectangles; smaller covers (a list's boxes on their section) leave it whole.
constexpr std::int64_t kCutCoverShare = 16;
constexpr std::size_t kMaxFillParts = 16;

// Every pixel a draw within x0..x1, y0..y1 may touch, with a pixel to spare either way; nothing
// for unusable coordinates.
std::optional<Box> outerBox(float x0, float y0, float x1, float y1) {
    if (!usable(x0) || !usable(y0) || !usable(x1) || !usable(y1)) {
        return std::nullopt;
    }
    return Box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
               static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

// Pixels a fill of `r` surely covers, however it rounds its edges (none for unusable ones). A
// fill across the whole output along an axis covers all of it (a screen's background), however
// its edges round.
Box innerBox(const SDL_FRect& r, int width, int height) {
    if (!usable(r.x) || !usable(r.y) || !usable(r.x + r.w) || !usable(r.y + r.h)) {
        return Box{};
    }
    if (onWholePixels(r)) {
        return Box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w),
                   static_cast<int>(r.y + r.h)};
    }
    Box box{static_cast<int>(std::ceil(r.x)) + 1, static_cast<int>(std::ceil(r.y)) + 1,
            static_cast<int>(std::floor(r.x + r.w)) - 1,
            static_cast<int>(std::floor(r.y + r.h)) - 1};
    if (r.x <= 0.0f && r.x + r.w >= static_cast<float>(width)) {
        box.x0 = 0;
        box.x1 = width;
    }
    if (r.y <= 0.0f && r.y + r.h >= static_cast<float>(height)) {
        box.y0 = 0;
        box.y1 = height;
    }
    return box;
}

// The quarter turns (clockwise on the output, whose y points down) that take an upright picture
// onto the quad when the quad is an axis-aligned rectangle; nothing for any other quad (a
// slanted or mirrored one, or one of no size).
std::optional<std::uint8_t> quarterTurns(const Vec2 c[4]) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Vec2 up{c[1].x - c[0].x, c[1].y - c[0].y};
    const Vec2 right{c[3].x - c[0].x, c[3].y - c[0].y};
    if (!same(c[2].x, c[1].x + right.x) || !same(c[2].y, c[1].y + right.y)) {
        return std::nullopt;
    }
    if (same(up.x, 0) && same(right.y, 0)) {
        if (up.y < 0 && right.x > 0) {
            return 0;
        }
        if (up.y > 0 && right.x < 0) {
            return 2;
        }
    }
    if (same(up.y, 0) && same(right.x, 0)) {
        if (up.x > 0 && right.y > 0) {
            return 1;
        }
        if (up.x < 0 && right.y < 0) {
            return 3;
        }
    }
    return std::nullopt;
}

} // namespace

const Renderer::CachedTexture* Renderer::textureFor(const Picture* picture,
                                                    const std::shared_ptr<const Picture>* keep) {
    if (picture == nullptr || !picture->valid()) {
        return nullptr;
    }
    auto it = m_textures.find(picture);
    if (it != m_textures.end()) {
        bool stale = it->second.surface != picture->surface() ||
                     (it->second.owned && it->second.owner.expired());
        if (!stale) {
            it->second.frame = m_frame;
            return &it->second;
        }
        // A command of this frame may still name it.
        m_retired.push_back(it->second.texture);
        m_textures.erase(it);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, picture->surface());
    if (t == nullptr) {
        Log::warning(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    CachedTexture entry;
    entry.texture = t;
    entry.frame = m_frame;
    entry.serial = ++m_serial;
    entry.surface = picture->surface();
    entry.opaque = isOpaque(picture->surface());
    entry.ink = entry.opaque ? SDL_Rect{0, 0, picture->width(), picture->height()}
                             : inkOf(picture->surface());
    if (keep != nullptr && *keep) {
        entry.owner = *keep;
        entry.owned = true;
    }
    return &m_textures.emplace(picture, entry).first->second;
}

void Renderer::drawQuad(const Vec2 corners[4], const Picture* picture, float u0, float v0, float u1,
                        float v1, const Color& color) {
    const CachedTexture* cached = textureFor(picture, nullptr);
    SDL_Color c{color.r8(), color.g8(), color.b8(), color.a8()};
    if (c.a == 0) {
        return;
    }
    Command command;
    command.color = c;
    if (cached != nullptr) {
        command.texture = cached->texture;
        command.serial = cached->serial;
    }
    // A quad that is an axis-aligned rectangle on the output (upright, or turned by quarters as
    // everything is on a canvas drawn turned) is filled or copied with the renderer's rectangle
    // blits, much faster than triangles in software.
    if (const std::optional<std::uint8_t> turns = quarterTurns(corners)) {
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, corners[i].x);
            x1 = std::max(x1, corners[i].x);
            y0 = std::min(y0, corners[i].y);
            y1 = std::max(y1, corners[i].y);
        }
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        command.turns = *turns;
        if (cached == nullptr) {
            command.kind = Command::Kind::Fill;
            command.area = dst;
            command.opaque = c.a == 255;
            m_commands.push_back(command);
            return;
        }
        float pw = static_cast<float>(picture->width());
        float ph = static_cast<float>(picture->height());
        SDL_Rect src{static_cast<int>(std::lround(u0 * pw)),
                     static_cast<int>(std::lround((1.0f - v1) * ph)),
                     static_cast<int>(std::lround((u1 - u0) * pw)),
                     static_cast<int>(std::lround((v1 - v0) * ph))};
        if (src.w > 0 && src.h > 0) {
            // Whole pixels: a fractional destination lets a GPU renderer's nearest sampling drop
            // thin strokes of small text (a middle dot vanished in a window, not offscreen).
            const int x0 = static_cast<int>(std::lround(dst.x));
            const int y0 = static_cast<int>(std::lround(dst.y));
            command.kind = Command::Kind::Copy;
            command.rect = src;
            command.whole = SDL_Rect{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                                     static_cast<int>(std::lround(dst.y + dst.h)) - y0};
            // A blended copy at its own size draws only where its picture has ink: the same
            // pixels, a fraction of the blending for text.
            if (!cached->opaque && command.turns == 0 && command.whole.w == src.w &&
                command.whole.h == src.h) {
                SDL_Rect inked{};
                if (SDL_IntersectRect(&src, &cached->ink, &inked) == SDL_FALSE) {
                    return; // nothing of it shows
                }
                command.whole = SDL_Rect{command.whole.x + inked.x - src.x,
                                         command.whole.y + inked.y - src.y, inked.w, inked.h};
                command.rect = inked;
            }
            // Only a copy whose place is known may hide what lies below it.
            command.opaque = cached->opaque && c.a == 255 && usable(dst.x) && usable(dst.y) &&
                             usable(dst.x + dst.w) && usable(dst.y + dst.h);
            m_commands.push_back(command);
        }
        return;
    }
    // Texture rows run downwards: v (up) becomes 1 - v.
    command.kind = Command::Kind::Geometry;
    command.vertices[0] = {{corners[0].x, corners[0].y}, c, {u0, 1.0f - v0}};
    command.vertices[1] = {{corners[1].x, corners[1].y}, c, {u0, 1.0f - v1}};
    command.vertices[2] = {{corners[2].x, corners[2].y}, c, {u1, 1.0f - v1}};
    command.vertices[3] = {{corners[3].x, corners[3].y}, c, {u1, 1.0f - v0}};
    m_commands.push_back(command);
}

void Renderer::drawQuad(const Vec2 corners[4], const std::shared_ptr<const Picture>& picture,
                        float u0, float v0, float u1, float v1, const Color& color) {
    if (picture) {
        textureFor(picture.get(), &picture);
    }
    drawQuad(corners, picture.get(), u0, v0, u1, v1, color);
}

bool Renderer::Command::operator==(const Command& o) const {
    auto sameColor = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // Bit for bit: equal bits draw equal pixels.
    auto sameFloats = [](const auto& a, const auto& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    if (kind != o.kind || opaque != o.opaque || !sameColor(color, o.color) ||
        texture != o.texture || serial != o.serial) {
        return false;
    }
    switch (kind) {
    case Kind::Clear:
    case Kind::NoClip:
        return true;
    case Kind::Clip:
        return sameRect(rect, o.rect);
    case Kind::Fill:
        return sameFloats(area, o.area);
    case Kind::Copy:
        return turns == o.turns && sameRect(rect, o.rect) && sameRect(whole, o.whole);
    case Kind::Mesh:
        return meshFirst == o.meshFirst && meshCount == o.meshCount && indexFirst == o.indexFirst &&
               indexCount == o.indexCount;
    case Kind::Geometry:
        for (int i = 0; i < 4; ++i) {
            if (!sameFloats(vertices[i].position, o.vertices[i].position) ||
                !sameFloats(vertices[i].tex_coord, o.vertices[i].tex_coord) ||
                !sameColor(vertices[i].color, o.vertices[i].color)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

bool Renderer::MeshStore::operator==(const MeshStore& o) const {
    // Bit for bit, as for the commands.
    return vertices.size() == o.vertices.size() && indices == o.indices &&
           (vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(),
                                            vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void Renderer::drawMesh(std::span<const Vec2> vertices, std::span<const int> indices,
                        const Color& color) {
    SDL_Color c{color.r8(), color.g8(), color.b8(), color.a8()};
    if (c.a == 0 || vertices.empty() || indices.size() < 3) {
        return;
    }
    Command command;
    command.kind = Command::Kind::Mesh;
    command.color = c;
    command.meshFirst = static_cast<std::uint32_t>(m_meshes.vertices.size());
    command.meshCount = static_cast<std::uint32_t>(vertices.size());
    command.indexFirst = static_cast<std::uint32_t>(m_meshes.indices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size() - indices.size() % 3);
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (Vec2 v : vertices) {
        m_meshes.vertices.push_back(SDL_Vertex{{v.x, v.y}, c, {0.0f, 0.0f}});
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    for (std::size_t i = 0; i < command.indexCount; ++i) {
        const int index = indices[i];
        // An index outside the mesh is a programming error; it draws at the first vertex.
        m_meshes.indices.push_back(
            index >= 0 && static_cast<std::size_t>(index) < vertices.size() ? index : 0);
    }
    command.meshBounds = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    command.opaque = false; // it covers its triangles, not its bounding box
    m_commands.push_back(command);
}

Renderer::Visibility Renderer::visibleParts() const {
    Visibility visibility;
    visibility.hidden.assign(m_commands.size(), false);
    visibility.partsFirst.assign(m_commands.size(), -1);
    visibility.partsCount.assign(m_commands.size(), 0);
    std::vector<bool>& hidden = visibility.hidden;
    std::vector<Box> pieces;
    std::vector<Box> cut;
    // The clip in force at each command.
    std::vector<std::optional<Box>> clips(m_commands.size());
    std::optional<Box> clip;
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const Command& c = m_commands[i];
        if (c.kind == Command::Kind::Clip) {
            clip = boxOf(c.rect);
        } else if (c.kind == Command::Kind::NoClip || c.kind == Command::Kind::Clear) {
            clip.reset();
        }
        clips[i] = clip;
    }
    const Box output{0, 0, width(), height()};
    std::vector<Box> covers; // opaque areas drawn later
    for (std::size_t i = m_commands.size(); i-- > 0;) {
        const Command& c = m_commands[i];
        std::optional<Box> reach;
        switch (c.kind) {
        case Command::Kind::Clear:
            reach = output;
            break;
        case Command::Kind::Fill:
            reach = outerBox(c.area.x, c.area.y, c.area.x + c.area.w, c.area.y + c.area.h);
            break;
        case Command::Kind::Copy:
            reach = boxOf(c.whole);
            break;
        case Command::Kind::Geometry: {
            float x0 = c.vertices[0].position.x, x1 = x0;
            float y0 = c.vertices[0].position.y, y1 = y0;
            for (const SDL_Vertex& v : c.vertices) {
                x0 = std::min(x0, v.position.x);
                x1 = std::max(x1, v.position.x);
                y0 = std::min(y0, v.position.y);
                y1 = std::max(y1, v.position.y);
            }
            reach = outerBox(x0, y0, x1, y1);
            break;
        }
        case Command::Kind::Mesh:
            reach = outerBox(c.meshBounds.x, c.meshBounds.y, c.meshBounds.x + c.meshBounds.w,
                             c.meshBounds.y + c.meshBounds.h);
            break;
        case Command::Kind::Clip:
        case Command::Kind::NoClip:
            break;
        }
        if (!reach || reach->empty()) {
            continue; // nothing known about where it draws: kept
        }
        // Only what lands on the output counts.
        reach = reach->intersect(output);
        if (reach->empty()) {
            continue;
        }
        for (const Box& cover : covers) {
            if (cover.contains(*reach)) {
                hidden[i] = true;
                break;
            }
        }
        const bool clear = c.kind == Command::Kind::Clear;
        if (!hidden[i] && (clear || (c.kind == Command::Kind::Fill && onWholePixels(c.area)))) {
            // What the later covers leave of it, when they hide a good part of it.
            Box whole = clear ? output : innerBox(c.area, output.x1, output.y1).intersect(output);
            if (clips[i]) {
                whole = whole.intersect(*clips[i]);
            }
            const std::int64_t area = areaOf(whole);
            pieces.clear();
            if (area > 0) {
                pieces.push_back(whole);
            }
            // A fill wholly outside its clip draws nothing.
            bool cutUp = area == 0;
            for (const Box& cover : covers) {
                if (pieces.empty() || areaOf(cover.intersect(whole)) * kCutCoverShare < area) {
                    continue;
                }
                cut.clear();
                for (const Box& piece : pieces) {
                    subtract(piece, cover, cut);
                }
                pieces.swap(cut);
                cutUp = true;
                if (pieces.size() > kMaxFillParts) {
                    cutUp = false;
                    break;
                }
            }
            if (cutUp && pieces.empty()) {
                // Later covers hide it together; what lies below it is hidden by them too.
                hidden[i] = true;
                if (c.opaque && area > 0) {
                    covers.push_back(whole);
                }
            } else if (cutUp) {
                visibility.partsFirst[i] = static_cast<std::int32_t>(visibility.parts.size());
                visibility.partsCount[i] = static_cast<std::int32_t>(pieces.size());
                for (const Box& piece : pieces) {
                    visibility.parts.push_back(
                        SDL_Rect{piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0});
                }
            }
        }
        if (hidden[i] || !c.opaque) {
            continue;
        }
        Box area =
            c.kind == Command::Kind::Fill ? innerBox(c.area, output.x1, output.y1) : boxOf(c.whole);
        if (clips[i]) {
            area = area.intersect(*clips[i]);
        }
        if (!area.empty()) {
            covers.push_back(area);
        }
    }
    return visibility;
}

void Renderer::run(const Command& c, const SDL_Rect* parts, int partCount) {
    switch (c.kind) {
    case Command::Kind::Clear:
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        if (parts != nullptr) {
            // The pixels a clear would set, where later draws do not cover them.
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRects(m_renderer, parts, partCount);
        } else {
            SDL_RenderClear(m_renderer);
        }
        break;
    case Command::Kind::Clip:
        SDL_RenderSetClipRect(m_renderer, &c.rect);
        break;
    case Command::Kind::NoClip:
        SDL_RenderSetClipRect(m_renderer, nullptr);
        break;
    case Command::Kind::Fill:
        SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_SetRenderDrawBlendMode(m_renderer, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (parts != nullptr) {
            SDL_RenderFillRects(m_renderer, parts, partCount);
        } else {
            SDL_RenderFillRectF(m_renderer, &c.area);
        }
        break;
    case Command::Kind::Copy:
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_SetTextureBlendMode(c.texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (c.turns == 0) {
            SDL_RenderCopy(m_renderer, c.texture, &c.rect, &c.whole);
        } else {
            // The picture upright in a rectangle about the same centre, turned into place.
            const float cx = static_cast<float>(c.whole.x) + static_cast<float>(c.whole.w) * 0.5f;
            const float cy = static_cast<float>(c.whole.y) + static_cast<float>(c.whole.h) * 0.5f;
            const bool across = c.turns % 2 == 1;
            const auto w = static_cast<float>(across ? c.whole.h : c.whole.w);
            const auto h = static_cast<float>(across ? c.whole.w : c.whole.h);
            const SDL_FRect upright{cx - w * 0.5f, cy - h * 0.5f, w, h};
            SDL_RenderCopyExF(m_renderer, c.texture, &c.rect, &upright, 90.0 * c.turns, nullptr,
                              SDL_FLIP_NONE);
        }
        break;
    case Command::Kind::Geometry: {
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        if (c.texture != nullptr) {
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(m_renderer, c.texture, c.vertices, 4, indices, 6);
        break;
    }
    case Command::Kind::Mesh:
        // Opaque triangles are written as they are: the same pixels as blending them, and the
        // software renderer then fills them in place instead of through a surface of their own.
        SDL_SetRenderDrawBlendMode(m_renderer,
                                   c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_renderer, nullptr, m_meshes.vertices.data() + c.meshFirst,
                           static_cast<int>(c.meshCount), m_meshes.indices.data() + c.indexFirst,
                           static_cast<int>(c.indexCount));
        break;
    }
}

bool Renderer::present() {
    // A frame that begins with a clear sets every pixel: when it repeats the last one exactly,
    // the output already shows it.
    const bool repeat = !m_commands.empty() && m_commands.front().kind == Command::Kind::Clear &&
                        m_commands == m_previous && m_meshes == m_previousMeshes;
    if (!repeat) {
        const Visibility visibility = visibleParts();
        for (std::size_t i = 0; i < m_commands.size(); ++i) {
            const Command& c = m_commands[i];
            if (visibility.partsFirst[i] >= 0) {
                run(c, visibility.parts.data() + visibility.partsFirst[i],
                    visibility.partsCount[i]);
            } else if (!visibility.hidden[i]) {
                run(c);
            } else if (c.kind == Command::Kind::Copy) {
                // The texture's modulation stays as drawing it would have left it.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
            }
        }
        SDL_RenderPresent(m_renderer);
    }
    for (SDL_Texture* t : m_retired) {
        SDL_DestroyTexture(t);
    }
    m_retired.clear();
    m_previous.swap(m_commands);
    m_commands.clear();
    m_previousMeshes.vertices.swap(m_meshes.vertices);
    m_previousMeshes.indices.swap(m_meshes.indices);
    m_meshes.vertices.clear();
    m_meshes.indices.clear();
    ++m_frame;
    return !repeat;
}

void Renderer::collectGarbage() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // Textures of owned pictures go with the picture; others when unused for a while.
        bool drop = it->second.owned ? it->second.owner.expired() : m_frame - it->second.frame > 2;
        if (drop) {
            SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

Picture Renderer::capture() const {
    int w = width(), h = height();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        return Picture();
    }
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    return Picture(out);
}

Picture Renderer::capture(const SDL_Rect& area) const {
    SDL_Rect whole{0, 0, width(), height()};
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &whole, &inside) != SDL_TRUE) {
        return Picture();
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, inside.w, inside.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        return Picture();
    }
    SDL_RenderReadPixels(m_renderer, &inside, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    return Picture(out);
}

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        return nullptr;
    }
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        // Only telling the position is needed: the PNG writer never seeks back.
        auto* s = static_cast<std::string*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(s->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

} // namespace

Result<std::string> Renderer::encodePng() const {
    Picture shot = capture();
    if (!shot.valid()) {
        return Failure{"cannot read the frame's pixels"};
    }
    std::string png;
    SDL_RWops* rw = stringWriter(png);
    if (rw == nullptr || IMG_SavePNG_RW(shot.surface(), rw, 1) != 0) {
        return Failure{std::string("cannot encode the frame as PNG: ") + IMG_GetError()};
    }
    return Result<std::string>::success(std::move(png));
}

Status Renderer::savePng(const std::string& path) const {
    Result<std::string> png = encodePng();
    if (!png) {
        return Failure{png.error()};
    }
    return Storage::replaceFile(path, png.value());
}

} // namespace zv
