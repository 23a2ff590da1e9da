#include "UiTestHost.h"

#include "engine/graphics/RichText.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiCounters.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using zv::GameObject;
using zv::test::makeButton;
using zv::test::place;
using zv::test::UiTestHost;

struct Pixel {
    int r, g, b, a;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
    Uint32 v = 0;
    std::memcpy(&v, row + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// The window pixel at the centre of an object (portrait, 0.5 pixels per unit).
SDL_Point windowCenter(const GameObject& o) {
    zv::Rect r = zv::rectOnCanvas(o);
    return {static_cast<int>((r.x + r.width / 2) * 0.5f),
            static_cast<int>(960 - (r.y + r.height / 2) * 0.5f)};
}

TEST(Screenshot, ShowsTheLabelsTextInsideItsRectangleAndTheButtonsColour) {
    UiTestHost h;
    GameObject& title = h.canvas->createChild("Title");
    place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 500}, {800, 200});
    auto& label = title.addComponent<zv::Label>();
    label.setText("<b>Zorvik</b> 123");
    label.setFontSize(120);
    label.color = zv::Color::rgba8(255, 255, 0);
    label.alignment = zv::TextAnchor::MiddleCenter;
    auto& button =
        makeButton(*h.canvas, "Save", "", {0, -300}, {400, 160}, zv::Color::rgba8(200, 30, 60));

