/*
 * Checks the script commands that drive the UI, and the controls they act on, from the parsing of
 * one line up to a whole script run. Most tests build a small scene on a fresh UiTestHost, run
 * command lines against it, and compare both the reply and what the controls' listeners recorded,
 * so a command that says ok without reaching its control is caught. Replies are compared word for
 * word, which makes their wording part of the contract. The RunHost tests go through zv::runHost
 * instead, with script files in a temporary directory, and check exit status and output.
 */
#include "UiTestHost.h"

#include "engine/driver/DriverCommand.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "engine/ui/AnimationFlags.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace {

using zv::GameObject;
using zv::test::makeButton;
using zv::test::place;
using zv::test::UiTestHost;

// A tap by text needs a single match. The text is compared without its markup, so the bold label
// answers to a plain OK, and two controls that read the same are an error until a number picks
// one.
TEST(DriverTap, TapsTheOneVisibleEnabledButtonByItsShownText) {
    UiTestHost h;
    int ok = 0, second = 0;
    makeButton(*h.canvas, "Ok", "<b>OK</b>", {0, 300}, {300, 100}).onClick.addListener([&] {
        ++ok;
    });
    // A has no listener, so a rise in second can come from B alone. That shows #2 means the second
    // match in tree order, counted from 1.
    makeButton(*h.canvas, "A", "Same", {0, 0}, {300, 100});
    makeButton(*h.canvas, "B", "Same", {0, -200}, {300, 100}).onClick.addListener([&] {
        ++second;
    });
    auto r = h.run("tap OK");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "ok tap \"OK\"");
    EXPECT_EQ(ok, 1);

    r = h.run("tap Same");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "tap \"Same\": 2 controls read that; add #N");
    EXPECT_TRUE(h.run("tap Same #2").ok);
    EXPECT_EQ(second, 1);
    // Two controls read Same, so a number past the last match must fail rather than fall back to
    // one of them.
    EXPECT_FALSE(h.run("tap Same #3").ok);
    EXPECT_FALSE(h.run("tap Missing").ok);
    EXPECT_TRUE(h.run("tap-path Canvas/Ok").ok);
    EXPECT_EQ(ok, 2);
    EXPECT_FALSE(h.run("tap-path Canvas/Nothing").ok);
}

// Each refusal is followed by a change that lifts it or by another obstacle, and taps counts what
// really arrived. It must end at 2: one tap once the cover ignores pointers and one once it is
// drawn first.
TEST(DriverTap, HitTestingHonoursActivityInteractabilityDrawOrderAndClipping) {
    UiTestHost h;
    int taps = 0;
    auto& b = makeButton(*h.canvas, "Target", "Go", {0, 0}, {300, 100});
    b.onClick.addListener([&] { ++taps; });

    // Drawn later, an image over the button catches the tap.
    GameObject& cover = h.canvas->createChild("Cover");
    // At 400 by 400 on the same centre, the cover hides the whole 300 by 100 button, so no
    // uncovered part is left to tap.
    place(cover, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& coverImage = cover.addComponent<zv::Image>();
    auto r = h.run("tap Go");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "tap \"Go\": covered by Canvas/Cover");
    coverImage.raycastTarget = false;
    EXPECT_TRUE(h.run("tap Go").ok);
    EXPECT_EQ(taps, 1);
    // Moved before the button in drawing order, it no longer covers it.
    coverImage.raycastTarget = true;
    cover.setAsFirstSibling();
    EXPECT_TRUE(h.run("tap Go").ok);
    EXPECT_EQ(taps, 2);

    b.setInteractable(false);
    EXPECT_FALSE(h.run("tap Go").ok);
    // Addressing by path skips the search by text but not the checks, so a disabled control
    // refuses this form too.
    EXPECT_FALSE(h.run("tap-path Canvas/Target").ok);
    b.setInteractable(true);
    b.gameObject().setActive(false);
    EXPECT_FALSE(h.run("tap Go").ok);
    b.gameObject().setActive(true);

    // Inside a clipping viewport, a button scrolled out of view cannot be tapped.
    GameObject& view = h.canvas->createChild("View");
    // The viewport is 200 high, so it shows local y from -100 to 100. The button at -300 spans
    // -350 to -250 and is fully clipped. Moved to -130 it spans -180 to -80, which leaves a strip
    // 20 units high. Its centre is still outside, so a tap aimed at the centre of the whole button
    // would miss.
    place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {400, 200});
    view.addComponent<zv::RectMask>();
    int hidden = 0;
    makeButton(view, "Below", "Hidden", {0, -300}, {300, 100}).onClick.addListener([&] {
        ++hidden;
    });
    EXPECT_FALSE(h.run("tap Hidden").ok);
    // Text checks follow the same clipping as taps: a label that is active but scrolled out of the
    // viewport counts as not shown.
    EXPECT_FALSE(h.run("expect-text Hidden").ok);
    EXPECT_TRUE(h.run("expect-no-text Hidden").ok);
    // Half inside: the visible part is tapped.
    view.child(0)->rect.anchoredPosition = {0, -130};
    EXPECT_TRUE(h.run("tap Hidden").ok);
    EXPECT_EQ(hidden, 1);
    // The button outside the viewport must not have counted, nor the refused taps above.
    EXPECT_EQ(taps, 2);
}

