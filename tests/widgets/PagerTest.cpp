// The paged scroll view: pages a viewport apart, a fast swipe moves one page, a slow drag ends
// on the nearest page, the buttons stop at the ends, the indicators follow the page.

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_ui/UiTestHost.h"
#include "widgets/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::Vec2;
using zv::test::UiTestHost;

// Builds a sprite `width` by 20 pixels. The tests use different widths to see from an icon's size
// which sprite it was given.
zv::Sprite dot(int width) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 20, 32, SDL_PIXELFORMAT_RGBA32);
    zv::Sprite sprite;
    sprite.picture = std::make_shared<const zv::Picture>(surface);
    return sprite;
}

// Three pages 300 wide in a sideways scroll view, with buttons and, when asked, indicators.
struct Pager {
    // Owns the canvas, so the raw pointers below are valid only while this Pager lives.
    UiTestHost h;
    ScrollSnapRect* pager = nullptr;
    GameObject* content = nullptr;
    zv::Button* prev = nullptr;
    zv::Button* next = nullptr;
    GameObject* icons = nullptr;

    // There are three pages in every case, so an `iconCount` other than 3 gives the mismatch the
    // pager warns about.
    explicit Pager(bool horizontal = true, bool vertical = false, bool indicators = false,
                   int iconCount = 3) {
        GameObject& view = h.canvas->createChild("Pages");
        zv::test::place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 400});
        view.addComponent<zv::Image>();
        auto& scroll = view.addComponent<zv::ScrollRect>();
        scroll.horizontal = horizontal;
        scroll.vertical = vertical;
        content = &view.createChild("Content");
        for (int i = 0; i < 3; ++i) {
            content->createChild("Page" + std::to_string(i)).addComponent<zv::Image>();
        }
        scroll.content = content;
        // The view spans y 0 to 400 and the buttons y -375 to -225, so neither covers the other
        // for taps and drags.
        prev = &zv::test::makeButton(*h.canvas, "Prev", "PREV", {-300, -300}, {200, 150});
        next = &zv::test::makeButton(*h.canvas, "Next", "NEXT", {300, -300}, {200, 150});
        icons = &h.canvas->createChild("Icons");
        zv::test::place(*icons, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {300, 40});
        for (int i = 0; i < iconCount; ++i) {
            icons->createChild("Icon" + std::to_string(i)).addComponent<zv::Image>();
        }
        pager = &view.addComponent<ScrollSnapRect>();
        pager->prevButton = &prev->gameObject();
        pager->nextButton = &next->gameObject();
        // The icons exist either way; without `indicators` the pager is simply not told about
        // them.
        if (indicators) {
            pager->unselectedPage = dot(20);
            pager->selectedPage = dot(40);
            pager->pageSelectionIcons = icons;
        }
        // Run here so that the pager has placed its pages before a test reads or drags anything.
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.host->frame();
        }
    }
    // Long enough for a glide to finish; the swipe test checks with gliding() that it has.
    void glide() { frames(120); }
};

TEST(ScrollSnapRect, PagesSitOneViewportApartAndTheContentShowsTheStartingPage) {
    Pager p;
    // Three pages of 300 make the content 900 wide. Page i sits at (i - 1) * 300, and the content
    // must move by the opposite amount to show it: page 0 at -300 needs the content at 300.
    EXPECT_EQ(p.content->rect.sizeDelta, (Vec2{900, 0}));
    std::vector<float> pages;
    for (GameObject* page : p.content->children()) {
        pages.push_back(page->rect.anchoredPosition.x);
    }
    EXPECT_EQ(pages, (std::vector<float>{-300, 0, 300}));
    EXPECT_EQ(p.pager->pagePositions(), (std::vector<Vec2>{{300, 0}, {0, 0}, {-300, 0}}));
    EXPECT_EQ(p.content->rect.anchoredPosition, (Vec2{300, 0}));
    EXPECT_EQ(p.pager->currentPage(), 0);
}