    zv::test::TempDir out;
    std::string file = (out.path() / "shot.png").string();
    auto r = h.run("screenshot " + file);
    ASSERT_TRUE(r.ok) << r.message;
    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);

    // Text pixels (yellow) lie inside the label's rectangle and nowhere outside it.
    zv::Rect lr = zv::rectOnCanvas(title);
    int x0 = static_cast<int>(lr.x * 0.5f), x1 = static_cast<int>((lr.x + lr.width) * 0.5f);
    int y0 = static_cast<int>(960 - (lr.y + lr.height) * 0.5f);
    int y1 = static_cast<int>(960 - lr.y * 0.5f);
    int inside = 0, outside = 0;
    for (int y = 0; y < shot->h; ++y) {
        for (int x = 0; x < shot->w; ++x) {
            Pixel p = pixelAt(shot, x, y);
            bool yellow = p.r > 200 && p.g > 200 && p.b < 80;
            if (!yellow) {
                continue;
            }
            bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);

    SDL_Point c = windowCenter(button.gameObject());
    Pixel p = pixelAt(shot, c.x, c.y);
    EXPECT_EQ(p.r, 200);
    EXPECT_EQ(p.g, 30);
    EXPECT_EQ(p.b, 60);
    // State colours tint the button: disabled, then new colours shown at once.
    button.colors.disabledColor = zv::Color::rgba8(128, 128, 128);
    button.setInteractable(false);
    h.host->frame();
    zv::Picture frame = h.host->renderer().capture();
    Pixel dim = pixelAt(frame.surface(), c.x, c.y);
    EXPECT_EQ(dim.r, 100);
    EXPECT_EQ(dim.g, 15);
    button.setInteractable(true);
    zv::ColorBlock block = button.colors;
    block.normalColor = zv::Color::rgba8(0, 255, 255);
    button.setColors(block);
    h.host->frame();
    frame = h.host->renderer().capture();
    EXPECT_EQ(pixelAt(frame.surface(), c.x, c.y).r, 0);
    EXPECT_EQ(pixelAt(frame.surface(), c.x, c.y).g, 30);
    // The background stays black.
    Pixel corner = pixelAt(shot, 2, 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
    SDL_FreeSurface(shot);
}

TEST(Rendering, ClipsToMasksDrawsRotatedBarsAndPictures) {
    UiTestHost h;
    // A bar rotated a quarter turn about its left-middle pivot runs straight up.
    GameObject& bar = h.canvas->createChild("Bar");
    place(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 20}, {0, 0.5f});
    bar.rect.localRotation = 90;
    bar.addComponent<zv::Image>().color = zv::Color::rgba8(0, 255, 0);
    // A picture display shows its texture's pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 250, 255));
    GameObject& pic = h.canvas->createChild("Picture");
    place(pic, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, -600}, {200, 200});
    pic.addComponent<zv::RawImage>().texture = std::make_shared<const zv::Picture>(s);
    // A red image half outside a mask is cut at the mask's edge.
    GameObject& mask = h.canvas->createChild("Mask");
    place(mask, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, -600}, {200, 200});
    mask.addComponent<zv::RectMask>();
    GameObject& red = mask.createChild("Red");
    place(red, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 200});
    red.addComponent<zv::Image>().color = zv::Color::rgba8(255, 0, 0);

    h.host->frame();
    zv::Picture frame = h.host->renderer().capture();
    SDL_Surface* f = frame.surface();
    // Canvas centre is window (270, 480); the bar covers x 265..275, y 380..480.
    Pixel up = pixelAt(f, 270, 400);
    EXPECT_EQ(up.g, 255);
    EXPECT_EQ(pixelAt(f, 350, 480).g, 0);
    Pixel blue = pixelAt(f, 120, 780);
    EXPECT_EQ(blue.b, 250);
    EXPECT_EQ(blue.g, 20);
    EXPECT_EQ(pixelAt(f, 440, 780).r, 255); // inside the mask
    EXPECT_EQ(pixelAt(f, 480, 780).r, 0);   // cut off

    // A sliced frame without its centre shows only its edge.
    GameObject& frameObj = h.canvas->createChild("Frame");
    place(frameObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {400, 200});
    auto& frameImage = frameObj.addComponent<zv::Image>();
    frameImage.type = zv::Image::Type::Sliced;
    frameImage.fillCenter = false;
    frameImage.color = zv::Color::rgba8(255, 255, 255);
    h.host->frame();
    frame = h.host->renderer().capture();
    f = frame.surface();
    EXPECT_EQ(pixelAt(f, 270, 180).r, 0);   // centre (canvas y 1560)
    EXPECT_EQ(pixelAt(f, 171, 180).r, 255); // on the left edge (canvas x 342)

    // A filled image shows the left part; with its aspect kept, a square picture in a wide
    // rectangle is a centred square.
    auto& fill = pic.addComponent<zv::Image>();
    fill.sprite.picture = std::make_shared<const zv::Picture>(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(fill.sprite.picture->surface(), nullptr,
                 SDL_MapRGBA(fill.sprite.picture->surface()->format, 250, 250, 0, 255));
    pic.getComponent<zv::RawImage>()->visible = false;
    pic.rect.sizeDelta = {400, 200};
    fill.type = zv::Image::Type::Filled;
    fill.setFillAmount(0.25f);
    h.host->frame();
    frame = h.host->renderer().capture();
    f = frame.surface();
    // The picture spans window x 20..220, y 730..830; a quarter is x 20..70.
    EXPECT_EQ(pixelAt(f, 45, 780).r, 250);
    EXPECT_EQ(pixelAt(f, 90, 780).r, 0);
    fill.setFillAmount(1.0f);
    fill.preserveAspect = true;
    h.host->frame();
    frame = h.host->renderer().capture();
    f = frame.surface();
    EXPECT_EQ(pixelAt(f, 40, 780).r, 0); // left of the centred square (x 70..170)
    EXPECT_EQ(pixelAt(f, 120, 780).r, 250);
}