// Feeds raw mouse events instead of driver commands. Events are queued and take effect in frame(),
// so each state is checked after a frame has run.
TEST(MouseInput, HoverHighlightsAndAPressReleasedElsewhereIsNoTap) {
    UiTestHost h;
    int taps = 0;
    auto& b = makeButton(*h.canvas, "B", "B", {0, 0}, {300, 100});
    b.onClick.addListener([&] { ++taps; });
    // Mouse positions are in screen pixels while layout is in canvas units, here two units to a
    // pixel: the canvas centre is (540, 960) in units and (270, 480) on screen.
    zv::Vec2 center{270, 480}; // screen point of the canvas centre
    zv::Vec2 away{270, 900};
    zv::Input::mouseMove(center);
    h.host->frame();
    EXPECT_EQ(b.currentState(), zv::Selectable::State::Highlighted);
    zv::Input::mouseDown(center);
    h.host->frame();
    EXPECT_EQ(b.currentState(), zv::Selectable::State::Pressed);
    zv::Input::mouseMove(away);
    // The release is 420 pixels from the press, far outside the 100 unit high button. A click
    // needs press and release on the same control, so this one is dropped.
    zv::Input::mouseUp(away);
    h.host->frame();
    EXPECT_EQ(taps, 0);
    zv::Input::mouseMove(center);
    zv::Input::mouseDown(center);
    // Move, press and release all arrive before one frame. They must be handled in order, not
    // merged into the last state, or a quick click would be lost.
    zv::Input::mouseUp(center);
    h.host->frame();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(b.currentState(), zv::Selectable::State::Selected);
}

// Counts the taps it receives.
struct TapCounter : zv::Component, zv::PointerClickHandler {
    // Must be set before the first tap, since the handler writes through it unchecked. The count
    // lives in the test, so it can still be read after the component is destroyed.
    int* taps = nullptr;
    void onPointerClick(zv::PointerEvent&) override { ++*taps; }
};

// Listeners may destroy objects while the click that called them is still being delivered, so
// delivery must not go on using a handler that is gone.
TEST(DriverTap, ATapThatDestroysItsButtonOrAnotherHandlerIsSafe) {
    UiTestHost h;
    auto& b = makeButton(*h.canvas, "Once", "Once", {0, 0}, {300, 100});
    GameObject* obj = &b.gameObject();
    // The object is destroyed from inside its own button's listener. The second tap then finds no
    // control with that text and fails as an ordinary missing match.
    b.onClick.addListener([obj] { zv::destroy(obj); });
    EXPECT_TRUE(h.run("tap Once").ok);
    EXPECT_FALSE(h.run("tap Once").ok);

    // A handler destroyed by an earlier one on the same object gets no tap.
    int counted = 0;
    auto& first = makeButton(*h.canvas, "First", "First", {0, 0}, {300, 100});
    // Added after the button on the same object, so the button's handler runs first and its
    // listener destroys this component before its turn comes. A count of 0 shows the delivery
    // noticed.
    auto& counter = first.gameObject().addComponent<TapCounter>();
    counter.taps = &counted;
    first.onClick.addListener([&counter] { zv::destroy(&counter); });
    EXPECT_TRUE(h.run("tap First").ok);
    EXPECT_EQ(counted, 0);
}

// Builds a slider from 0 to 60 with a fill graphic and records its notifications. The listeners
// capture this, so a fixture has to stay where it was constructed and must not be copied or moved.
struct SliderFixture {
    UiTestHost h;
    zv::Slider* slider = nullptr;
    std::vector<float> changes;
    int ups = 0;
    SliderFixture() {
        GameObject& s = h.canvas->createChild("Slider");
        place(s, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 60});
        s.addComponent<zv::Image>();
        GameObject& fillArea = s.createChild("Fill Area");
        place(fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        GameObject& fill = fillArea.createChild("Fill");
        // Both horizontal anchors start at 0, so the fill has no width. The slider widens it by
        // moving anchorMax.x to the value's share of the range.
        place(fill, {0, 0}, {0, 1}, {0, 0}, {0, 0});
        fill.addComponent<zv::Image>().color = zv::Color::rgba8(0, 200, 0);
        slider = &s.addComponent<zv::Slider>();
        slider->fillRect = zv::ObjectRef(fill);
        slider->setMaxValue(60);
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
        slider->onPointerUpActions.addListener([this] { ++ups; });
    }
};

