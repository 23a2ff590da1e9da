// A header that folds to a strip while the list under it is scrolled, driven by the wheel and
// taps through the driver.
#include "widgets/FoldingHeader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_ui/UiTestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::test::place;
using zv::test::UiTestHost;

struct FoldingScreen {
    UiTestHost h;
    GameObject* header = nullptr;
    GameObject* strip = nullptr;
    FoldingHeader* fold = nullptr;

    FoldingScreen() {
        header = &h.canvas->createChild("Header");
        place(*header, {0.5f, 1}, {0.5f, 1}, {0, -150}, {800, 300});
        header->addComponent<zv::Image>();
        zv::Button& show = zv::test::makeButton(*h.canvas, "Strip", "SHOW", {0, 700}, {800, 160});
        strip = &show.gameObject();

        GameObject& view = h.canvas->createChild("List");
        place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {800, 800});
        view.addComponent<zv::Image>();
        GameObject& content = view.createChild("Content");
        place(content, {0, 1}, {1, 1}, {0, 0}, {0, 4000}, {0.5f, 1});
        auto& scroll = view.addComponent<zv::ScrollRect>();
        scroll.content = zv::ObjectRef(content);
        scroll.horizontal = false;

        fold = &h.canvas->addComponent<FoldingHeader>();
        fold->scroll = &scroll;
        fold->parts = {zv::ObjectRef(*header)};
        fold->strip = zv::ObjectRef(*strip);
        fold->foldAfter = 48;
        show.onClick.addListener([f = fold] { f->Unfold(); });
        strip->setActive(false);
        h.run("frames 2");
    }
    // "header" or "strip": which one shows.
    std::string shown() const {
        EXPECT_NE(header->activeSelf(), strip->activeSelf());
        return header->activeSelf() ? "header" : "strip";
    }
    void wheel(int steps) {
        ASSERT_TRUE(h.run("wheel Canvas/List " + std::to_string(steps)).ok);
        ASSERT_TRUE(h.run("frames 90").ok);
    }
};

TEST(FoldingHeader, FoldsWhileTheListIsScrolledAndComesBackByATapOrAtTheTop) {
    FoldingScreen s;
    EXPECT_EQ(s.shown(), "header");
    s.wheel(-3);
    EXPECT_EQ(s.shown(), "strip");
    ASSERT_TRUE(s.h.run("tap SHOW").ok);
    s.h.run("frames 30");
    // Unfolded by the tap, it stays while the list rests where it is ...
    EXPECT_EQ(s.shown(), "header");
    // ... and folds again once the list moves on.
    s.wheel(-3);
    EXPECT_EQ(s.shown(), "strip");
    // Back at the top, the header is back without a tap.
    s.wheel(60);
    EXPECT_EQ(s.shown(), "header");
}

} // namespace
} // namespace zorvik
