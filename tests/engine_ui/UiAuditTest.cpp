// The driver's audit on small screens built for one problem each.
#include "UiTestHost.h"

#include "engine/driver/UiAudit.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using zv::Color;
using zv::GameObject;
using zv::test::makeButton;
using zv::test::place;
using zv::test::UiTestHost;

// A panel of one colour with a label of another on it.
zv::Label& textOnPanel(GameObject& parent, const std::string& name, const std::string& text,
                       Color panel, Color ink, zv::Vec2 position = {0, 0},
                       zv::Vec2 size = {800, 200}) {
    GameObject& box = parent.createChild(name);
    place(box, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    box.addComponent<zv::Image>().color = panel;
    GameObject& caption = box.createChild("Text");
    // Anchors at both corners with no extra size stretch the caption over the panel, so the given
    // size is also the text's box.
    place(caption, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& label = caption.addComponent<zv::Label>();
    label.setText(text);
    // By the small-text figures below, 30 units are 11.4 sp, so 48 are about 18 sp and raise no
    // size problem unless a case changes them.
    label.setFontSize(48);
    label.color = ink;
    label.alignment = zv::TextAnchor::MiddleCenter;
    return label;
}

// A scroll view of 600 x 400 in the middle of the canvas; returns its content (900 high).
GameObject& scrollContent(GameObject& canvas) {
    GameObject& view = canvas.createChild("Scroll");
    place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.addComponent<zv::Image>().color = Color::rgba8(20, 20, 30);
    GameObject& content = view.createChild("Content");
    // Stretched across the view and hung from its top edge by the pivot. With 900 units of content
    // in a view of 400, the lower 500 start out hidden.
    place(content, {0, 1}, {1, 1}, {0, 0}, {0, 900}, {0.5f, 1});
    view.addComponent<zv::ScrollRect>().content = zv::ObjectRef(content);
    return content;
}

// This pair has a contrast of about 15:1, so a case using it can fail only for some other reason.
const Color kDark = Color::rgba8(20, 24, 32);
const Color kLight = Color::rgba8(236, 238, 242);

TEST(UiAudit, ReportsEachKindOfProblemAndNothingOnASoundScreen) {
    struct Case {
        const char* what;
        std::function<void(GameObject& canvas)> build;
        std::string expected; // audit --report output
        // For a low-contrast line: the ratio of the colours drawn (the frame's pixels may be
        // a little off from it after blending).
        double ratio = 0.0;
    };
    // Each row builds one screen and gives the whole report. Because the full text is compared, a
    // second, unintended problem fails the row too.
    const std::vector<Case> cases = {
        {"a sound screen",
         [](GameObject& c) {
             makeButton(c, "Save", "SAVE", {0, 0}, {400, 160});
             textOnPanel(c, "Note", "Saved at noon", kDark, kLight, {0, 400});
         },
         "ok audit"},
        {"a button too small to hit",
         [](GameObject& c) {
             // The height of 200 is ample; the width of 90 alone makes the target too small.
             makeButton(c, "Tiny", "X", {0, 0}, {90, 200});
         },
         "small-target Canvas/Tiny 90\xC3\x97"
         "200\naudit: 1 problem"},
        {"a disabled small button is no target",
         [](GameObject& c) {
             makeButton(c, "Tiny", "X", {0, 0}, {90, 60}).setInteractable(false);
         },
         "ok audit"},
        {"grey text on a grey panel",
         [](GameObject& c) {
             // The relative luminances are about 0.156 and 0.262, so the ratio is 0.312 / 0.206,
             // or 1.52.
             textOnPanel(c, "Hint", "Hard to read", Color::rgba8(110, 110, 110),
                         Color::rgba8(140, 140, 140));
         },
         "low-contrast Canvas/Hint/Text", 1.52},
        {"the contrast is read against the picture behind, not the canvas",
         [](GameObject& c) {
             // White text on a white panel over the black canvas.
             textOnPanel(c, "Glare", "White on white", Color::white(), Color::rgba8(250, 250, 250));
         },
         "low-contrast Canvas/Glare/Text", 1.04},
        {"a rich-text colour is what is drawn",
         [](GameObject& c) {
             // The label's own light ink would pass; the ratio of 1.31 belongs to the tag's colour
             // on the panel.
             textOnPanel(c, "Tagged", "<color=#2A2E38>dim</color>", kDark, kLight);
         },
         "low-contrast Canvas/Tagged/Text", 1.31},
        {"each colour of a two-colour label is judged on its own",
         [](GameObject& c) {
             // The white words are most of the text; the green change alone is unreadable.
             zv::Label& l =
                 textOnPanel(c, "Change", "Damage to the chest <color=#117722>+5</color>",
                             Color::rgba8(0x0E, 0x11, 0x16), Color::white(), {0, 0}, {900, 200});
             // At 40 units the text is still about 15 sp, so the green's contrast stays the only
             // problem.
             l.setFontSize(40);
         },
         "low-contrast Canvas/Change/Text", 3.32},
        {"two readable colours in one label",
         [](GameObject& c) {
             textOnPanel(c, "Worse", "Recoil <color=#FE6043>+12%</color> kick",
                         Color::rgba8(0x0E, 0x11, 0x16), Color::white());
         },
         "ok audit"},
        {"an unreadable colour on the first of two lines",
         [](GameObject& c) {
             textOnPanel(c, "Lines", "<color=#117722>+5</color>\nDamage to the chest",
                         Color::rgba8(0x0E, 0x11, 0x16), Color::white());
         },
         "low-contrast Canvas/Lines/Text", 3.32},
        {"a label whose text does not fit",
         [](GameObject& c) {
             zv::Label& l = textOnPanel(c, "Long", "A caption far too long for its box", kDark,
                                        kLight, {0, 0}, {300, 100});
             // Without wrapping, the 34 characters stay on one line, which at size 48 is far wider
             // than the box of 300.
             l.wordWrapping = false;
         },
         "clipped Canvas/Long/Text\naudit: 1 problem"},
        {"a name of huge size tags is bounded and drawn only inside its label",
         [](GameObject& c) {
             std::string name;
             for (int i = 0; i < 50; ++i) {
                 // Each tag multiplies by 1e28, so without a bound the second one would already
                 // exceed the range of a float.
                 name += "<size=1e30%>";
             }
             textOnPanel(c, "Huge", name + "X", kDark, kLight, {0, 0}, {300, 100});
             // There is a gap of 100 units between the two boxes. If the huge glyph were painted
             // past its own box, it could cover this label and change the report.
             textOnPanel(c, "Below", "Below", kDark, kLight, {0, -200}, {300, 100});
         },
         "clipped Canvas/Huge/Text\naudit: 1 problem"},
        {"a name of fixed huge size",
         [](GameObject& c) {
             textOnPanel(c, "Huge", "<size=100000>X", kDark, kLight, {0, 0}, {300, 100});
         },
         "clipped Canvas/Huge/Text\naudit: 1 problem"},
        {"a name of 50 lines is drawn only inside its label",
         [](GameObject& c) {
             // One line plus the 50 added below makes 51, far more than a box 100 units high can
             // show at size 48.
             std::string name = "Line";
             for (int i = 0; i < 50; ++i) {
                 name += "\nLine";
             }
             textOnPanel(c, "Tall", name, kDark, kLight, {0, 0}, {300, 100});
             textOnPanel(c, "Below", "Below", kDark, kLight, {0, -200}, {300, 100});
         },
         "clipped Canvas/Tall/Text\naudit: 1 problem"},
        {"a label cut by a mask",
         [](GameObject& c) {
             GameObject& window = c.createChild("Window");
             place(window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
             window.addComponent<zv::RectMask>();
             // With centred pivots the label runs from 45 to 195 above the window's middle, while
             // the mask ends at 100, so the text's centre at 120 is cut away.
             textOnPanel(window, "Half", "Half shown", kDark, kLight, {0, 120}, {500, 150});
         },
         "clipped Canvas/Window/Half/Text\naudit: 1 problem"},
        {"an overflowing label in a scroll view's content is no problem",
         [](GameObject& c) {
             GameObject& content = scrollContent(c);
             zv::Label& l = textOnPanel(content, "Long", "A caption far too long for its box",
                                        kDark, kLight, {0, -100}, {300, 100});
             // The label's parent is its panel. Anchored to the middle of the 900-high content,
             // the panel would lie 550 below the top, outside the view of 400; anchored to the top
             // it lies 100 below and is in view, so the overflow is really put to the test.
             l.gameObject().parent()->rect.anchorMin = {0.5f, 1};
             l.gameObject().parent()->rect.anchorMax = {0.5f, 1};
             l.wordWrapping = false;
         },
         "ok audit"},
        {"text mostly scrolled out of its view is not judged for contrast",
         [](GameObject& c) {
             GameObject& content = scrollContent(c);
             GameObject& row = content.createChild("Row");
             // The row has no size and sits 15 above the view's top edge. The caption is centred
             // on it, so more than half of the text lies outside.
             place(row, {0.5f, 1}, {0.5f, 1}, {0, 15}, {0, 0});
             // These are the greys that fail at 1.52 above; only the scroll position spares them
             // here.
             textOnPanel(row, "Faint", "Faint", Color::rgba8(110, 110, 110),
                         Color::rgba8(140, 140, 140), {0, 0}, {500, 200});
         },
         "ok audit"},
        {"a button off the canvas",
         [](GameObject& c) {
             makeButton(c, "Away", "AWAY", {900, 0}, {300, 200});
         },
         "offscreen Canvas/Away\naudit: 1 problem"},
        {"a button below the end of a scroll view is no problem",
         [](GameObject& c) {
             GameObject& content = scrollContent(c);
             GameObject& row = content.createChild("Row");
             // The button is centred 800 below the content's top, past the 400 in view but within
             // the 900 of content, so scrolling can reach it.
             place(row, {0.5f, 1}, {0.5f, 1}, {0, -800}, {0, 0});
             makeButton(row, "Far", "FAR", {0, 0}, {300, 160});
         },
         "ok audit"},
        {"text under 12 sp",
         [](GameObject& c) { textOnPanel(c, "Fine", "Fine print", kDark, kLight).setFontSize(30); },
         "small-text Canvas/Fine/Text 11.4\naudit: 1 problem"},
        {"a size tag makes a caption smaller than 12 sp",
         [](GameObject& c) {
             // 60% of 48 is 28.8 units, or about 11 sp. The untagged word stays at 18 sp, so the
             // smaller part decides.
             textOnPanel(c, "Caption", "Range <size=60%>10-20 m</size>", kDark, kLight);
         },
         "small-text Canvas/Caption/Text 11\naudit: 1 problem"},
        {"a size tag that keeps the caption at 12 sp or more",
         [](GameObject& c) {
             // 80% of 48 is 38.4 units, or about 14.6 sp.
             textOnPanel(c, "Caption", "Range <size=80%>10-20 m</size>", kDark, kLight);
         },
         "ok audit"},
        {"text drawn over by a later panel is not visible",
         [](GameObject& c) {
             // Size 20 is under 8 sp, and the next label is nearly as dark as its panel. Both
             // would be reported if they could be seen.
             textOnPanel(c, "Under", "Under", kDark, kLight).setFontSize(20);
             textOnPanel(c, "Faint", "Faint", kDark, Color::rgba8(30, 34, 42), {0, 400});
             // Created last, so it is drawn over both labels; its anchors stretch it across the
             // whole canvas.
             GameObject& cover = c.createChild("Cover");
             place(cover, {0, 0}, {1, 1}, {0, 0}, {0, 0});
             cover.addComponent<zv::Image>().color = kDark;
         },
         "ok audit"},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps one screen's objects out of the next.
        UiTestHost h;
        c.build(*h.canvas);
        auto r = h.run("audit --report");
        EXPECT_TRUE(r.ok) << c.what;
        // Zero means that the row gives no ratio. A real contrast ratio is at least 1, so the two
        // cannot be confused.
        if (c.ratio == 0.0) {
            EXPECT_EQ(r.message, c.expected) << c.what;
            continue;
        }
        const std::string prefix = c.expected + " ";
        // The number is cut out by the prefix's length, so a message that starts otherwise must
        // stop the test here.
        ASSERT_TRUE(r.message.starts_with(prefix)) << c.what << ": " << r.message;
        const std::size_t end = r.message.find('\n');
        // From "low-contrast Canvas/Hint/Text 1.52" this reads 1.52, the part between the prefix
        // and the line's end.
        EXPECT_NEAR(std::stod(r.message.substr(prefix.size(), end - prefix.size())), c.ratio, 0.05)
            << c.what << ": " << r.message;
        // The summary must follow the first line directly, which rules out a second problem.
        EXPECT_EQ(r.message.substr(end), "\naudit: 1 problem") << c.what;
    }
}

TEST(UiAudit, FailsLikeAnyCommandUnlessAskedForAReport) {
    UiTestHost h;
    makeButton(*h.canvas, "Tiny", "X", {0, 300}, {100, 100});
    makeButton(*h.canvas, "Away", "AWAY", {0, 1500}, {300, 200});
    auto r = h.run("audit");
    EXPECT_FALSE(r.ok);
    // Without --report the count comes first, not last. The literal is split because a hex escape
    // would otherwise take the digits of 100 as its own.
    EXPECT_EQ(r.message, "audit: 2 problems\nsmall-target Canvas/Tiny 100\xC3\x97"
                         "100\noffscreen Canvas/Away");
    // The same two problems are still there; the option only turns the failure into a success.
    EXPECT_TRUE(h.run("audit --report").ok);
    // Children are in order of creation, so 0 is Tiny and 1 is Away. A side of 126 is large enough
    // for a target, where 100 was not.
    h.canvas->child(0)->rect.sizeDelta = {126, 126};
    // Away now spans 100 units to either side of the middle, clear of Tiny, which is centred 300
    // units from it.
    h.canvas->child(1)->rect.anchoredPosition = {0, 0};
    r = h.run("audit");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "ok audit");
}

TEST(UiAudit, ContrastRatioFollowsTheWcagFormula) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 is 21,
    // and equal colours give 1.
    EXPECT_DOUBLE_EQ(zv::UiAudit::contrastRatio(Color::white(), Color::black()), 21.0);
    EXPECT_DOUBLE_EQ(zv::UiAudit::contrastRatio(Color::black(), Color::black()), 1.0);
    // #767676 is the lightest grey that reaches 4.5:1 on white; #777777 falls just short.
    EXPECT_NEAR(zv::UiAudit::contrastRatio(Color::rgba8(0x76, 0x76, 0x76), Color::white()), 4.54,
                0.005);
    // The exact value is about 4.48, which rounding to one decimal would turn into 4.5.
    EXPECT_LT(zv::UiAudit::contrastRatio(Color::rgba8(0x77, 0x77, 0x77), Color::white()), 4.5);
}

} // namespace