TEST(DriverSlide, SetsTheValueThroughThePointerAndNotifiesOnRelease) {
    SliderFixture f;
    auto r = f.h.run("slide Canvas/Slider 25");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "ok slide \"Canvas/Slider\" 25");
    EXPECT_FLOAT_EQ(f.slider->value(), 25.0f);
    EXPECT_EQ(f.ups, 1);
    ASSERT_FALSE(f.changes.empty());
    EXPECT_FLOAT_EQ(f.changes.back(), 25.0f);
    // The fill must follow the value: 25 of 60 puts its right anchor at about 0.4167 of the fill
    // area.
    EXPECT_NEAR(f.slider->fillRect->rect.anchorMax.x, 25.0f / 60.0f, 1e-4f);

    // Whole-number steps round the pointer's value; setting the same value runs nothing.
    f.slider->setWholeNumbers(true);
    f.changes.clear();
    // With whole numbers on, the pointer lands at 12.4 and the stored value becomes 12. The
    // changes are cleared afterwards so that the next check sees setValue alone.
    EXPECT_TRUE(f.h.run("slide Canvas/Slider 12.4").ok);
    EXPECT_FLOAT_EQ(f.slider->value(), 12.0f);
    f.changes.clear();
    f.slider->setValue(12.0f);
    EXPECT_TRUE(f.changes.empty());
    // Out-of-range values are clamped before listeners hear of them: going from 12 to -1 reports a
    // single change to 0, and 99 ends at the maximum of 60.
    f.slider->setValue(-1.0f);
    EXPECT_EQ(f.changes, std::vector<float>{0.0f});
    f.slider->setValue(99.0f);
    EXPECT_FLOAT_EQ(f.slider->value(), 60.0f);
}

