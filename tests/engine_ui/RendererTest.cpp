/*
 * Checks the renderer's output pixel for pixel against SDL's own software renderer. A frame goes
 * through zv::Renderer as draw calls, then present(), then capture(), while the reference is made
 * by blending the same shapes in the same order onto a plain surface. pixelsOf() turns both
 * surfaces into byte lists that can be compared exactly. drawnPlainly() and drawWithRenderer() are
 * two spellings of one scene, so a step added to one must be added to the other at the same place.
 * Two further tests look at what present() returns for repeated frames and at single pixels of
 * turned pictures.
 */
#include "engine/render/Renderer.h"
#include "engine/assets/Picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Both the reference surface and the renderer under test use this size, so their byte lists have
// equal length: 64 * 48 * 4 = 12288.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Makes a picture of one colour whose top-left quarter holds the inverted colour at the same
// alpha: 200, 40, 10 gives a corner of 55, 215, 245. Tests that read single pixels rely on these
// values. With a format that has no alpha channel, the alpha argument has no effect.
std::shared_ptr<const zv::Picture> solidPicture(int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a,
                                                Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    // A lighter corner, so that scaling and source rectangles show.
    SDL_Rect corner{0, 0, w / 2, h / 2};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 255 - r, 255 - g, 255 - b, a));
    return std::make_shared<const zv::Picture>(s);
}

// Makes a picture that is clear except for a partly transparent mark, whose last pixel is opaque
// and of another colour. The clear pixels are white at alpha 0, so drawing them unblended would
// show. For the mark {5, 2, 4, 3} the opaque dot is at (8, 4). An empty mark at the origin puts
// the dot at (-1, -1), outside the surface, which leaves the picture clear throughout.
std::shared_ptr<const zv::Picture> markedPicture(int w, int h, SDL_Rect mark) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    SDL_FillRect(s, &mark, SDL_MapRGBA(s->format, 250, 200, 20, 190));
    SDL_Rect dot{mark.x + mark.w - 1, mark.y + mark.h - 1, 1, 1};
    SDL_FillRect(s, &dot, SDL_MapRGBA(s->format, 20, 60, 250, 255));
    return std::make_shared<const zv::Picture>(s);
}

// Corners of an upright quad (lower-left, upper-left, upper-right, lower-right).
struct Quad {
    // With y running down, the lower corners are the ones at y + h: Quad(2, 2, 30, 20) starts at
    // (2, 22), then (2, 2), (32, 2) and (32, 22).
    zv::Vec2 corners[4];
    Quad(float x, float y, float w, float h)
        : corners{{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}} {}
};

// Copies only the visible bytes of each row, because the pitch may include padding that differs
// between two surfaces showing the same image. It takes four bytes a pixel, so pixel (x, y) of a
// surface begins at (y * w + x) * 4.
std::vector<Uint8> pixelsOf(SDL_Surface* s) {
    std::vector<Uint8> bytes;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        bytes.insert(bytes.end(), row, row + s->w * 4);
    }
    return bytes;
}

// The pictures cover the different needs for blending: none, none for lack of an alpha channel,
// everywhere, in a small part, and nothing to show at all. A test keeps one Scene for its whole
// run, so that repeated frames draw the very same picture objects.
struct Scene {
    std::shared_ptr<const zv::Picture> opaque = solidPicture(8, 8, 200, 40, 10, 255);
    std::shared_ptr<const zv::Picture> noAlpha =
        solidPicture(4, 4, 30, 90, 160, 255, SDL_PIXELFORMAT_RGB888);
    std::shared_ptr<const zv::Picture> seeThrough = solidPicture(8, 8, 10, 200, 90, 120);
    // Clear around a small mark, as rendered text is around its glyphs; and clear throughout.
    std::shared_ptr<const zv::Picture> marked = markedPicture(12, 9, SDL_Rect{5, 2, 4, 3});
    std::shared_ptr<const zv::Picture> clear = markedPicture(6, 6, SDL_Rect{0, 0, 0, 0});
};