// Drawing and hit-testing leave out what a scroll view's viewport cuts away: what sticks out
// of a row below the viewport into it still shows, and a row scrolled into view is drawn and
// tapped like any other.
TEST(Rendering, AScrollViewShowsAndHitsWhatItsViewportShowsWhereverItsRowIs) {
    UiTestHost h;
    // The view spans window x 120..420, y 280..680; its rows (canvas x 290..790) sit 300 units
    // apart from canvas y 1210 down: rows 0..2 show, row 9 (canvas y -1490) is far below.
    GameObject& view = h.canvas->createChild("Scroll");
    place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800});
    view.addComponent<zv::Image>().color = zv::Color::rgba8(0, 0, 0);
    GameObject& content = view.createChild("Content");
    place(content, {0, 1}, {1, 1}, {0, 0}, {0, 3000}, {0.5f, 1});
    int taps = 0;
    for (int i = 0; i < 10; ++i) {
        auto& row = makeButton(content, "Row" + std::to_string(i), "Row " + std::to_string(i),
                               {0, 1500 - 150.0f - 300.0f * static_cast<float>(i)}, {500, 200},
                               zv::Color::rgba8(200, 30, 60));
        if (i == 9) {
            row.onClick.addListener([&] { ++taps; });
        }
    }
    // A flag of row 9 reaching up into the view beside the rows (window x 395..415, y 455..505).
    GameObject& flag = content.child(9)->createChild("Flag");
    place(flag, {0.5f, 0.5f}, {0.5f, 0.5f}, {270, 2450}, {40, 100});
    flag.addComponent<zv::Image>().color = zv::Color::rgba8(10, 250, 20);
    auto& scroll = view.addComponent<zv::ScrollRect>();
    scroll.content = zv::ObjectRef(content);
    scroll.horizontal = false;

    h.host->frame();
    zv::Picture frame = h.host->renderer().capture();
    EXPECT_EQ(pixelAt(frame.surface(), 405, 480).g, 250);
    EXPECT_EQ(zv::Raycaster::raycast(h.scene(), {405, 480}), &flag);
    EXPECT_FALSE(h.run("tap \"Row 9\"").ok);
    EXPECT_TRUE(h.run("texts --all").message.find("Row 9") != std::string::npos);

    // Scrolled to the end, row 9 shows at the bottom of the view and takes taps; the flag has
    // left the view with it.
    scroll.setVerticalNormalizedPosition(0.0f);
    h.host->frame();
    const SDL_Point row = windowCenter(*content.child(9));
    ASSERT_GT(row.y, 280);
    ASSERT_LT(row.y, 680);
    frame = h.host->renderer().capture();
    EXPECT_EQ(pixelAt(frame.surface(), row.x - 100, row.y).r, 200); // beside its caption
    EXPECT_EQ(pixelAt(frame.surface(), 405, 480).g, 0);
    auto r = h.run("tap \"Row 9\"");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(taps, 1);
}

TEST(Rendering, ASpriteLoadedFromTheAssetFolderIsDrawn) {
    UiTestHost h;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 30, 160, 90, 255));
    std::filesystem::create_directories(h.assets.path() / "Weapons");
    ASSERT_EQ(IMG_SavePNG(src, (h.assets.path() / "Weapons" / "AK.png").string().c_str()), 0);
    SDL_FreeSurface(src);
    GameObject& o = h.canvas->createChild("Picture");
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& image = o.addComponent<zv::Image>();
    image.color = zv::Color::clear();
    h.host->runtime().assets().loadSprite("Weapons/AK.png", image,
                                          [&image](const zv::AssetLoad& r) {
                                              image.sprite = zv::Sprite::fromLoad(r);
                                              image.color = zv::Color::white();
                                          });
    EXPECT_TRUE(h.run("settle 1").ok);
    EXPECT_EQ(image.sprite.name, "Weapons/AK.png");
    EXPECT_EQ(image.sprite.width(), 8);
    h.host->frame();
    zv::Picture frame = h.host->renderer().capture();
    Pixel p = pixelAt(frame.surface(), 270, 480);
    EXPECT_EQ(p.r, 30);
    EXPECT_EQ(p.g, 160);
    EXPECT_EQ(p.b, 90);
}

