// A long list whose far rows rest: two identical lists side by side, one resting its far rows,
// the other not, scrolled and folded alike, must lay out and draw the same.

#include "widgets/ViewportRowCulling.h"
#include "engine/assets/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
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
        zv::Picture frame = h.host->renderer().capture();
        SDL_Surface* s = frame.surface();
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        int differing = 0;
        for (int y = 180; y < 780; ++y) {
            const auto* line = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
            for (int x = 10; x < 260; ++x) {
                differing += line[x] != line[x + 270] ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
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

} // namespace
} // namespace zorvik
