// A long list whose far rows rest: two identical lists side by side, one resting its far rows,
// the other not, scrolled and folded alike, must lay out and draw the same. And a list of lines
// that builds rows only for the lines in view: beside one with a row for every line it must
// draw the same, and a list of very many lines builds a few rows and reaches its last line.

#include "widgets/ViewportRowCulling.h"
#include "engine/assets/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_ui/UiTestHost.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::test::UiTestHost;
namespace ui = zv::ui;

constexpr int kSections = 2;
constexpr int kRowsPerSection = 20;

// A list of two sections of rows of one to three lines of cells (rows of three heights), in a
// view 500 x 600 units at `x` on the canvas.
struct List {
    GameObject* view = nullptr;
    zv::ScrollRect* scroll = nullptr;
    ViewportRowCulling* culling = nullptr;
    std::vector<GameObject*> sections; // their rows' containers
    std::vector<GameObject*> rows;

    List(GameObject& canvas, const std::string& name, float x, bool rest) {
        ui::Node list = ui::Node(canvas).scroll(
            name, {.place = ui::Place::at({0.5f, 0.5f}, {x, 0}, {500, 600})},
            {.padding = {10, 10, 10, 10}, .spacing = 10});
        view = &list.parent().object();
        scroll = view->getComponent<zv::ScrollRect>();
        if (rest) {
            culling = &list.parent().add<ViewportRowCulling>();
        }
        for (int s = 0; s < kSections; ++s) {
            ui::Node section = list.column("Section" + std::to_string(s),
                                           {.spacing = 10, .fitHeight = ui::Fit::Preferred});
            section.text("Title", "SECTION " + std::to_string(s), {}, {.height = 60});
            ui::Node rowsOf =
                section.column("Rows", {.spacing = 8, .fitHeight = ui::Fit::Preferred});
            sections.push_back(&rowsOf.object());
            for (int i = 0; i < kRowsPerSection; ++i) {
                ui::Node row = rowsOf.column("Row" + std::to_string(i),
                                             {.spacing = 4, .fitHeight = ui::Fit::Preferred});
                row.text("Name", "Row " + std::to_string(s) + "." + std::to_string(i), {},
                         {.wrap = false, .height = 50});
                ui::Node cells = row.grid("Cells", {.spacing = 4,
                                                    .cell = {150, 60},
                                                    .columns = 3,
                                                    .fitHeight = ui::Fit::Preferred});
                const int count = 3 * (1 + (i + s) % 3);
                for (int c = 0; c < count; ++c) {
                    const auto shade = static_cast<std::uint8_t>(40 + (i * 7 + c * 13) % 200);
                    cells.panel("Cell" + std::to_string(c),
                                {.color = zv::Color::rgba8(shade, 90, 255 - shade)});
                }
                rows.push_back(&row.object());
                if (culling != nullptr) {
                    culling->addRow(row.object());
                }
            }
        }
    }

    bool resting(const GameObject& row) const { return !row.child(0)->activeSelf(); }
};

// The pixels that differ between the views at canvas x -270 and 270 (270 pixels apart).
int differingPixels(UiTestHost& h) {
    zv::Picture frame = h.host->renderer().capture();
    SDL_Surface* s = frame.surface();
    EXPECT_EQ(s->format->BytesPerPixel, 4);
    int differing = 0;
    for (int y = 180; y < 780; ++y) {
        const auto* line = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 10; x < 260; ++x) {
            differing += line[x] != line[x + 270] ? 1 : 0;
        }
    }
    return differing;
}

struct TwinLists {
    UiTestHost h;
    List resting{*h.canvas, "Resting", -270, true};
    List plain{*h.canvas, "Plain", 270, false};

    TwinLists() { h.host->frame(); }

    void wheel(int steps) {
        EXPECT_TRUE(h.run("wheel Canvas/Resting " + std::to_string(steps)).ok);
        EXPECT_TRUE(h.run("wheel Canvas/Plain " + std::to_string(steps)).ok);
        h.host->frame();
    }