TEST(Rendering, LandscapeTurnsTheCanvasAndTapsFollowIt) {
    UiTestHost h;
    zv::Screen::setOrientation(zv::ScreenOrientation::LandscapeLeft);
    int taps = 0;
    // At the canvas's lower-left corner, which is the window's top-left one.
    GameObject& corner = h.canvas->createChild("Corner");
    place(corner, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0});
    corner.addComponent<zv::Image>().color = zv::Color::rgba8(0, 255, 0);
    corner.addComponent<zv::Button>().onClick.addListener([&] { ++taps; });
    h.host->frame();
    zv::Picture frame = h.host->renderer().capture();
    float s = 960.0f / 1080.0f; // pixels per unit: the screen is 960 wide in landscape
    // Canvas (10, 10) is window (10 s, 10 s); the canvas's top is the window's right edge.
    EXPECT_EQ(pixelAt(frame.surface(), static_cast<int>(10 * s), static_cast<int>(10 * s)).g, 255);
    EXPECT_EQ(pixelAt(frame.surface(), 530, 950).g, 0);
    EXPECT_EQ(pixelAt(frame.surface(), 530, 10).g, 0);
    EXPECT_TRUE(h.run("tap-path Canvas/Corner").ok);
    EXPECT_EQ(taps, 1);
}

TEST(Input, CountsFingersAndReadsTheWheelAxis) {
    zv::Input::reset();
    zv::Input::fingerDown(3, {10, 20});
    zv::Input::fingerDown(7, {30, 40});
    EXPECT_EQ(zv::Input::touchCount(), 2);
    EXPECT_EQ(zv::Input::touch(1).position, (zv::Vec2{30, 40}));
    zv::Input::beginFrame();
    zv::Input::fingerMove(3, {15, 20});
    EXPECT_EQ(zv::Input::touch(0).deltaPosition, (zv::Vec2{5, 0}));
    EXPECT_EQ(zv::Input::touch(0).phase, zv::TouchPhase::Moved);
    zv::Input::fingerUp(7, {30, 40});
    EXPECT_EQ(zv::Input::touchCount(), 2); // ended touches count for the frame they end in
    zv::Input::beginFrame();
    EXPECT_EQ(zv::Input::touchCount(), 1);
    zv::Input::wheel({0, 0}, {0, 1});
    EXPECT_FLOAT_EQ(zv::Input::getAxis("Mouse ScrollWheel"), 0.1f);
    zv::Input::beginFrame();
    EXPECT_FLOAT_EQ(zv::Input::getAxis("Mouse ScrollWheel"), 0.0f);
    zv::Input::reset();
}

TEST(Label, AutomaticSizingPicksTheLargestSizeThatFitsAndTheDrawnTextIsCached) {
    UiTestHost h;
    GameObject& o = h.canvas->createChild("L");
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& label = o.addComponent<zv::Label>();
    label.setText("Damage per second");
    label.autoSizing = true;
    label.fontSizeMin = 10;
    label.fontSizeMax = 100;
    label.forceMeshUpdate();
    float size = label.fontSize();
    EXPECT_GE(size, 10.0f);
    EXPECT_LT(size, 60.0f);
    // One size up no longer fits on one line of 300 units, or in 60 units of height.
    label.fontSizeMin = label.fontSizeMax = size;
    EXPECT_FLOAT_EQ(label.fontSize(), size);
    EXPECT_LE(label.preferredHeight(), 60.5f);

    label.autoSizing = false;
    label.setFontSize(40);
    h.host->frame();
    auto first = label.renderedPicture();
    ASSERT_TRUE(first);
    h.host->frame();
    EXPECT_EQ(label.renderedPicture(), first);
    label.color = zv::Color::rgba8(255, 0, 0);
    h.host->frame();
    EXPECT_NE(label.renderedPicture(), first);
    auto second = label.renderedPicture();
    label.setText("Other");
    h.host->frame();
    EXPECT_NE(label.renderedPicture(), second);
}

// The size in use follows a new text or rectangle at once, not only after the next drawing.
TEST(Label, AutomaticSizeFollowsTheTextAndTheRectangleAtOnce) {
    UiTestHost h;
    GameObject& o = h.canvas->createChild("L");
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& label = o.addComponent<zv::Label>();
    label.autoSizing = true;
    label.fontSizeMin = 10;
    label.fontSizeMax = 100;
    label.setText("Go");
    h.host->frame();
    const float shortText = label.fontSize();
    label.setText("A caption far too long for one line");
    const float longText = label.fontSize();
    EXPECT_LT(longText, shortText);
    o.rect.sizeDelta = {600, 120};
    EXPECT_GT(label.fontSize(), longText);
}

