#include "engine/render/Renderer.h"

#include "engine/platform/Log.h"

#include <SDL_image.h>

#include <cmath>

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
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_renderer = renderer;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::clear(const Color& color) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_RenderClear(m_renderer);
}

void Renderer::setClip(const std::optional<SDL_Rect>& clip) {
    if (clip) {
        SDL_Rect r = *clip;
        if (r.w <= 0 || r.h <= 0) {
            // An empty clip must hide everything; SDL treats an empty rectangle as "no clip".
            r = SDL_Rect{-10, -10, 1, 1};
        }
        SDL_RenderSetClipRect(m_renderer, &r);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
}

SDL_Texture* Renderer::textureFor(const Picture* picture,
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
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);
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
    entry.surface = picture->surface();
    if (keep != nullptr && *keep) {
        entry.owner = *keep;
        entry.owned = true;
    }
    m_textures.emplace(picture, entry);
    return t;
}

void Renderer::drawQuad(const Vec2 corners[4], const Picture* picture, float u0, float v0, float u1,
                        float v1, const Color& color) {
    SDL_Texture* texture = textureFor(picture, nullptr);
    SDL_Color c{color.r8(), color.g8(), color.b8(), color.a8()};
    if (c.a == 0) {
        return;
    }
    // An upright quad is copied with the renderer's rectangle blits, much faster than
    // triangles in software.
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    bool upright = same(corners[0].x, corners[1].x) && same(corners[2].x, corners[3].x) &&
                   same(corners[0].y, corners[3].y) && same(corners[1].y, corners[2].y) &&
                   corners[0].x < corners[3].x && corners[1].y < corners[0].y;
    if (upright) {
        SDL_FRect dst{corners[1].x, corners[1].y, corners[3].x - corners[1].x,
                      corners[0].y - corners[1].y};
        if (texture == nullptr) {
            SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(m_renderer, &dst);
            return;
        }
        float pw = static_cast<float>(picture->width());
        float ph = static_cast<float>(picture->height());
        SDL_Rect src{static_cast<int>(std::lround(u0 * pw)),
                     static_cast<int>(std::lround((1.0f - v1) * ph)),
                     static_cast<int>(std::lround((u1 - u0) * pw)),
                     static_cast<int>(std::lround((v1 - v0) * ph))};
        if (src.w > 0 && src.h > 0) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            // Whole pixels: a fractional destination lets a GPU renderer's nearest sampling drop
            // thin strokes of small text (a middle dot vanished in a window, not offscreen).
            const int x0 = static_cast<int>(std::lround(dst.x));
            const int y0 = static_cast<int>(std::lround(dst.y));
            const SDL_Rect whole{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                                 static_cast<int>(std::lround(dst.y + dst.h)) - y0};
            SDL_RenderCopy(m_renderer, texture, &src, &whole);
        }
        return;
    }
    // Texture rows run downwards: v (up) becomes 1 - v.
    SDL_Vertex v[4] = {
        {{corners[0].x, corners[0].y}, c, {u0, 1.0f - v0}},
        {{corners[1].x, corners[1].y}, c, {u0, 1.0f - v1}},
        {{corners[2].x, corners[2].y}, c, {u1, 1.0f - v1}},
        {{corners[3].x, corners[3].y}, c, {u1, 1.0f - v0}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, v, 4, indices, 6);
}

void Renderer::drawQuad(const Vec2 corners[4], const std::shared_ptr<const Picture>& picture,
                        float u0, float v0, float u1, float v1, const Color& color) {
    if (picture) {
        textureFor(picture.get(), &picture);
    }
    drawQuad(corners, picture.get(), u0, v0, u1, v1, color);
}

void Renderer::present() {
    SDL_RenderPresent(m_renderer);
    ++m_frame;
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

Status Renderer::savePng(const std::string& path) const {
    Picture shot = capture();
    if (!shot.valid()) {
        return Status::failure("cannot read the frame's pixels");
    }
    if (IMG_SavePNG(shot.surface(), path.c_str()) != 0) {
        return Status::failure("cannot write " + path + ": " + IMG_GetError());
    }
    return Status::success();
}

} // namespace zv