    // Both lists laid out and drawn alike; no row in view (or near it) rests.
    void expectAlike(const std::string& where) {
        SCOPED_TRACE(where);
        ASSERT_EQ(resting.rows.size(), plain.rows.size());
        EXPECT_EQ(zv::rectSize(*resting.scroll->content), zv::rectSize(*plain.scroll->content));
        EXPECT_EQ(resting.scroll->content->rect.anchoredPosition,
                  plain.scroll->content->rect.anchoredPosition);
        const zv::Rect shown = zv::rectOnCanvas(*resting.view);
        for (std::size_t i = 0; i < resting.rows.size(); ++i) {
            const GameObject& row = *resting.rows[i];
            EXPECT_EQ(zv::rectInParent(row), zv::rectInParent(*plain.rows[i])) << row.path();
            const zv::Rect r = zv::rectOnCanvas(row);
            const bool inView = row.activeInHierarchy() && r.y <= shown.y + shown.height &&
                                r.y + r.height >= shown.y;
            if (inView) {
                EXPECT_FALSE(resting.resting(row)) << row.path() << " rests in view";
            }
        }
        // The views lie 540 units (270 pixels) apart.
        EXPECT_EQ(differingPixels(h), 0);
    }
};

TEST(ViewportRowCulling, FarRowsRestAndTheListLaysOutAndDrawsAsOneThatDoesNot) {
    TwinLists t;
    const std::size_t rows = t.resting.rows.size();
    t.expectAlike("at the top");
    // The view shows about two rows; the rest of the forty lie far below.
    EXPECT_GT(t.resting.culling->restingCount(), rows / 2);
    EXPECT_TRUE(t.resting.resting(*t.resting.rows.back()));

    // Down to the end and back up, a few wheel steps at a time.
    for (int stop = 0; stop < 40; ++stop) {
        t.wheel(-4);
        t.expectAlike("down, stop " + std::to_string(stop));
    }
    EXPECT_FALSE(t.resting.resting(*t.resting.rows.back()));
    EXPECT_TRUE(t.resting.resting(*t.resting.rows.front()));
    for (int stop = 0; stop < 40; ++stop) {
        t.wheel(7);
        t.expectAlike("up, stop " + std::to_string(stop));
    }
    EXPECT_FALSE(t.resting.resting(*t.resting.rows.front()));
    EXPECT_GT(t.resting.culling->restingCount(), rows / 2);
}

TEST(ViewportRowCulling, RowsOfAFoldedSectionKeepTheirRestAndOthersMovingIntoViewWake) {
    TwinLists t;
    // Folding the first section brings the second one's rows, resting so far, into view.
    for (List* list : {&t.resting, &t.plain}) {
        list->sections[0]->setActive(false);
    }
    t.h.host->frame();
    t.expectAlike("first section folded");
    EXPECT_FALSE(t.resting.resting(*t.resting.rows[kRowsPerSection]));

    // Scrolled down and unfolded: the first section's rows near the top wake, those far below
    // rest again.
    t.wheel(-6);
    for (List* list : {&t.resting, &t.plain}) {
        list->sections[0]->setActive(true);
    }
    t.h.host->frame();
    t.expectAlike("unfolded");
    EXPECT_TRUE(t.resting.resting(*t.resting.rows[kRowsPerSection]));

    // Forgotten, every row wakes; registered again, the far ones rest again.
    t.resting.culling->clearRows();
    t.h.host->frame();
    EXPECT_EQ(t.resting.culling->restingCount(), 0u);
    for (GameObject* row : t.resting.rows) {
        EXPECT_FALSE(t.resting.resting(*row));
        t.resting.culling->addRow(*row);
    }
    t.h.host->frame();
    t.expectAlike("rows registered again");
    EXPECT_GT(t.resting.culling->restingCount(), 0u);
}

// A row of line `line`: a title over one to three bands (three heights), coloured by the line.
void fillLine(GameObject& row, std::size_t line) {
    row.findChild("Name")->getComponent<zv::Label>()->setText("Line " + std::to_string(line));
    for (int band = 0; band < 3; ++band) {
        GameObject* b = row.findChild("Band" + std::to_string(band));
        b->setActive(band <= static_cast<int>(line % 3));
        const auto shade = static_cast<std::uint8_t>(40 + (line * 37 + band * 13) % 200);
        b->getComponent<zv::Image>()->color = zv::Color::rgba8(shade, 90, 255 - shade);
    }
}

GameObject& lineRow(GameObject& parent, const std::string& name) {
    ui::Node row = ui::Node(parent).column(name, {.spacing = 4, .fitHeight = ui::Fit::Preferred});
    row.text("Name", "", {}, {.wrap = false, .height = 50});
    for (int band = 0; band < 3; ++band) {
        row.panel("Band" + std::to_string(band), {.color = zv::Color::black(), .height = 70});
    }
    return row.object();
}

// A list of `count` lines in a view 500 x 600 units at `x`; with `culled`, rows only for the
// lines in view, else a row for each.
struct LineList {
    zv::ScrollRect* scroll = nullptr;
    ViewportRowCulling* lines = nullptr;
    int made = 0;