// The size search tries candidates on scaled word widths: whatever the text and box, it finds
// the size the search on real layouts finds (the largest that fits, or the minimum).
TEST(Label, TheSizeSearchAgreesWithTheSearchOnRealLayouts) {
    UiTestHost h; // fonts ready
    const std::string note = "Patch notes: the rifle's recoil is lower, the sniper's reload is "
                             "faster and every shotgun reaches further at long range.";
    const struct {
        std::string text;
        float width, height;
        bool wrap;
    } cases[] = {
        {"Damage per second", 300, 60, false},
        {"Go", 300, 60, false},
        {note, 600, 300, true},
        {note, 200, 800, true},
        {note, 100, 20, true},
        {"<size=150%>Big</size> and <size=40>fixed</size> text\nin two lines", 400, 120, true},
        {"<size=30>fixed size only</size>", 120, 200, true},
        {std::string(3000, 'w') + " end", 500, 500, true},
    };
    for (const auto& c : cases) {
        const auto runs = zv::RichText::parse(c.text);
        zv::TextStyle style;
        auto fits = [&](int size) {
            style.size = static_cast<float>(size);
            style.wrapWidth = c.wrap ? c.width : 0.0f;
            zv::TextLayout l = zv::TextLayout::build(runs, style, 1.0f);
            return l.width <= c.width + 0.5f && l.height <= c.height + 0.5f;
        };
        int expected = 10;
        for (int size = 100; size > 10; --size) {
            if (fits(size)) {
                expected = size;
                break;
            }
        }
        EXPECT_EQ(
            zv::TextLayout::fitSize(runs, zv::TextStyle{}, 10, 100, c.width, c.height, c.wrap),
            expected)
            << c.text.substr(0, 40) << " in " << c.width << " x " << c.height;
    }
}

// A label lays out a bounded part of a long content text (an update note of a megabyte), cut at
// a character and ended with an ellipsis; shorter texts are laid out whole.
TEST(Label, ALongTextIsLaidOutUpToTheBoundWithAnEllipsis) {
    UiTestHost h;
    std::string note;
    while (note.size() < 1000000) {
        note += "caf\xC3\xA9 <b>word</b> ";
    }
    const auto runs = zv::RichText::parse(note);
    zv::TextStyle style;
    style.wrapWidth = 1000;
    zv::TextLayout layout = zv::TextLayout::build(runs, style, 1.0f);
    EXPECT_TRUE(layout.truncated);
    std::string shown;
    for (const auto& line : layout.lines) {
        for (const auto& piece : line.pieces) {
            shown += piece.text;
        }
    }
    EXPECT_LE(shown.size(), zv::TextLayout::kMaxCharacters + 3);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(shown.find("\xC3\xE2"), std::string::npos) << "cut inside a character";
    const std::string whole(zv::TextLayout::kMaxCharacters, 'x');
    EXPECT_FALSE(zv::TextLayout::build(zv::RichText::parse(whole), style, 1.0f).truncated);

    GameObject& o = h.canvas->createChild("Note");
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1600});
    auto& label = o.addComponent<zv::Label>();
    label.autoSizing = true;
    label.wordWrapping = true;
    label.fontSizeMin = 18;
    label.fontSizeMax = 72;
    label.setText(note);
    h.host->frame();
    EXPECT_FLOAT_EQ(label.fontSize(), 18.0f);
    ASSERT_TRUE(label.renderedPicture());
}

