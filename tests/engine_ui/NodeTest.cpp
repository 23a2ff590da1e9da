// The layout builder: what its options mean once laid out, and binders that die with their
// owner.

#include "engine/ui/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Binders.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine_ui/UiTestHost.h"

#include <gtest/gtest.h>

namespace zv::test {
namespace {

// Stands in as the owner of a tap binding. It counts the calls and keeps the last argument, so a
// test can tell both that the bound method ran and that the value given at binding time reached
// it.
struct Counter : Component {
    int taps = 0;
    std::string last;
    void tap(const std::string& what) {
        ++taps;
        last = what;
    }
};

// The expected numbers rest on a canvas of 1080 x 1920 units. The column's side padding leaves
// 1080 - 40 - 40 = 1000 for the band. Its two panels ask for no width of their own and split what
// the spacing leaves, (1000 - 30) / 2 = 485 each, so B starts 485 + 30 = 515 after A.
TEST(Node, ColumnsStackTheirChildrenAndExactSizesTakeNoExtraRoom) {
    UiTestHost h;
    ui::Node canvas(*h.canvas);
    ui::Node screen = canvas.column("Screen", {.padding = {40, 40, 20, 20}, .spacing = 10});
    ui::Node band = screen.row("Band", {.spacing = 30, .spread = true, .height = 280});
    ui::Node a = band.panel("A", {.width = 0, .flexWidth = 1});
    ui::Node b = band.panel("B", {.width = 0, .flexWidth = 1});
    ui::Node rest = screen.panel("Rest", {.flexHeight = 1});
    // A child of the canvas and not of the column, so it takes no room from the band or the rest
    // and sits 50 above the canvas centre at 960.
    ui::Node overlay = canvas.panel("Overlay", {.place = ui::Place::centre({200, 100}, {0, 50})});
    LayoutRebuilder::forceRebuildLayoutImmediate(*h.canvas);

    const Rect bandRect = rectOnCanvas(band);
    EXPECT_FLOAT_EQ(bandRect.height, 280) << "a row that stretches its children stays 280 tall";
    EXPECT_FLOAT_EQ(bandRect.width, 1000);
    EXPECT_FLOAT_EQ(rectOnCanvas(a).width, 485);
    EXPECT_FLOAT_EQ(rectOnCanvas(b).x - rectOnCanvas(a).x, 515);
    // The flexible panel takes what is left: 1920 less the padding, the band and the spacing.
    EXPECT_FLOAT_EQ(rectOnCanvas(rest).height, 1920 - 40 - 280 - 10);
    const Rect o = rectOnCanvas(overlay);
    EXPECT_FLOAT_EQ(o.width, 200);
    EXPECT_FLOAT_EQ(o.center().y, 960 + 50);
}

TEST(Node, TapBindersCallTheirOwnerAndDropThemselvesWhenItIsGone) {
    UiTestHost h;
    ui::Node canvas(*h.canvas);
    ui::Node button =
        canvas.button("Go", {.color = Color::white(), .place = ui::Place::centre({300, 200})});
    GameObject& ownerObject = canvas.panel("Owner").object();
    auto& owner = ownerObject.addComponent<Counter>();
    ui::onTap(button, owner, &Counter::tap, std::string("go"));
    ASSERT_TRUE(h.run("tap-path Canvas/Go").ok);
    EXPECT_EQ(owner.taps, 1);
    EXPECT_EQ(owner.last, "go");

    // The listener count is read only after the second tap, so the test accepts a binder that
    // leaves with its owner as well as one that drops out at the first tap afterwards.
    destroy(&ownerObject);
    h.run("frames 1");
    EXPECT_TRUE(h.run("tap-path Canvas/Go").ok) << "a tap after the owner is gone does nothing";
    EXPECT_EQ(button.get<Button>().onClick.listenerCount(), 0u);
}

TEST(Node, LookBindingsFollowTheirFlag) {
    UiTestHost h;
    ui::Node canvas(*h.canvas);
    Image& background = canvas.image("Card", {.color = Color::black()});
    ui::Node marker = canvas.panel("Marker");
    auto& flags = canvas.add<AnimationFlags>();
    // The first colour goes with true and the second with false. Both bindings hang on the same
    // flag, so one setBool call drives the tint and the marker together.
    flags.bind("Open", ui::tint(background, Color::white(), Color::black()));
    flags.bind("Open", ui::shown(marker));
    flags.setBool("Open", true);
    EXPECT_EQ(background.color, Color::white());
    EXPECT_TRUE(marker.object().activeSelf());
    flags.setBool("Open", false);
    EXPECT_EQ(background.color, Color::black());
    EXPECT_FALSE(marker.object().activeSelf());
    destroy(&background.gameObject());
    flags.setBool("Open", true); // the binding finds its graphic gone and does nothing
}

} // namespace
} // namespace zv::test

namespace zv::test {
namespace {

TEST(Node, TextInputsSelectTheirTextOnFocusShowACaretAndKeepTheirLimit) {
    UiTestHost h;
    ui::Node canvas(*h.canvas);
    InputField& field =
        canvas.input("Name", {36, Color::black()}, "Name it",
                     {.color = Color::white(), .place = ui::Place::centre({800, 130})});
    field.characterLimit = 10;
    field.setText("Old name");
    // The later checks need the focus this tap gives, so a failed tap ends the test here.
    ASSERT_TRUE(h.run("tap-path Canvas/Name").ok);
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(field.allSelected());
    EXPECT_TRUE(field.selection->activeSelf());
    EXPECT_FALSE(field.caret->activeSelf()) << "no caret while the text is selected";

    // Typing replaces the selected text; the caret follows the text.
    Input::text("N");
    h.run("frames 1");
    EXPECT_EQ(field.text(), "N");
    EXPECT_FALSE(field.allSelected());
    EXPECT_TRUE(field.caret->activeSelf());
    // After the N there is room for nine more characters, "ew name t"; the rest of the input is
    // cut off, not the whole of it refused.
    Input::text("ew name that is far too long");
    h.run("frames 1");
    EXPECT_EQ(field.text(), "New name t") << "ten characters at most";

    // Backspace over a selection clears it.
    Input::key(TextInput::Kind::Submit);
    h.run("frames 1");
    EXPECT_FALSE(field.isFocused());
    // Focusing again selects the whole text, which is why a single Backspace empties the field
    // instead of removing one character.
    ASSERT_TRUE(h.run("tap-path Canvas/Name").ok);
    Input::key(TextInput::Kind::Backspace);
    h.run("frames 1");
    EXPECT_EQ(field.text(), "");
}

} // namespace
} // namespace zv::test
