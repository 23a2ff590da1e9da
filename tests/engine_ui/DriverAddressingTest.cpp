// How scripts reach objects: paths with the N-th row of a template, texts hidden by a scroll
// view, and controls found by any of their texts or an accessible name.
#include "UiTestHost.h"

#include "engine/driver/DriverCommand.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::GameObject;
using zv::test::makeButton;
using zv::test::place;
using zv::test::UiTestHost;

TEST(DriverPaths, RowsOfOneTemplateAreReachedByNameOrByTheirNumber) {
    UiTestHost h;
    GameObject& list = h.canvas->createChild("List");
    place(list, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    std::vector<std::string> deleted;
    int made = 0;
    zv::Template row = [&](GameObject& parent) -> GameObject& {
        GameObject& o = parent.createChild("Row");
        place(o, {0.5f, 1}, {0.5f, 1}, {0, -150.0f - 250.0f * static_cast<float>(made)},
              {800, 200});
        const std::string name = "Item " + std::to_string(++made);
        makeButton(o, "Delete", "DELETE", {250, 0}, {200, 150}).onClick.addListener([&, name] {
            deleted.push_back(name);
        });
        return o;
    };
    for (int i = 0; i < 4; ++i) {
        row.instantiate(list);
    }
    EXPECT_EQ(list.child(1)->name(), "Row (2)");
    EXPECT_EQ(list.child(3)->name(), "Row (4)");

    EXPECT_TRUE(h.run("tap-path Canvas/List/Row[3]/Delete").ok);
    EXPECT_TRUE(h.run("tap-path \"Canvas/List/Row (2)/Delete\"").ok);
    EXPECT_TRUE(h.run("tap-path Canvas/List/Row[1]/Delete").ok);
    EXPECT_TRUE(h.run("tap-path Canvas/List/Row/Delete").ok);
    EXPECT_EQ(deleted, (std::vector<std::string>{"Item 3", "Item 2", "Item 1", "Item 1"}));
    EXPECT_EQ(h.run("tap-path Canvas/List/Row[5]/Delete").message,
              "no object at \"Canvas/List/Row[5]/Delete\"");
    EXPECT_FALSE(h.run("drag Canvas/List/Row[0] 0 10 0").ok);
    // The number counts rows in their order, also after one is gone.
    zv::destroy(list.child(1));
    EXPECT_TRUE(h.run("tap-path Canvas/List/Row[2]/Delete").ok);
    EXPECT_EQ(deleted.back(), "Item 3");
    EXPECT_NE(h.driver->find("Canvas/List/Row[3]"), nullptr);
    EXPECT_EQ(h.driver->find("Canvas/List/Row[4]"), nullptr);
}

TEST(DriverPaths, PathStepsReadTheRowNumberOnlyWhenItIsOne) {
    struct Case {
        const char* step;
        const char* name;
        std::size_t index;
    };
    for (const Case& c :
         {Case{"Row[3]", "Row", 3}, Case{"Row", "Row", 0}, Case{"Row (2)", "Row (2)", 0},
          Case{"Row[0]", "Row[0]", 0}, Case{"Row[x]", "Row[x]", 0}, Case{"Row[]", "Row[]", 0},
          Case{"Row[-1]", "Row[-1]", 0}, Case{"a[1][2]", "a[1]", 2}, Case{"[2]", "", 2},
          Case{"", "", 0},
          Case{"Row[99999999999999999999999]", "Row[99999999999999999999999]", 0}}) {
        zv::DriverPathStep step = zv::parseDriverPathStep(c.step);
        EXPECT_EQ(step.name, c.name) << c.step;
        EXPECT_EQ(step.index, c.index) << c.step;
    }
}

TEST(DriverTexts, AllAlsoListsWhatAScrollViewHidesAndMarksIt) {
    UiTestHost h;
    GameObject& view = h.canvas->createChild("Scroll");
    place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {600, 500});
    GameObject& content = view.createChild("Content");
    place(content, {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
    for (int i = 0; i < 5; ++i) {
        GameObject& line = content.createChild("Line");
        place(line, {0, 1}, {1, 1}, {0, -100.0f - 400.0f * static_cast<float>(i)}, {0, 100});
        line.addComponent<zv::Label>().setText("Line " + std::to_string(i));
    }
    auto& scroll = view.addComponent<zv::ScrollRect>();
    scroll.content = zv::ObjectRef(content);
    // Hidden by a mask that is no scroll view: not a row to read.
    GameObject& box = h.canvas->createChild("Box");
    place(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {300, 100});
    box.addComponent<zv::RectMask>();
    GameObject& outside = box.createChild("Outside");
    place(outside, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {300, 100});
    outside.addComponent<zv::Label>().setText("Masked");

    EXPECT_EQ(h.run("texts").message, "Line 0\nLine 1");
    EXPECT_EQ(h.run("texts --all").message,
              "Line 0\nLine 1\n[hidden] Line 2\n[hidden] Line 3\n[hidden] Line 4");
    // Scrolled to the end, the first lines are the hidden ones.
    scroll.setVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(h.run("texts --all").message,
              "[hidden] Line 0\n[hidden] Line 1\n[hidden] Line 2\n[hidden] Line 3\nLine 4");
}

TEST(DriverTap, ReachesAControlByAnyTextInsideItOrByItsAccessibleName) {
    UiTestHost h;
    std::vector<std::string> taps;
    // A tappable news box: its texts are labels of its own children, the first one a title.
    auto& box = makeButton(*h.canvas, "NewsBox", "LATEST UPDATE", {0, 500}, {900, 300});
    box.onClick.addListener([&] { taps.push_back("box"); });
    GameObject& more = box.gameObject().createChild("More");
    place(more, {1, 1}, {1, 1}, {-150, -40}, {250, 60});
    more.addComponent<zv::Label>().setText("READ <b>MORE</b> \xE2\x80\xBA");
    // A control inside the box keeps its own text.
    makeButton(box.gameObject(), "Share", "SHARE", {-300, -80}, {200, 130})
        .onClick.addListener([&] { taps.push_back("share"); });
    // An icon-only control, named for the driver.
    auto& close = makeButton(*h.canvas, "Close", "", {400, 800}, {130, 130});
    close.accessibleName = "CLOSE";
    close.onClick.addListener([&] { taps.push_back("close"); });

    for (const char* text : {"READ MORE \xE2\x80\xBA", "LATEST UPDATE", "SHARE", "CLOSE"}) {
        auto r = h.run(std::string("tap \"") + text + "\"");
        EXPECT_TRUE(r.ok) << r.message;
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"box", "box", "share", "close"}));

    // A disabled box is no match for its texts, and nothing falls through to a control above.
    box.setInteractable(false);
    EXPECT_EQ(h.run("tap \"READ MORE \xE2\x80\xBA\"").message,
              "tap \"READ MORE \xE2\x80\xBA\": no visible, enabled control reads that");
    EXPECT_TRUE(h.run("tap SHARE").ok);
}

} // namespace