// Both commands work a control from start to finish and must leave it at rest: the list closed
// after a choice, the input without focus after typing, and one notification for each.
TEST(DriverControls, ChooseAnOptionAndTypeIntoAnInput) {
    UiTestHost h;
    GameObject& d = h.canvas->createChild("Filter");
    place(d, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {400, 80});
    d.addComponent<zv::Image>();
    GameObject& caption = d.createChild("Label");
    place(caption, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& dropdown = d.addComponent<zv::Dropdown>();
    // The dropdown writes the chosen option into this label, which is how expect-text can find
    // SMGs once the list has closed.
    dropdown.captionText = caption.addComponent<zv::Label>();
    dropdown.addOptions({"All", "Assault Rifles", "SMGs"});
    std::vector<int> chosen;
    dropdown.onValueChanged.addListener([&](int v) { chosen.push_back(v); });

    auto r = h.run("choose Canvas/Filter SMGs");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_TRUE(h.run("expect-text SMGs").ok);
    // Value 2 is already selected, so no listener runs and chosen stays at one entry. An option
    // that is not in the list is an error for the choose command.
    dropdown.setValue(2);
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(h.run("choose Canvas/Filter Snipers").ok);
    // Tapping outside an open list closes it without choosing.
    EXPECT_TRUE(h.run("tap-path Canvas/Filter").ok);
    ASSERT_TRUE(dropdown.isExpanded());
    // While the list is open, a Blocker object under the canvas takes taps that land outside the
    // list. Tapping it closes the list and leaves the value alone.
    EXPECT_TRUE(h.run("tap-path Canvas/Blocker").ok);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(chosen.size(), 1u);

    GameObject& in = h.canvas->createChild("Name");
    place(in, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    in.addComponent<zv::Image>();
    GameObject& text = in.createChild("Text");
    place(text, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& field = in.addComponent<zv::InputField>();
    field.textComponent = text.addComponent<zv::Label>();
    GameObject& hint = in.createChild("Placeholder");
    place(hint, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    hint.addComponent<zv::Label>().setText("Name your loadout");
    field.placeholder = zv::ObjectRef(hint);
    // The hint is visible just while the field is empty, so setting an empty text shows it and
    // setting "old" deactivates its object.
    field.setText("");
    EXPECT_TRUE(h.run("expect-text \"Name your loadout\"").ok);
    field.setText("old");
    EXPECT_FALSE(hint.activeSelf());
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    // Typing replaces what the field held: "old" is gone rather than extended. The end-of-edit
    // listener gets the full new text once.
    r = h.run("type Canvas/Name \"My loadout\"");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(field.text(), "My loadout");
    EXPECT_EQ(ended, std::vector<std::string>{"My loadout"});
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(h.run("expect-text \"My loadout\"").ok);
    // A list left open when the scene goes is taken down with it.
    dropdown.show();
}

// A viewport 800 high over content 3000 high, so the content can scroll by 2200 units. The content
// hangs from its top edge, and an anchored y of 0 means the first row is at the top.
struct ScrollFixture {
    UiTestHost h;
    zv::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    ScrollFixture() {
        GameObject& view = h.canvas->createChild("Scroll");
        place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800});
        view.addComponent<zv::Image>();
        content = &view.createChild("Content");
        place(*content, {0, 1}, {1, 1}, {0, 0}, {0, 3000}, {0.5f, 1});
        for (int i = 0; i < 10; ++i) {
            // Button positions are measured from the content's centre, 1500 below its top, so row
            // i is centred 150 + 300 * i below the top edge. Row 0 covers 50 to 250 and is visible
            // at rest, Row 5 covers 1550 to 1750 and is not.
            makeButton(*content, "Row" + std::to_string(i), "Row " + std::to_string(i),
                       {0, 1500 - 150.0f - 300.0f * static_cast<float>(i)}, {500, 200});
        }
        scroll = &view.addComponent<zv::ScrollRect>();
        scroll->content = zv::ObjectRef(*content);
        scroll->horizontal = false;
    }
    // Grows as the content moves up and later rows come into view; a negative value means it was
    // pulled down past its top.
    float y() const { return content->rect.anchoredPosition.y; }
};

TEST(ScrollView, DragMovesTheContentGlidesOnAndSpringsBackInsideTheBounds) {
    ScrollFixture f;
    EXPECT_TRUE(f.h.run("expect-text \"Row 0\"").ok);
    EXPECT_TRUE(f.h.run("expect-no-text \"Row 5\"").ok);
    // Dragging the content up by 600 units shows rows further down; a tap on a row's button
    // that turned into a drag does not tap it.
    int taps = 0;
    // Row 1 covers 350 to 550 below the content's top, so at rest it lies under the viewport's
    // centre, 400 down. That makes it the row to watch for an unwanted tap.
    f.content->child(1)->getComponent<zv::Button>()->onClick.addListener([&] { ++taps; });
    auto r = f.h.run("drag Canvas/Scroll 0 600 0.2");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(taps, 0);
    float released = f.y();
    // The bound is a little under the 600 dragged, so the content need not match the pointer's
    // travel exactly.
    EXPECT_GT(released, 550.0f);
    EXPECT_GT(f.scroll->velocity().y, 0.0f);
    f.h.run("frames 10");
    EXPECT_GT(f.y(), released); // inertia
    f.h.run("frames 300");
    // Exactly zero, not just small: the glide has to come to a stop, or the view would keep moving
    // a little in each frame.
    EXPECT_EQ(f.scroll->velocity().y, 0.0f);
    EXPECT_TRUE(f.h.run("expect-no-text \"Row 0\"").ok);

    // Pulled past the top, the content follows less than the pointer and springs back.
    f.content->rect.anchoredPosition.y = 0;
    // Writing the position directly does not clear the speed kept by the scroll view, so it is
    // stopped as well to begin the next gesture from rest.
    f.scroll->stopMovement();
    EXPECT_TRUE(f.h.run("drag Canvas/Scroll 0 -400 0.5").ok);
    EXPECT_LT(f.y(), 0.0f);
    // Falling short of the full 400 shows the resistance past the edge. The 120 frames that follow
    // let the spring bring the content back to within half a unit of 0.
    EXPECT_GT(f.y(), -400.0f);
    f.h.run("frames 120");
    EXPECT_NEAR(f.y(), 0.0f, 0.5f);

    // The wheel scrolls too (down shows what is below).
    f.content->rect.anchoredPosition.y = 0;
    f.scroll->stopMovement();
    EXPECT_TRUE(f.h.run("wheel Canvas/Scroll -2").ok);
    // Two notches of -1 move the content up by twice the sensitivity. The position is checked
    // straight after the command, so a wheel step takes effect without a glide.
    EXPECT_NEAR(f.y(), 2 * f.scroll->scrollSensitivity, 1e-3f);
}

// A scroll view whose content stands still while `hold` is set: the replaceable position step.
class HoldingScrollRect : public zv::ScrollRect {
public:
    bool hold = false;

protected:
    // Drags move the content through this virtual step. Skipping the base call drops the new
    // position, yet the gesture itself still runs and its command still succeeds.
    void setContentAnchoredPosition(zv::Vec2 position) override {
        if (!hold) {
            ScrollRect::setContentAnchoredPosition(position);
        }
    }
};

TEST(ScrollView, ASubclassCanSuppressTheContentPositionStep) {
    UiTestHost h;
    GameObject& view = h.canvas->createChild("Scroll");
    place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800});
    view.addComponent<zv::Image>();
    GameObject& content = view.createChild("Content");
    place(content, {0, 1}, {1, 1}, {0, 0}, {0, 3000}, {0.5f, 1});
    auto& s = view.addComponent<HoldingScrollRect>();
    s.content = zv::ObjectRef(content);
    s.hold = true;
    EXPECT_TRUE(h.run("drag Canvas/Scroll 0 300 0.2").ok);
    // An exact comparison, because while held the content must not be written at all. The same
    // drag with hold cleared then shows that the override was what stopped it.
    EXPECT_EQ(content.rect.anchoredPosition.y, 0.0f);
    s.hold = false;
    EXPECT_TRUE(h.run("drag Canvas/Scroll 0 300 0.2").ok);
    EXPECT_GT(content.rect.anchoredPosition.y, 250.0f);
}