    LineList(GameObject& canvas, const std::string& name, float x, std::size_t count, bool culled) {
        ui::Node list = ui::Node(canvas).scroll(
            name, {.place = ui::Place::at({0.5f, 0.5f}, {x, 0}, {500, 600})},
            {.padding = {10, 10, 10, 10}, .spacing = 10});
        // Something above the lines that is not one of them.
        list.text("Title", "TITLE", {}, {.height = 60});
        scroll = list.parent().object().getComponent<zv::ScrollRect>();
        if (!culled) {
            for (std::size_t line = 0; line < count; ++line) {
                fillLine(lineRow(list.object(), "Row"), line);
            }
            return;
        }
        lines = &list.parent().add<ViewportRowCulling>();
        lines->lineEstimate = 200;
        lines->showLines({.count = count,
                          .make =
                              [this](GameObject& content, std::size_t) {
                                  ++made;
                                  return &lineRow(content, "Row");
                              },
                          .bind = fillLine});
    }
    GameObject& content() const { return *scroll->content; }
};

TEST(ViewportRowCulling, LinesDrawAsAListWithARowForEveryLine) {
    UiTestHost h;
    LineList culled(*h.canvas, "Culled", -270, 40, true);
    LineList plain(*h.canvas, "Plain", 270, 40, false);
    h.host->frame();
    auto wheel = [&](int steps) {
        EXPECT_TRUE(h.run("wheel Canvas/Culled " + std::to_string(steps)).ok);
        EXPECT_TRUE(h.run("wheel Canvas/Plain " + std::to_string(steps)).ok);
        h.host->frame();
    };
    EXPECT_EQ(differingPixels(h), 0) << "at the top";
    EXPECT_LE(culled.made, 6);
    for (int stop = 0; stop < 30; ++stop) {
        wheel(-4);
        SCOPED_TRACE("down, stop " + std::to_string(stop));
        EXPECT_EQ(culled.content().rect.anchoredPosition, plain.content().rect.anchoredPosition);
        EXPECT_EQ(differingPixels(h), 0);
    }
    // At the end: every line was seen, the extents agree, and the last line is in view.
    EXPECT_EQ(zv::rectSize(culled.content()), zv::rectSize(plain.content()));
    EXPECT_EQ(culled.lines->firstLine() + culled.lines->rowsShown(), 40u);
    for (int stop = 0; stop < 30; ++stop) {
        wheel(6);
        SCOPED_TRACE("up, stop " + std::to_string(stop));
        EXPECT_EQ(differingPixels(h), 0);
    }
    EXPECT_EQ(culled.lines->firstLine(), 0u);
    EXPECT_LE(culled.made, 6) << "rows are reused, not built per line";
}

TEST(ViewportRowCulling, AHundredThousandLinesBuildAFewRowsAndReachTheLast) {
    UiTestHost h;
    LineList list(*h.canvas, "Culled", -270, 100000, true);
    h.host->frame();
    EXPECT_LE(list.made, 6);
    auto shownNames = [&] {
        std::vector<std::string> names;
        for (std::size_t slot = 0; slot < list.lines->rowsShown(); ++slot) {
            names.push_back(
                list.lines->row(slot)->findChild("Name")->getComponent<zv::Label>()->text());
        }
        return names;
    };
    EXPECT_EQ(shownNames().front(), "Line 0");
    // Moved to the far end. The extent counts the lines not seen at the mean height of those
    // seen, so it may change with what the end shows: moved there again until it stays.
    for (int move = 0; move < 5; ++move) {
        list.content().rect.anchoredPosition = {0, zv::rectSize(list.content()).y - 600};
        h.host->frame();
    }
    EXPECT_EQ(shownNames().back(), "Line 99999");
    EXPECT_EQ(list.lines->lineOf(list.lines->rowsShown() - 1), 99999u);
    EXPECT_FALSE(list.lines->lineOf(list.lines->rowsShown()));
    EXPECT_LE(list.made, 8);
    // Shown again from the top with fewer lines: the rows of before go.
    list.lines->showLines(
        {.count = 3,
         .make = [](GameObject& content, std::size_t) { return &lineRow(content, "Row"); },
         .bind = fillLine});
    h.host->frame();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Line 0", "Line 1", "Line 2"}));
    EXPECT_EQ(list.content().childCount(), 1u + 3u + 2u) << "title, three rows, two spacers";
}

} // namespace
} // namespace zorvik
