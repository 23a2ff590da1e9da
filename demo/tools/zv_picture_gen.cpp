// zv_picture_gen [ROOT]: draws a small placeholder PNG for every picture the demo content can
// ask for: ROOT/assets/Weapons, ROOT/assets/Stickers and ROOT/assets/Maps by asset address, and
// the news pictures beside the demo content (ROOT/demo/content/<link>). ROOT defaults to the
// source tree. Pictures are flat shapes in a few colours with a caption, so they stay small.

#include "demo/tools/ContentGenerator.h"
#include "demo/tools/DemoRandom.h"
#include "demo/tools/PictureAddresses.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    std::uint8_t r, g, b;
};

// Owns one 32-bit RGBA surface that the draw functions paint in order, later shapes covering
// earlier ones, until save() encodes it. Copying is deleted because a second owner would free the
// same surface again.
class Canvas {
public:
    Canvas(int w, int h)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
    ~Canvas() { SDL_FreeSurface(m_surface); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return m_surface != nullptr; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }

    // Replaces pixels, alpha included, instead of blending, so alpha 0 clears an area to
    // transparent. SDL clips the rectangle to the surface, so shapes may run over the edge.
    void rect(int x, int y, int w, int h, Rgb c, std::uint8_t alpha = 255) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(m_surface, &r, SDL_MapRGBA(m_surface->format, c.r, c.g, c.b, alpha));
    }
    void fill(Rgb c) { rect(0, 0, width(), height(), c); }
    // Fills the disc row by row: for each dy, dx grows to the largest half-width that stays within
    // the radius. With radius 6 and dy 4, dx stops at 4 (16 + 16 <= 36, but 25 + 16 > 36), giving
    // a row of 9 pixels.
    void circle(int cx, int cy, int radius, Rgb c) {
        for (int dy = -radius; dy <= radius; ++dy) {
            int dx = 0;
            while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) {
                ++dx;
            }
            rect(cx - dx, cy + dy, 2 * dx + 1, 1, c);
        }
    }
    // Text without anti-aliasing (keeps the palette small), left-aligned at x or centred when
    // x is negative.
    void text(TTF_Font* font, const std::string& s, int x, int y, Rgb c) {
        SDL_Surface* t = TTF_RenderUTF8_Solid(font, s.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!t) {
            return;
        }
        SDL_Rect dst{x < 0 ? (width() - t->w) / 2 : x, y, t->w, t->h};
        SDL_BlitSurface(t, nullptr, m_surface, &dst);
        SDL_FreeSurface(t);
    }
    // Encodes as PNG whatever extension the path has. The folder error is not checked, since a
    // missing folder makes the save fail and print the reason.
    bool save(const fs::path& path) {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (IMG_SavePNG(m_surface, path.string().c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.string().c_str(), IMG_GetError());
            return false;
        }
        return true;
    }

private:
    SDL_Surface* m_surface;
};

struct Fonts {
    TTF_Font* small = nullptr;
    TTF_Font* large = nullptr;
    ~Fonts() {
        if (small) {
            TTF_CloseFont(small);
        }
        if (large) {
            TTF_CloseFont(large);
        }
    }
};

const Rgb kInk{238, 236, 228};
const Rgb kNight{28, 32, 38};

// Takes one number from rng, so a call placed before other draws shifts the values they get.
// range() includes both ends, so 7 must stay the last palette index.
Rgb accent(zorvik::DemoRandom& rng) {
    static const Rgb palette[] = {{214, 120, 52}, {72, 152, 204}, {196, 64, 72},  {96, 176, 96},
                                  {212, 184, 68}, {150, 96, 200}, {64, 184, 170}, {220, 220, 220}};
    return palette[rng.range(0, 7)];
}

bool contains(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}

// A side view of a weapon, its proportions by class.
void drawWeapon(Canvas& c, const zorvik::PictureAddresses::Picture& p, const Fonts& fonts) {
    // Seeding from the address alone gives a picture the same colour on each run, whatever other
    // pictures exist.
    zorvik::DemoRandom rng(zorvik::DemoRandom::hash(p.address));
    Rgb metal{120, 126, 134};
    Rgb dark{70, 74, 80};
    Rgb tone = accent(rng);
    c.fill(kNight);
    c.rect(0, 100, 256, 28, {40, 46, 54});
    const std::string& k = p.kind;
    // Classes are matched by case-sensitive substrings, and "Sub" rules out lmg, so "Sub Machine
    // Gun" is smg alone. A class that matches none gets the default shape: body 100, barrel 50.
    bool pistol = contains(k, "Pistol") || contains(k, "Handgun");
    bool sniper = contains(k, "Sniper") || contains(k, "Marksman");
    bool shotgun = contains(k, "Shotgun");
    bool lmg = contains(k, "Machine Gun") && !contains(k, "Sub");
    bool smg = contains(k, "Sub");
    // The other parts are placed from bodyX and bodyW. The longest weapon, a sniper, ends at 70 +
    // 100 + 75 = 245, just inside the 256-pixel canvas.
    int bodyX = pistol ? 90 : 70, bodyW = pistol ? 60 : (smg ? 80 : 100);
    int barrel = pistol ? 20 : smg ? 30 : shotgun ? 60 : sniper ? 75 : lmg ? 60 : 50;
    c.rect(bodyX, 40, bodyW, 24, metal);
    c.rect(bodyX + bodyW, 46, barrel, shotgun ? 10 : 6, dark);
    if (shotgun) {
        c.rect(bodyX + bodyW, 58, barrel - 10, 6, tone);
    }
    if (!pistol) {
        c.rect(bodyX - 45, 44, 45, smg ? 8 : 18, tone);
    }
    c.rect(bodyX + 8, 64, 12, pistol ? 30 : 22, dark); // grip
    if (!shotgun) {
        int magW = lmg ? 30 : 14, magH = lmg ? 22 : (pistol ? 0 : 28);
        if (magH > 0) {
            c.rect(bodyX + bodyW / 2, 64, magW, magH, tone);
        }
    }
    if (sniper) {
        c.rect(bodyX + 20, 28, 50, 10, dark);
        c.circle(bodyX + 20, 33, 6, dark);
    }
    if (lmg) {
        c.rect(bodyX + bodyW + barrel - 12, 52, 3, 28, dark);
        c.rect(bodyX + bodyW + barrel - 20, 52, 3, 28, dark);
    }
    c.text(fonts.small, p.caption, 8, 104, kInk);
}