// Screens are registered under a category and a name. Showing one activates it, deactivates the
// one before and runs its callback, while going back skips the callback so the screen returns as
// it was left.
TEST(Navigation, ButtonsByCategoryAndNameShowScreensAndBackReturns) {
    UiTestHost h;
    auto& nav = h.canvas->addComponent<zv::Navigator>();
    GameObject& home = h.canvas->createChild("Home");
    GameObject& weapons = h.canvas->createChild("Weapons");
    std::vector<std::string> entered;
    nav.addScreen("Main", "Home", home, [&] { entered.push_back("home"); });
    nav.addScreen("COLD WAR", "Weapons", weapons, [&] { entered.push_back("weapons"); });
    std::vector<std::string> order;
    auto& open = makeButton(home, "Open", "Weapons", {0, 0}, {300, 100});
    open.onClick.addListener([&] { order.push_back("action"); });
    // Sits next to a Button on the same object. One tap must both run the button's own listener
    // and change the screen, and the listener must run once.
    auto& navButton = open.gameObject().addComponent<zv::NavigationButton>();
    navButton.category = "COLD WAR";
    navButton.name = "Weapons";
    makeButton(weapons, "Label", "On weapons", {0, 0}, {300, 100});
    EXPECT_TRUE(nav.showFirst("Main", "Home"));
    EXPECT_FALSE(weapons.activeSelf());

    EXPECT_TRUE(h.run("tap Weapons").ok);
    EXPECT_EQ(nav.currentScreen(), &weapons);
    EXPECT_FALSE(home.activeSelf());
    EXPECT_EQ(entered, (std::vector<std::string>{"home", "weapons"}));
    EXPECT_EQ(order, std::vector<std::string>{"action"});
    EXPECT_TRUE(h.run("expect-text \"On weapons\"").ok);

    EXPECT_TRUE(nav.back());
    EXPECT_EQ(nav.currentScreen(), &home);
    EXPECT_EQ(entered.size(), 2u) << "back shows the screen as it was left";
    // Home was shown by showFirst and has nothing before it, so back reports false and leaves it
    // showing.
    EXPECT_FALSE(nav.back());
    EXPECT_TRUE(nav.show(weapons));
    EXPECT_EQ(entered.back(), "weapons");
    EXPECT_TRUE(nav.back());
    EXPECT_FALSE(nav.show("COLD WAR", "Nope"));

    // Switched off, the navigation button leaves the screen as it is.
    navButton.navigationEnabled = false;
    // The tap still succeeds because the button itself is enabled; just the change of screen is
    // switched off.
    EXPECT_TRUE(h.run("tap Weapons").ok);
    EXPECT_EQ(nav.currentScreen(), &home);

    // Without a button, a navigation button with a graphic is tapped by itself.
    GameObject& tile = home.createChild("Tile");
    place(tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {300, 100});
    // The image gives the tile something for the pointer to hit, as there is no button to make it
    // a tap target.
    tile.addComponent<zv::Image>();
    auto& tileNav = tile.addComponent<zv::NavigationButton>();
    tileNav.category = "COLD WAR";
    tileNav.name = "Weapons";
    EXPECT_TRUE(h.run("tap-path Canvas/Home/Tile").ok);
    EXPECT_EQ(nav.currentScreen(), &weapons);
}

TEST(AnimationFlags, BindingsFollowTheFlag) {
    UiTestHost h;
    GameObject& b = h.canvas->createChild("GameButton");
    auto& flags = b.addComponent<zv::AnimationFlags>();
    std::vector<bool> seen;
    flags.bind("Open", [&](bool v) { seen.push_back(v); });
    flags.setBool("Open", true);
    flags.setBool("Open", true);
    flags.setBool("Open", false);
    // The leading false comes from bind itself, which reports the current value at once. Setting
    // true a second time changes nothing and adds no entry.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    // A flag that was not set before reads as false instead of being an error.
    EXPECT_FALSE(flags.getBool("Other"));
}