// Words are measured one by one for wrapping, but a line is drawn in one piece: its picture must
// be as wide as the font makes the whole line, or the last letters are cut off.
TEST(Label, ALongLinesPictureHoldsTheWholeDrawnLine) {
    UiTestHost h;
    const std::string text = "kept: 2 loadouts, 1 stat chart, 60 camo records to import now";
    for (int size : {14, 28, 40}) {
        zv::TextStyle style;
        style.size = static_cast<float>(size);
        const zv::TextLayout layout = zv::TextLayout::build(zv::RichText::parse(text), style, 1.0f);
        ASSERT_EQ(layout.lines.size(), 1u);
        const zv::Picture picture = layout.rasterize(style);
        TTF_Font* font = zv::FontLibrary::instance().font(style.font, false, false, size);
        ASSERT_NE(font, nullptr);
        int whole = 0, height = 0;
        TTF_SizeUTF8(font, text.c_str(), &whole, &height);
        EXPECT_GE(picture.width(), whole) << "at " << size;
    }
}

int openFileCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

// Sizes come from content (size tags in guides and news): every size of every face must not
// keep a file open or a font in memory for good.
TEST(Fonts, ManyTextSizesNeitherHoldFilesOpenNorPileUp) {
    zv::FontLibrary::instance().closeAll();
    const int before = openFileCount();
    zv::TextStyle style;
    for (int size = 1; size <= 300; ++size) {
        for (const char* tags : {"", "<b>", "<i>"}) {
            const std::string text = std::string(tags) + "<size=" + std::to_string(size) + ">Ag";
            zv::TextLayout::build(zv::RichText::parse(text), style, 1.0f);
        }
    }
    EXPECT_LE(openFileCount() - before, 4);
    EXPECT_LE(zv::FontLibrary::instance().openFontCount(), zv::FontLibrary::kMaxOpenFonts);
    zv::FontLibrary::instance().closeAll();
}

TEST(Label, WrapsBetweenWordsAndReportsItsPreferredSize) {
    UiTestHost h;
    GameObject& o = h.canvas->createChild("L");
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& label = o.addComponent<zv::Label>();
    label.setFontSize(36);
    label.setText("one two three four five");
    float oneLine = label.preferredWidth();
    EXPECT_GT(oneLine, 200.0f);
    float wrapped = label.preferredHeight();
    label.wordWrapping = false;
    float unwrapped = label.preferredHeight();
    EXPECT_GE(wrapped, 3 * unwrapped - 1);
    label.setText("a\nb");
    EXPECT_NEAR(label.preferredHeight(), 2 * unwrapped, 1.0f);
    // Bigger rich-text sizes make the text wider.
    label.setText("wide");
    float plain = label.preferredWidth();
    label.setText("<size=200%>wide");
    EXPECT_GT(label.preferredWidth(), 1.8f * plain);
    // An endless line from content is drawn cut to the largest picture.
    label.setText(std::string(20000, 'W'));
    label.setFontSize(400);
    h.host->frame();
    ASSERT_TRUE(label.renderedPicture());
    EXPECT_LE(label.renderedPicture()->width(), 8192);
}

// The layout takes a hand-set size over the label's own; a label outranked on an axis is not
// measured for it, and one whose hand-set size is unset still is.
TEST(Label, IsMeasuredOnlyWhereNoHandSetSizeOutranksIt) {
    struct Case {
        const char* what;
        float preferredWidth; // of the object's LayoutElement (-1: unset)
        bool measured;
    };
    const Case cases[] = {
        {"a hand-set width", 120.0f, false},
        {"no hand-set width", -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiTestHost h;
        GameObject& o = h.canvas->createChild("L");
        place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        auto& label = o.addComponent<zv::Label>();
        label.setFontSize(36);
        label.setText("one two three four five");
        o.addComponent<zv::LayoutElement>().preferredWidth = c.preferredWidth;
        const zv::UiCounters before = zv::UiCounters::totals();
        const float width = zv::LayoutUtility::preferredSize(o, 0);
        EXPECT_EQ((zv::UiCounters::totals() - before).labelMeasures, c.measured ? 1u : 0u);
        EXPECT_FLOAT_EQ(width, c.measured ? label.preferredWidth() : c.preferredWidth);
    }
}

} // namespace