TEST(ScrollSnapRect, AFastSwipeMovesOnePageAndASlowDragEndsOnTheNearest) {
    struct Case {
        float dx;
        double seconds;
        int page;
    };
    // Half a page is 150. In 0.5 seconds, -200 passes it and ends on page 1, while -130 falls
    // short and returns to 0. The same -130 in 0.2 seconds is a swipe and moves on. -60 is too
    // short even in 0.1 seconds, 200 finds no page before the first, and -290 moves one page, not
    // two.
    const std::vector<Case> cases{
        {-200, 0.2, 1}, {-200, 0.5, 1}, {-130, 0.2, 1}, {-130, 0.5, 0},
        {-60, 0.1, 0},  {200, 0.2, 0},  {-290, 0.2, 1},
    };
    for (const Case& c : cases) {
        // A new pager for each case, so that every drag starts from page 0.
        Pager p;
        ASSERT_TRUE(
            p.h.run("drag Canvas/Pages " + std::to_string(c.dx) + " 0 " + std::to_string(c.seconds))
                .ok);
        p.glide();
        EXPECT_EQ(p.pager->currentPage(), c.page) << c.dx << " in " << c.seconds;
        // Compared exactly: the glide has to end on the page's position, not just close to it.
        EXPECT_EQ(p.content->rect.anchoredPosition, p.pager->pagePositions()[c.page])
            << c.dx << " in " << c.seconds;
        EXPECT_FALSE(p.pager->gliding());
    }
}

TEST(ScrollSnapRect, TheButtonsMoveOnePageAndStopAtTheEnds) {
    Pager p;
    std::vector<int> pages;
    // At an end its button is disabled: the tap finds no control and the page stays.
    const std::vector<std::pair<const char*, bool>> taps{
        {"PREV", false}, {"NEXT", true}, {"NEXT", true}, {"NEXT", false}, {"PREV", true}};
    for (const auto& [button, usable] : taps) {
        EXPECT_EQ(p.h.run(std::string("tap ") + button).ok, usable)
            << button << " after " << pages.size() << " taps";
        // Lets the move finish before the next tap, so that each step starts from a resting page.
        p.glide();
        pages.push_back(p.pager->currentPage());
    }
    // The refused taps repeat the page before them: PREV stays on 0 and the third NEXT stays on 2.
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 2, 1}));
    // Requests outside the pages are clamped.
    p.pager->SetPage(7);
    // Read without running a frame, so the current page has to change with the request, not when
    // the glide arrives.
    EXPECT_EQ(p.pager->currentPage(), 2);
    p.pager->LerpToPage(-3);
    EXPECT_EQ(p.pager->currentPage(), 0);
}

TEST(ScrollSnapRect, TheIndicatorsFollowThePageWhenThereIsOnePerPage) {
    Pager p(true, false, true);
    ASSERT_TRUE(p.pager->showsPageSelection());
    auto widths = [&] {
        std::vector<float> out;
        for (GameObject* icon : p.icons->children()) {
            out.push_back(icon->rect.sizeDelta.x);
        }
        return out;
    };
    // Only the current page's icon has taken a sprite's width, 40; the others still have the 100
    // they were created with.
    EXPECT_EQ(widths(), (std::vector<float>{40, 100, 100}));
    p.pager->NextScreen();
    p.glide();
    // The icon just left gets the unselected sprite, 20 wide, and the new one the selected. The
    // third, never visited, stays at 100.
    EXPECT_EQ(widths(), (std::vector<float>{20, 40, 100}));
}

// Reads a whole file; one that cannot be opened gives an empty string, in which no warning is
// found.
std::string logged(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(ScrollSnapRect, ConfusingDirectionsAndMismatchedIconsAreWarnedAbout) {
    struct Case {
        bool horizontal;
        bool vertical;
        int icons;
        bool directionWarning;
        bool iconWarning;
    };
    // The direction is confusing when both flags are set or neither is; two icons for three pages
    // are the mismatch. The last case, vertical alone, expects no warning.
    const std::vector<Case> cases{
        {true, true, 3, true, false},
        {false, false, 3, true, false},
        {true, false, 2, false, true},
        {false, true, 3, false, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's warnings out of the next one's log.
        zv::test::TempDir dir;
        const std::string path = dir.str() + "/log.txt";
        // Opened before the pager is built, because its warnings come while it sets itself up
        // inside the constructor's frames.
        zv::Log::openFile(path);
        {
            Pager p(c.horizontal, c.vertical, true, c.icons);
            // Both flags or neither fall back to horizontal; only vertical alone gives false.
            EXPECT_EQ(p.pager->horizontal(), c.horizontal || !c.vertical);
            EXPECT_EQ(p.pager->showsPageSelection(), !c.iconWarning);
        }
        // Closed before reading, so that the file holds everything that was logged.
        zv::Log::closeFile();
        const std::string log = logged(path);
        // The search result is compared with the flag, so a warning without a cause fails just as
        // a missing one does.
        EXPECT_EQ(log.find("Confusing setting of horizontal/vertical direction. Default set to "
                           "horizontal.") != std::string::npos,
                  c.directionWarning);
        EXPECT_EQ(log.find("Different count of pages and selection icons - will not show page "
                           "selection") != std::string::npos,
                  c.iconWarning);
    }
}

} // namespace
} // namespace zorvik