TEST(DriverOutput, TextsAndDumpAreInTreeOrderAndDeterministic) {
    UiTestHost h;
    makeButton(*h.canvas, "First", "<color=#117722>+5", {0, 200}, {300, 100});
    GameObject& note = h.canvas->createChild("Note");
    place(note, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
    note.addComponent<zv::Label>().setText("two\nlines");
    auto r = h.run("texts");
    ASSERT_TRUE(r.ok);
    // Output lists labels with their markup and writes a line break as a backslash and an n, so
    // that each label stays on one line.
    EXPECT_EQ(r.message, "<color=#117722>+5\ntwo\\nlines");
    // The expected text uses the same escaped form as the output and may be just part of a label.
    // Markup does not take part in the match, which is why looking for "color" fails below.
    EXPECT_TRUE(h.run("expect-text \"two\\nli\"").ok);
    EXPECT_TRUE(h.run("expect-text +5").ok);
    EXPECT_FALSE(h.run("expect-text color").ok);

    std::string dump = h.driver->dumpJson();
    EXPECT_EQ(dump, h.driver->dumpJson());
    auto tree = nlohmann::json::parse(dump);
    ASSERT_EQ(tree.size(), 1u);
    const auto& first = tree[0]["children"][0];
    EXPECT_EQ(first["path"], "Canvas/First");
    // Left, bottom, width and height in canvas units, with y upward. The button's centre is (540 +
    // 0, 960 + 200), so its corner is 540 - 150 = 390 and 1160 - 50 = 1110.
    EXPECT_EQ(first["rect"], nlohmann::json({390.0, 1110.0, 300.0, 100.0}));
    EXPECT_EQ(first["image"]["color"], "#285AC8FF");
    EXPECT_EQ(first["image"]["fill"], 1.0);
    EXPECT_EQ(first["interactable"], true);
    EXPECT_EQ(first["children"][0]["label"], "<color=#117722>+5");
    // JSON has its own escaping, so after parsing the dump gives back the real line break, unlike
    // the texts command.
    EXPECT_EQ(tree[0]["children"][1]["label"], "two\nlines");

    std::istringstream script("# a comment\n\nframes 2\ntap \"+5\"\nbogus\ntexts\n");
    std::ostringstream out;
    EXPECT_EQ(h.driver->runScript(script, out), 1);
    EXPECT_EQ(out.str(), "ok frames 2\nok tap \"+5\"\nerror: line 5: unknown command: bogus\n");
}

// Fetches one URL in a routine once started.
struct Fetcher : zv::Component {
    std::string url;
    // The url is assigned after addComponent returns, so the fetch depends on start running later
    // than that.
    void start() override { startRoutine(fetch()); }
    zv::Routine fetch() {
        zv::HttpRequest request = zv::Runtime::current().http().get(url);
        co_await request;
    }
};

// A script's output is the same from run to run: how many frames a settle took depends on how
// fast the network answered, so it is not part of the output; numbers are written in full.
TEST(DriverOutput, SettleAndNumbersReadTheSameWhateverTheTiming) {
    zv::test::LocalServer server;
    server.http.Get("/slow", [&](const httplib::Request& req, httplib::Response& res) {
        // The delay comes from the query, so the same route can answer quickly or slowly.
        server.pause(std::stoi(req.get_param_value("ms")));
        res.set_content("done", "text/plain");
    });
    server.start();
    std::vector<std::string> settled;
    for (int ms : {10, 150}) {
        // A new host for each delay, so the second settle waits for its own request and inherits
        // nothing from the first.
        UiTestHost h;
        h.canvas->addComponent<Fetcher>().url = server.url("/slow?ms=" + std::to_string(ms));
        auto r = h.run("settle 30");
        EXPECT_TRUE(r.ok) << r.message;
        settled.push_back(r.message);
    }
    EXPECT_EQ(settled[0], settled[1]);

    SliderFixture f;
    f.slider->setMaxValue(4000000);
    auto r = f.h.run("slide Canvas/Slider 1234567.5");
    // Default stream formatting keeps six significant digits and would print 1.23457e+06, which a
    // reader could not tell from nearby values.
    EXPECT_EQ(r.message, "ok slide \"Canvas/Slider\" 1234567.5");
}

// Parsing alone, with no scene. Values a script leaves out get their defaults here, such as 10 for
// a plain settle.
TEST(DriverCommandParser, ReadsEveryCommandAndRejectsBadLines) {
    using K = zv::DriverCommand::Kind;
    auto parse = [](const char* line) { return zv::parseDriverCommand(line); };
    // After C++ escaping the line reads tap "Save \"this\"" #2. A backslash keeps an inner quote
    // from ending the text, and the number is read from outside the quotes.
    auto c = parse("tap \"Save \\\"this\\\"\" #2");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value().kind, K::Tap);
    EXPECT_EQ(c.value().text, "Save \"this\"");
    EXPECT_EQ(c.value().index, 2);
    c = parse("  drag Canvas/Scroll -10 25.5 0.3 ");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value().kind, K::Drag);
    EXPECT_DOUBLE_EQ(c.value().number2, 25.5);
    // The backslash and n stay two characters, unlike an escaped quote, because expect-text
    // compares against labels in that escaped form.
    EXPECT_EQ(parse("expect-text \"a\\nb\"").value().text, "a\\nb");
    EXPECT_EQ(parse("settle").value().number, 10);
    // A comment is a valid line that does nothing, so it gives the kind None and not an error.
    EXPECT_EQ(parse("# note").value().kind, K::None);
    EXPECT_EQ(parse("dump").value().kind, K::Dump);
    EXPECT_FALSE(parse("texts").value().all);
    EXPECT_TRUE(parse("texts --all").value().all);
    EXPECT_EQ(parse("audit").value().kind, K::Audit);
    EXPECT_FALSE(parse("audit").value().report);
    EXPECT_TRUE(parse("audit --report").value().report);

    // Each line breaks one rule: an argument is missing or left over, a number is not whole, not
    // finite or out of range, a quote is not closed or runs into the next word, or the option or
    // command is unknown.
    const char* bad[] = {
        "frames",
        "frames -1",
        "frames 1.5",
        "frames x",
        "settle 0",
        "settle nan",
        "tap",
        "tap a #0",
        "tap a 2",
        "tap \"open",
        "tap \"a\"b",
        "slide P",
        "slide P v",
        "type P",
        "choose P",
        "drag P 1 2",
        "drag P 1 2 -1",
        "wheel P inf",
        "texts now",
        "screenshot a.jpg",
        "screenshot",
        "dump a b",
        "launch rockets",
        "expect-text",
        "texts --hidden",
        "audit now",
        "audit --report x",
    };
    for (const char* line : bad) {
        auto r = parse(line);
        EXPECT_FALSE(r.ok()) << line;
        // The error text is what a script's author gets to see, so a rejected line without one
        // also fails.
        EXPECT_FALSE(r.error().empty()) << line;
    }
}

} // namespace