void drawSticker(Canvas& c, const zorvik::PictureAddresses::Picture& p, const Fonts& fonts) {
    zorvik::DemoRandom rng(zorvik::DemoRandom::hash(p.address));
    Rgb tone = accent(rng);
    c.rect(0, 0, c.width(), c.height(), {0, 0, 0}, 0); // transparent corners
    // The smaller disc covers the middle of the larger, leaving a ring 12 pixels wide.
    c.circle(64, 64, 60, tone);
    c.circle(64, 64, 48, kNight);
    c.text(fonts.large, p.caption.substr(0, 1), -1, 26, tone);
    c.text(fonts.small, p.caption, -1, 84, kInk);
}

void drawMap(Canvas& c, const zorvik::PictureAddresses::Picture& p, const Fonts& fonts) {
    zorvik::DemoRandom rng(zorvik::DemoRandom::hash(p.address));
    Rgb land{92, 120, 78}, water{52, 92, 140}, road{170, 160, 130}, block{150, 140, 120};
    c.fill(land);
    // A coast along one side and a river across.
    int coast = rng.range(40, 120);
    c.rect(0, 512 - coast, 512, coast, water);
    int river = rng.range(120, 360);
    for (int x = 0; x < 512; x += 16) {
        // Each 16-pixel piece sits 4 lower than the one before, and every fifth step returns to
        // the start: offsets 0, 4, 8, 12, 16, then 0 again at x = 80.
        c.rect(x, river + (x / 16 % 5) * 4, 16, 14, water);
    }
    for (int i = 0; i < 3; ++i) {
        c.rect(rng.range(20, 480), 0, 6, 512 - coast, road);
        c.rect(0, rng.range(20, 400), 512, 6, road);
    }
    for (int i = 0; i < 14; ++i) {
        c.rect(rng.range(10, 470), rng.range(10, 400), rng.range(16, 40), rng.range(16, 40), block);
    }
    // Drawn after the terrain so that the grid stays visible over it: seven lines each way, at 64
    // to 448.
    for (int g = 64; g < 512; g += 64) {
        c.rect(g, 0, 1, 512, {70, 96, 60});
        c.rect(0, g, 512, 1, {70, 96, 60});
    }
    c.text(fonts.large, p.caption, 12, 8, kInk);
}

void drawNews(Canvas& c, const zorvik::PictureAddresses::Picture& p, const Fonts& fonts) {
    zorvik::DemoRandom rng(zorvik::DemoRandom::hash(p.address));
    Rgb tone = accent(rng);
    c.fill(kNight);
    c.rect(0, 180, 512, 76, tone);
    c.circle(430, 90, 50, tone);
    c.text(fonts.large, p.caption, 24, 60, kInk);
    c.text(fonts.small, "ZORVIK NEWS", 24, 200, kNight);
}

} // namespace

int main(int argc, char** argv) {
    fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(ZV_SOURCE_DIR);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    int status = 0;
    {
        Fonts fonts;
        std::string font = std::string(ZV_FONT_DIR) + "/Roboto-Bold.ttf";
        fonts.small = TTF_OpenFont(font.c_str(), 16);
        fonts.large = TTF_OpenFont(font.c_str(), 36);
        if (!fonts.small || !fonts.large) {
            std::fprintf(stderr, "cannot open %s: %s\n", font.c_str(), TTF_GetError());
            TTF_Quit();
            return 1;
        }
        zorvik::LocalData data = zorvik::ContentGenerator().generate();
        int written = 0;
        for (const auto& p : zorvik::PictureAddresses::assets(data)) {
            bool map = p.kind == "map", sticker = p.kind == "sticker";
            // The draw functions use fixed coordinates, so these sizes must match them: 512 x 512
            // for a map, 128 x 128 for a sticker, 256 x 128 for a weapon.
            Canvas c(map ? 512 : sticker ? 128 : 256, map ? 512 : 128);
            if (map) {
                drawMap(c, p, fonts);
            } else if (sticker) {
                drawSticker(c, p, fonts);
            } else {
                drawWeapon(c, p, fonts);
            }
            // A failed save sets the exit status to 1 and the loop goes on, so one bad path does
            // not stop the remaining pictures.
            status |= c.save(root / "assets" / p.address) ? 0 : 1;
            ++written;
        }
        for (const auto& p : zorvik::PictureAddresses::relativeNewsLinks(data)) {
            Canvas c(512, 256);
            drawNews(c, p, fonts);
            status |= c.save(root / "demo" / "content" / p.address) ? 0 : 1;
            ++written;
        }
        std::printf("%d pictures\n", written);
    }
    // Fonts went out of scope with the block above, so its fonts are closed while SDL_ttf is still
    // running.
    TTF_Quit();
    return status;
}