// Two quads of one mesh: an upright one and a turned one.
const zv::Vec2 kMesh[8] = {{34, 47}, {34, 40}, {40, 40}, {40, 47},
                           {50, 46}, {46, 38}, {54, 36}, {58, 44}};
// Each quad is split into two triangles along the diagonal from its first corner; the second quad
// repeats the pattern with its indices moved up by 4.
const int kMeshIndices[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

// The scene drawn the plain way: every fill and copy blended, nothing left out.
std::vector<Uint8> drawnPlainly(const Scene& scene) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Blending is set by hand because a texture takes its mode from its surface, and a surface
    // without alpha does not start out blended. The textures belong to the renderer and go when it
    // is destroyed.
    auto texture = [&](const zv::Picture& p) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, p.surface());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* opaque = texture(*scene.opaque);
    SDL_Texture* noAlpha = texture(*scene.noAlpha);
    SDL_Texture* seeThrough = texture(*scene.seeThrough);
    auto fill = [&](SDL_FRect rect, SDL_Color c) {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &rect);
    };
    // The colour and alpha factors stay on a texture until changed, so both are set on every copy.
    // Otherwise a texture drawn again with another tint would keep the earlier one.
    auto copy = [&](SDL_Texture* t, SDL_Rect src, SDL_Rect dst, SDL_Color c) {
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_RenderCopy(r, t, &src, &dst);
    };
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    fill({2, 2, 30, 20}, {90, 90, 90, 255});
    // The edges lie off whole pixels (x 10.5 to 23, y 4.25 to 14), so the renderer must round them
    // just as SDL does.
    fill({10.5f, 4.25f, 12.5f, 9.75f}, {250, 10, 10, 255});
    fill({5, 5, 20, 20}, {10, 250, 10, 128});
    copy(opaque, {0, 0, 8, 8}, {30, 2, 16, 16}, {255, 255, 255, 255});
    copy(noAlpha, {0, 0, 4, 4}, {46, 2, 12, 12}, {200, 100, 255, 255});
    copy(opaque, {0, 0, 8, 8}, {40, 20, 16, 16}, {255, 255, 255, 100});
    copy(seeThrough, {0, 0, 8, 8}, {44, 24, 16, 16}, {255, 255, 255, 255});
    SDL_Texture* marked = texture(*scene.marked);
    SDL_Texture* clear = texture(*scene.clear);
    // The mark is copied at its own size first, landing on x 29..33, y 12..15. Next comes a
    // tinted, fainter copy, then one at double size, whose mark lands on x 13..21, y 7..13.
    copy(marked, {0, 0, 12, 9}, {24, 10, 12, 9}, {255, 255, 255, 255});
    copy(marked, {0, 0, 12, 9}, {40, 30, 12, 9}, {100, 255, 255, 140});
    copy(marked, {0, 0, 12, 9}, {3, 3, 24, 18}, {255, 255, 255, 255});
    copy(clear, {0, 0, 6, 6}, {50, 6, 6, 6}, {255, 255, 255, 255});
    SDL_Rect clip{0, 24, 20, 10};
    SDL_RenderSetClipRect(r, &clip);
    // The clip leaves x 0..20, y 24..34 of this fill, which itself reaches to x 30 and y 40.
    fill({0, 20, 30, 20}, {20, 30, 240, 255});
    SDL_RenderSetClipRect(r, nullptr);
    // Drawn, then hidden under a later opaque rectangle.
    fill({2, 36, 6, 6}, {255, 255, 0, 255});
    copy(seeThrough, {0, 0, 8, 8}, {10, 36, 6, 6}, {255, 255, 255, 255});
    // The corners follow the order of Quad. There is no texture, so the texture coordinates have
    // no effect.
    SDL_Vertex v[4] = {{{24, 46}, {255, 128, 0, 255}, {0, 1}},
                       {{20, 38}, {255, 128, 0, 255}, {0, 0}},
                       {{28, 36}, {255, 128, 0, 255}, {1, 0}},
                       {{32, 44}, {255, 128, 0, 255}, {1, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
    // A mesh of two quads, one upright and one turned, blended.
    SDL_Vertex mesh[8];
    for (int i = 0; i < 8; ++i) {
        mesh[i] = {{kMesh[i].x, kMesh[i].y}, {40, 200, 220, 255}, {0, 0}};
    }
    SDL_RenderGeometry(r, nullptr, mesh, 8, kMeshIndices, 12);
    // Covers x 0..19, y 34..48, which takes in the whole of the small fill and the small picture
    // drawn at y 36. It stops one pixel short of the turned quad, whose leftmost corner is at x
    // 20.
    fill({0, 34, 19, 14}, {70, 20, 120, 255});
    // SDL may hold draw commands back until the present, so the surface is read only after it.
    SDL_RenderPresent(r);
    std::vector<Uint8> pixels = pixelsOf(surface);
    // The software renderer draws into the surface without owning it, so the renderer goes first
    // and the surface is freed separately.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return pixels;
}

// Leaves out present(), so that a caller can add draws to the frame before presenting it. The
// clear at the start matters as well: a frame is compared with the last one only if it begins with
// a clear.
void drawWithRenderer(zv::Renderer& r, const Scene& scene) {
    auto fill = [&](float x, float y, float w, float h, zv::Color c) {
        Quad q(x, y, w, h);
        r.drawQuad(q.corners, nullptr, 0, 0, 1, 1, c);
    };
    auto copy = [&](const std::shared_ptr<const zv::Picture>& p, float x, float y, float w, float h,
                    zv::Color c) {
        Quad q(x, y, w, h);
        r.drawQuad(q.corners, p, 0, 0, 1, 1, c);
    };
    r.clear(zv::Color::black());
    fill(2, 2, 30, 20, zv::Color::rgba8(90, 90, 90));
    fill(10.5f, 4.25f, 12.5f, 9.75f, zv::Color::rgba8(250, 10, 10));
    fill(5, 5, 20, 20, zv::Color::rgba8(10, 250, 10, 128));
    copy(scene.opaque, 30, 2, 16, 16, zv::Color::rgba8(255, 255, 255));
    copy(scene.noAlpha, 46, 2, 12, 12, zv::Color::rgba8(200, 100, 255));
    copy(scene.opaque, 40, 20, 16, 16, zv::Color::rgba8(255, 255, 255, 100));
    copy(scene.seeThrough, 44, 24, 16, 16, zv::Color::rgba8(255, 255, 255));
    copy(scene.marked, 24, 10, 12, 9, zv::Color::rgba8(255, 255, 255));
    copy(scene.marked, 40, 30, 12, 9, zv::Color::rgba8(100, 255, 255, 140));
    copy(scene.marked, 3, 3, 24, 18, zv::Color::rgba8(255, 255, 255));
    copy(scene.clear, 50, 6, 6, 6, zv::Color::rgba8(255, 255, 255));
    r.setClip(SDL_Rect{0, 24, 20, 10});
    fill(0, 20, 30, 20, zv::Color::rgba8(20, 30, 240));
    r.setClip(std::nullopt);
    fill(2, 36, 6, 6, zv::Color::rgba8(255, 255, 0));
    copy(scene.seeThrough, 10, 36, 6, 6, zv::Color::rgba8(255, 255, 255));
    const zv::Vec2 turned[4] = {{24, 46}, {20, 38}, {28, 36}, {32, 44}};
    r.drawQuad(turned, nullptr, 0, 0, 1, 1, zv::Color::rgba8(255, 128, 0));
    r.drawMesh(kMesh, kMeshIndices, zv::Color::rgba8(40, 200, 220));
    fill(0, 34, 19, 14, zv::Color::rgba8(70, 20, 120));
}

// Opaque draws go unblended and hidden draws are left out: the pixels must stay exactly those of
// blending everything in order.
TEST(Renderer, OpaqueDrawsAndHiddenDrawsLeaveThePixelsOfPlainBlending) {
    // The scene is presented before it is captured, and the captured picture is kept in a variable
    // so that its surface lives through the comparison.
    Scene scene;
    auto r = zv::Renderer::offscreen(kWidth, kHeight);
    ASSERT_TRUE(r);
    drawWithRenderer(*r, scene);
    EXPECT_TRUE(r->present());
    zv::Picture frame = r->capture();
    EXPECT_EQ(pixelsOf(frame.surface()), drawnPlainly(scene));
}

// Fills on whole pixels that later opaque fills cover in good part are drawn only where they
// show (a clear too); the pixels must stay those of drawing every fill whole, in order.
TEST(Renderer, FillsCutAroundLaterCoversLeaveThePixelsOfDrawingThemWhole) {
    struct Op {
        SDL_FRect rect; // a fill; w < 0: a clip of the rectangle (w = -1: none)
        SDL_Color color;
    };
    // Green is the only colour here with an alpha below 255, so a green fill cannot hide what lies
    // under it.
    const SDL_Color grey{90, 90, 90, 255}, red{250, 10, 10, 255}, blue{20, 30, 240, 255};
    const SDL_Color green{10, 250, 10, 128}, white{255, 255, 255, 255};
    // Stores the width negated to mark the entry as a clip: clip(0, 10, 30, 20) becomes {0, 10,
    // -30, 20}, and the loop below turns the width back.
    auto clip = [](float x, float y, float w, float h) { return Op{{x, y, -w, h}, {}}; };
    const Op noClip{{0, 0, -1, 0}, {}};
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    // Twelve bars 4 pixels wide stand 5 apart, the last at x 55..59, so the background shows in
    // one-pixel gaps between them as well as above and below.
    std::vector<Op> manyCovers{{{0, 0, 64, 48}, grey}};
    for (int i = 0; i < 12; ++i) {
        manyCovers.push_back({{static_cast<float>(i * 5), 10, 4, 30}, blue});
    }
    // The rectangles are chosen so that a wrong cut leaves visible damage. In the second case the
    // green fill shows only in the strip y 5..7 above the blue cover. In the third the clear must
    // remain at x 40..64, y 30..48. In the case of the clipped cover, blue reaches only x 0..32,
    // so cutting the grey by blue's full rectangle would leave the right half black.
    const Case cases[] = {
        {"a background hidden by two covers together",
         {{{0, 0, 64, 48}, grey}, {{0, 0, 64, 20}, red}, {{0, 20, 64, 28}, blue}}},
        {"a background and a blended fill showing around a cover",
         {{{0, 0, 64, 48}, grey}, {{5, 5, 20, 20}, green}, {{3, 7, 50, 30}, blue}}},
        {"the clear showing beside two covers", {{{0, 0, 64, 30}, red}, {{0, 30, 40, 18}, blue}}},
        {"a fill under a clip, cut inside it",
         {clip(0, 10, 30, 20),
          {{0, 0, 64, 48}, grey},
          noClip,
          {{5, 12, 10, 10}, red},
          {{20, 0, 30, 48}, white}}},
        {"a cover under a clip cuts only what the clip lets it cover",
         {{{0, 0, 64, 48}, grey}, clip(0, 0, 32, 48), {{0, 0, 64, 48}, blue}, noClip}},
        {"a fill wholly outside its clip",
         {clip(20, 0, 44, 48), {{0, 0, 10, 48}, grey}, noClip, {{40, 0, 24, 48}, red}}},
        {"a fill off whole pixels, drawn whole",
         {{{10.5f, 4.25f, 30.5f, 20.75f}, grey}, {{12, 6, 20, 10}, red}}},
        {"many covers, drawn whole", manyCovers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface and a new pair of renderers for each case keep clips and earlier frames
        // from reaching the next one.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* plain = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(plain, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(plain, 0, 0, 0, 255);
        SDL_RenderClear(plain);
        auto r = zv::Renderer::offscreen(kWidth, kHeight);
        ASSERT_TRUE(r);
        r->clear(zv::Color::black());
        for (const Op& op : c.ops) {
            if (op.rect.w < 0) {
                const SDL_Rect area{static_cast<int>(op.rect.x), static_cast<int>(op.rect.y),
                                    static_cast<int>(-op.rect.w), static_cast<int>(op.rect.h)};
                // The height is tested too, so a clip one pixel wide, which also has the width -1,
                // still counts as a clip as long as it has a height.
                const bool none = op.rect.w == -1 && op.rect.h == 0;
                SDL_RenderSetClipRect(plain, none ? nullptr : &area);
                r->setClip(none ? std::nullopt : std::optional<SDL_Rect>(area));
                continue;
            }
            SDL_SetRenderDrawColor(plain, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(plain, &op.rect);
            Quad q(op.rect.x, op.rect.y, op.rect.w, op.rect.h);
            r->drawQuad(q.corners, nullptr, 0, 0, 1, 1,
                        zv::Color::rgba8(op.color.r, op.color.g, op.color.b, op.color.a));
        }
        SDL_RenderPresent(plain);
        EXPECT_TRUE(r->present());
        zv::Picture frame = r->capture();
        EXPECT_EQ(pixelsOf(frame.surface()), pixelsOf(surface));
        SDL_DestroyRenderer(plain);
        SDL_FreeSurface(surface);
    }
}

// A frame that repeats the last one is not drawn again; any change, a new picture in the same
// place included, is.
TEST(Renderer, DrawsAFrameOnlyWhenItDiffersFromTheLastOne) {
    Scene scene;
    auto r = zv::Renderer::offscreen(kWidth, kHeight);
    ASSERT_TRUE(r);
    drawWithRenderer(*r, scene);
    ASSERT_TRUE(r->present());
    // The temporary picture lives until the end of the statement, by which time pixelsOf() has
    // copied its bytes.
    const std::vector<Uint8> first = pixelsOf(r->capture().surface());

    drawWithRenderer(*r, scene);
    // The same calls with the same picture objects make an equal frame, so present() reports that
    // nothing was drawn, and the capture must still give the earlier image.
    EXPECT_FALSE(r->present());
    EXPECT_EQ(pixelsOf(r->capture().surface()), first);

    Quad q(50, 40, 6, 6);
    struct Change {
        const char* what;
        std::function<void()> draw;
    };
    std::shared_ptr<const zv::Picture> picture = solidPicture(8, 8, 200, 40, 11, 255);
    // Takes the variable by reference, so it draws whichever picture the variable holds at the
    // time of the call, also through the copy kept in the list below.
    auto drawPicture = [&] { r->drawQuad(q.corners, picture, 0, 0, 1, 1, zv::Color::white()); };
    // The order counts, since each entry is compared with the frame of the entry before it. The
    // position differs from the colour by half a pixel in x, and the last mesh from the one before
    // it in a single coordinate, 56.5 instead of 56.
    const Change changes[] = {
        {"a colour", [&] { r->drawQuad(q.corners, nullptr, 0, 0, 1, 1, zv::Color::white()); }},
        {"a position",
         [&] {
             Quad moved(50.5f, 40, 6, 6);
             r->drawQuad(moved.corners, nullptr, 0, 0, 1, 1, zv::Color::white());
         }},
        {"a picture", drawPicture},
        {"a mesh",
         [&] {
             const zv::Vec2 mesh[4] = {{50, 46}, {50, 40}, {56, 40}, {56, 46}};
             const int indices[6] = {0, 1, 2, 0, 2, 3};
             r->drawMesh(mesh, indices, zv::Color::white());
         }},
        {"a mesh's vertex",
         [&] {
             const zv::Vec2 mesh[4] = {{50, 46}, {50, 40}, {56, 40}, {56.5f, 46}};
             const int indices[6] = {0, 1, 2, 0, 2, 3};
             r->drawMesh(mesh, indices, zv::Color::white());
         }},
    };
    // Each change is presented twice: the first time it must be drawn, the second time it must be
    // recognised as a repeat.
    for (const Change& change : changes) {
        drawWithRenderer(*r, scene);
        change.draw();
        EXPECT_TRUE(r->present()) << change.what;
        drawWithRenderer(*r, scene);
        change.draw();
        EXPECT_FALSE(r->present()) << change.what << ", repeated";
    }
    // The picture replaced by another (whose texture may well reuse the old one's memory).
    for (Uint8 blue : {12, 13, 14}) {
        // Letting go of the old picture before making the new one gives the new one a chance to
        // land at the same address, where a comparison by address alone could miss the change.
        picture.reset();
        picture = solidPicture(8, 8, 200, 40, blue, 255);
        drawWithRenderer(*r, scene);
        drawPicture();
        EXPECT_TRUE(r->present()) << "picture with blue " << int(blue);
        // Reads the blue byte of pixel (54, 42). The quad starts at (50, 40) and its inverted
        // corner is 3 pixels wide, up to x 53, so this pixel shows the plain colour with the blue
        // value just set.
        EXPECT_EQ(pixelsOf(r->capture().surface())[(42 * kWidth + 54) * 4 + 2], blue);
    }

    // A lost output is drawn afresh; a frame that does not begin with a clear always draws.
    r->invalidate();
    drawWithRenderer(*r, scene);
    EXPECT_TRUE(r->present());
    r->drawQuad(q.corners, nullptr, 0, 0, 1, 1, zv::Color::rgba8(255, 255, 255, 128));
    EXPECT_TRUE(r->present());
    // Half-transparent white lightens whatever is already there, so without a clear the same draw
    // can change the pixels again and must not be taken for a repeat.
    r->drawQuad(q.corners, nullptr, 0, 0, 1, 1, zv::Color::rgba8(255, 255, 255, 128));
    EXPECT_TRUE(r->present());
}

} // namespace

// A picture on a quad turned by quarters (as on a canvas drawn turned) is copied as a rectangle,
// turned: its lighter top-left corner goes round clockwise, one quadrant a quarter.
TEST(Renderer, QuarterTurnedPicturesAreCopiedTurned) {
    auto r = zv::Renderer::offscreen(kWidth, kHeight);
    ASSERT_TRUE(r);
    // The green channel tells the quarters apart: 255 - 40 = 215 in the inverted corner and 40
    // elsewhere.
    std::shared_ptr<const zv::Picture> picture = solidPicture(8, 8, 200, 40, 10, 255);
    const zv::Vec2 centre{24, 24};
    // Where the corner lands: top-left, top-right, bottom-right, bottom-left quadrant.
    const zv::Vec2 expected[4] = {{20, 20}, {28, 20}, {28, 28}, {20, 28}};
    for (int turns = 0; turns < 4; ++turns) {
        Quad upright(16, 16, 16, 16);
        zv::Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            zv::Vec2 d = upright.corners[i] - centre;
            for (int k = 0; k < turns; ++k) {
                // For the top-left corner, (-8, -8) from the centre becomes (8, -8), which is
                // top-right. The order of the corners stays as it was, so the picture turns with
                // the quad.
                d = {-d.y, d.x}; // a quarter clockwise with y down
            }
            corners[i] = centre + d;
        }
        r->clear(zv::Color::black());
        r->drawQuad(corners, picture, 0, 0, 1, 1, zv::Color::white());
        // Every turn gives other corners than the one before, so none of these frames may be taken
        // for a repeat.
        ASSERT_TRUE(r->present());
        const std::vector<Uint8> pixels = pixelsOf(r->capture().surface());
        auto green = [&](zv::Vec2 p) {
            return pixels[(static_cast<int>(p.y) * kWidth + static_cast<int>(p.x)) * 4 + 1];
        };
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(green(expected[q]), q == turns ? 215 : 40)
                << turns << " turns, quadrant " << q;
        }
        EXPECT_EQ(green({10, 10}), 0) << "nothing outside the quad";
    }
}