namespace {

// The script entry point: a scene by name, a script file, the exit status and the output.
TEST(RunHost, RunsAScriptFileAgainstANamedSceneAndStopsAtTheFirstFailure) {
    zv::test::TempDir dir;
    zv::HostOptions o;
    o.headless = true;
    o.runtime = zv::RuntimeOptions::fixed(dir.str(), dir.str());
    o.registerScenes = [](zv::Scene& scene) {
        scene.registerScene("Demo", [](zv::Scene& s) {
            GameObject& canvas = s.create("Canvas");
            canvas.addComponent<zv::Canvas>();
            GameObject& status = canvas.createChild("Status");
            place(status, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 500}, {800, 100});
            auto& label = status.addComponent<zv::Label>();
            label.setText("Idle");
            // A Ref can be tested before use, so the listener does nothing if the label is gone by
            // the time of a tap, where a plain reference would dangle.
            zv::Ref<zv::Label> ref(label);
            makeButton(canvas, "Go", "Go", {0, 0}, {300, 100}).onClick.addListener([ref] {
                if (ref) {
                    ref->setText("Done");
                }
            });
        });
    };
    o.script = dir.write("pass.txt", "settle 1\ntap Go\nexpect-text Done\n").string();
    testing::internal::CaptureStdout();
    int status = zv::runHost(o, "Demo");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    // The settle line leaves out its argument, while tap and expect-text repeat theirs in quotes.
    EXPECT_EQ(out, "ok settle\nok tap \"Go\"\nok expect-text \"Done\"\n");

    // The first line passes only if this run built the scene again, since the earlier run left its
    // label at "Done". The tap after the failing line would change the label, but it is not
    // reached and prints nothing.
    o.script = dir.write("fail.txt", "expect-text Idle\nexpect-text Done\ntap Go\n").string();
    testing::internal::CaptureStdout();
    status = zv::runHost(o, "Demo");
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out, "ok expect-text \"Idle\"\nerror: line 2: expect-text \"Done\": no visible label "
                   "shows it\n");
}

// A start hook or a routine that an exception ended fails the command that ran it: a script
// never prints ok over an app that did not start or a refresh that died.
TEST(RunHost, AStartHookOrRoutineEndedByAnExceptionFailsTheScript) {
    struct ThrowsAtStart : zv::Component {
        // The expected message ends with the exception's what() text, which for bad_alloc is the
        // standard library's own wording.
        void start() override { throw std::bad_alloc(); }
    };
    struct ThrowsInRoutine : zv::Component {
        void start() override { startRoutine(work()); }
        zv::Routine work() {
            // Waiting a frame first moves the throw out of start and into a resumed routine, so it
            // is reported as a failed routine and not as a failed start.
            co_await zv::nextFrame();
            throw std::runtime_error("out of records");
        }
    };
    zv::test::TempDir dir;
    zv::HostOptions o;
    o.headless = true;
    o.runtime = zv::RuntimeOptions::fixed(dir.str(), dir.str());
    o.registerScenes = [](zv::Scene& scene) {
        // Both scenes are registered for each run, but just the named one is built, so one scene's
        // exception cannot show up in the other's output.
        scene.registerScene("Start",
                            [](zv::Scene& s) { s.create("Shell").addComponent<ThrowsAtStart>(); });
        scene.registerScene(
            "Routine", [](zv::Scene& s) { s.create("Refresh").addComponent<ThrowsInRoutine>(); });
    };
    o.script = dir.write("settle.txt", "settle\n").string();
    const std::pair<const char*, const char*> cases[] = {
        {"Start", "error: line 1: the app did not start cleanly: Exception in start of a "
                  "component on \"Shell\": std::bad_alloc\n"},
        {"Routine", "error: line 1: a routine failed: A routine ended with an exception: out of "
                    "records (on \"Refresh\")\n"},
    };
    for (const auto& [scene, expected] : cases) {
        testing::internal::CaptureStdout();
        const int status = zv::runHost(o, scene);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
        EXPECT_EQ(status, 1) << scene;
    }
    // Headless without a script: one settle, the same failure.
    o.script.clear();
    // Output is captured to keep it out of the test log; here the exit status alone matters.
    testing::internal::CaptureStdout();
    EXPECT_EQ(zv::runHost(o, "Start"), 1);
    testing::internal::GetCapturedStdout();
}

// Screenshots and dumps are written through the checked, atomic writer: a failed step is an
// error and leaves the old file whole; a link is replaced by the file rather than written
// through; a script path that is no readable file is an error, not an empty script.
TEST(RunHost, ScreenshotsDumpsAndScriptsReportFailedFiles) {
    zv::test::TempDir dir;
    zv::HostOptions o;
    o.headless = true;
    o.runtime = zv::RuntimeOptions::fixed(dir.str(), dir.str());
    o.registerScenes = [](zv::Scene& scene) {
        scene.registerScene("Empty",
                            [](zv::Scene& s) { s.create("Canvas").addComponent<zv::Canvas>(); });
    };
    const std::string shot = dir.str() + "/shot.png";
    const std::string dump = dir.str() + "/dump.json";
    // Writes to /dev/full fail for lack of space. The screenshot can therefore succeed only if the
    // link is replaced by a new file instead of being followed.
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.png");
    // Returns the exit status with stdout followed by stderr, so a check need not know which
    // stream carried the message. Each call overwrites script.txt and leaves o.script pointing at
    // it.
    auto runScript = [&](const std::string& script) {
        o.script = dir.write("script.txt", script).string();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = zv::runHost(o, "Empty");
        std::string out = testing::internal::GetCapturedStdout();
        out += testing::internal::GetCapturedStderr();
        return std::make_pair(status, out);
    };
    auto [status, out] = runScript("screenshot " + shot + "\ndump " + dump + "\nscreenshot " +
                                   dir.str() + "/full.png\n");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(dir.read("shot.png").substr(0, 4), "\x89PNG");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "full.png"));
    // Two screenshots of the same unchanged scene must match byte for byte.
    EXPECT_EQ(dir.read("full.png"), dir.read("shot.png"));
    const std::string oldShot = dir.read("shot.png");
    const std::string oldDump = dir.read("dump.json");

    // Makes the write step of each Storage write fail, after the first run has left good files to
    // compare with. The hook is static and so shared by the whole process; it has to be cleared
    // below, or later writes would fail as well.
    zv::Storage::setFaultHook([](zv::Storage::Step step, const std::filesystem::path&) {
        return step == zv::Storage::Step::Write;
    });
    std::tie(status, out) = runScript("screenshot " + shot + "\n");
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("error: line 1: screenshot: Writing " + shot + " failed"), std::string::npos)
        << out;
    std::tie(status, out) = runScript("dump " + dump + "\n");
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("error: line 1: dump: Writing " + dump + " failed"), std::string::npos)
        << out;
    zv::Storage::setFaultHook({});
    EXPECT_EQ(dir.read("shot.png"), oldShot);
    EXPECT_EQ(dir.read("dump.json"), oldDump);

    // Here the file system itself causes the failure, with no hook set: the parent directory does
    // not exist, and after that the dump's target is a directory.
    std::tie(status, out) = runScript("screenshot " + dir.str() + "/missing/shot.png\n");
    EXPECT_EQ(status, 1) << out;
    std::tie(status, out) = runScript("dump " + dir.str() + "\n");
    EXPECT_EQ(status, 1) << out;

    // A directory, a device that never runs out of bytes and a path that does not exist. Reading
    // /dev/zero to its end would hang, so it has to be refused before that.
    for (const std::string& script : {dir.str(), std::string("/dev/zero"), dir.str() + "/none"}) {
        o.script = script;
        testing::internal::CaptureStderr();
        EXPECT_EQ(zv::runHost(o, "Empty"), 1) << script;
        EXPECT_NE(
            testing::internal::GetCapturedStderr().find("zorvik: cannot read script " + script),
            std::string::npos);
    }
    // Temporary files of the writer are recognised by a leading dot. Looking at the end covers the
    // failed writes as well as the ones that succeeded.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left";
    }
}

} // namespace
