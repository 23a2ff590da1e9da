#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zv {
class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class ScrollRect;
class Slider;
} // namespace zv

// The layout builder: a screen's object tree written as a description of the screen.
//
//   ui::Node home(canvas.createChild("Home"));
//   ui::Node header = home.panel("Header", {.color = palette::surface, .height = 230});
//   header.text("Title", "ZORVIK", type::brand, {.place = ui::Place::fill({.left = 40})});
//   ui::Node games = home.row("GameButtons", {.spacing = space::l, .height = 280});
//   ui::onTap(games.button("MWButton", {.color = palette::surfaceRaised}), menu,
//             &MainMenu::SetCODGame, std::string("MW"));
//
// Rows, columns and grids arrange their children with the engine's layout groups; each child
// says how big it wants to be (`.width`, `.height`, `.flexWidth`, ...). A node that no layout
// group arranges fills its parent unless it is given a `.place`. Every number is a named option;
// the values come from the app's styles.
namespace zv::ui {

// Where a node sits in a parent that no layout group arranges (canvas units).
struct Place {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{0.0f, 0.0f};

    // The parent's rectangle less `margins`.
    static Place fill(RectOffset margins = {});
    // A band across the parent along its upper (lower) edge, `inset` in from both sides and
    // `gap` away from the edge.
    static Place top(float height, float inset = 0.0f, float gap = 0.0f);
    static Place bottom(float height, float inset = 0.0f, float gap = 0.0f);
    // A strip down the parent's left edge.
    static Place left(float width);
    // A rectangle of `size` on the parent's centre, moved by `offset`.
    static Place centre(Vec2 size, Vec2 offset = {});
    // A rectangle of `size` whose pivot sits `position` away from the anchor point `anchor`.
    static Place at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
};

// A named look of text: one entry of an app's type scale.
struct TextLook {
    float size = 36.0f;
    Color color = Color::white();
    std::string_view font = "Roboto-Regular";
    // FontStyle flags.
    unsigned style = 0;
    // Automatic sizing between `minSize` and `size` when above 0.
    float minSize = 0.0f;
};

// How a scroll content or a grid sizes itself to what it holds.
enum class Fit { None, Min, Preferred };

// Options of containers and controls. Designated initializers must follow this order.
struct Box {
    // A background of this colour (an Image on the node).
    std::optional<Color> color{};
    RectOffset padding{};
    // Between the children of a row or column, and between the cells of a grid.
    float spacing = 0.0f;
    // Where the children sit inside a row, column or grid.
    TextAnchor align = TextAnchor::UpperLeft;
    // Row and column: children take the whole cross size (a column's children its width).
    bool stretch = true;
    // Row and column: children share the leftover main size evenly.
    bool spread = false;
    // Row and column: the last child first (right to left, bottom to top).
    bool reverse = false;
    // Grid: cell size, and a fixed number of columns (0: as many as fit the width).
    Vec2 cell{100.0f, 100.0f};
    int columns = 0;
    // The node's height (width) follows its children.
    Fit fitHeight = Fit::None;
    Fit fitWidth = Fit::None;
    // What the node asks of the layout group it is in; -1 leaves a size to its content.
    float width = -1.0f;
    float height = -1.0f;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float flexWidth = -1.0f;
    float flexHeight = -1.0f;
    // Placement outside layout groups (see Place); the layout group of the parent skips it.
    std::optional<Place> place{};
};

// Options of a text node.
struct Text {
    TextAnchor align = TextAnchor::MiddleLeft;
    bool wrap = true;
    float width = -1.0f;
    float height = -1.0f;
    float flexWidth = -1.0f;
    float flexHeight = -1.0f;
    std::optional<Place> place{};
};

// The colours of a slider's track, filled part and handle, and its range.
struct SliderLook {
    Color track;
    Color fill;
    Color handle;
    float handleSize = 60.0f;
    float min = 0.0f;
    float max = 1.0f;
    bool wholeNumbers = false;
};

// A value handle on a scene object: builds named children below it.
class Node {
public:
    Node(GameObject& object) : m_object(&object) {}

    GameObject& object() const { return *m_object; }
    operator GameObject&() const { return *m_object; }
    Node parent() const {
        assert(m_object->parent() != nullptr);
        return Node(*m_object->parent());
    }
    // The component C of the node (a programming error when it has none).
    template <class C>
    C& get() const {
        C* c = m_object->getComponent<C>();
        assert(c != nullptr && "the node has no such component");
        return *c;
    }
    template <class C, class... Args>
    C& add(Args&&... args) const {
        return m_object->addComponent<C>(std::forward<Args>(args)...);
    }
    Node& named(std::string name) {
        m_object->setName(std::move(name));
        return *this;
    }
    Node& show(bool visible) {
        m_object->setActive(visible);
        return *this;
    }

    // What this node itself asks of the layout group it is in (a template's root): the sizes of
    // `box`.
    Node& sized(const Box& box);
    // Makes this node itself a column or a row (a template's root), sized by `box` too.
    Node& asColumn(const Box& box);
    Node& asRow(const Box& box);

    // Children arranged top to bottom, left to right, or in cells.
    Node column(std::string name, const Box& box = {}) const;
    Node row(std::string name, const Box& box = {}) const;
    Node grid(std::string name, const Box& box = {}) const;
    // A container of its own: children fill it unless placed.
    Node panel(std::string name, const Box& box = {}) const;
    // Empty room in a row or column.
    Node spacer(std::string name, const Box& box = {}) const;
    // A vertical scroll view (`box` sizes the view) whose content is a column with `content`'s
    // padding and spacing; returns the content. The ScrollRect is on the content's parent.
    Node scroll(std::string name, const Box& box = {}, const Box& content = {}) const;
    // A view that scrolls both ways over a row (a table's columns); returns the row.
    Node scrollBothWays(std::string name, const Box& box = {}, const Box& content = {}) const;
    // The same, scrolling sideways, with a row as content.
    Node scrollSideways(std::string name, const Box& box = {}, const Box& content = {}) const;

    Label& text(std::string name, std::string content, const TextLook& look,
                const Text& options = {}) const;
    Image& image(std::string name, const Box& box = {}) const;
    // A tappable panel; its children (label, icon) are built on the returned node.
    Node button(std::string name, const Box& box = {}) const;
    Slider& slider(std::string name, const SliderLook& look, const Box& box = {}) const;
    // A drop-down whose caption uses `look`.
    Dropdown& dropdown(std::string name, const TextLook& look, const Box& box = {}) const;
    // A one-line text input showing `placeholder` while empty.
    InputField& input(std::string name, const TextLook& look, std::string placeholder,
                      const Box& box = {}) const;

private:
    Node child(std::string name, const Box& box) const;

    GameObject* m_object;
};

// A typed template: builds an object named `name` with component C below the parent it is
// instantiated into and hands both to `build` to lay out and wire.
//
//   menu.quickAccessRowTemplate = ui::templateOf<QuickAccessRow>(
//       "QuickAccessRow", [](ui::Node row, QuickAccessRow& view) { ... });
template <class C, class F>
Template templateOf(std::string name, F build) {
    return Template(
        [name = std::move(name), build = std::move(build)](GameObject& parent) -> GameObject& {
            GameObject& object = parent.createChild(name);
            C& component = object.addComponent<C>();
            build(Node(object), component);
            return object;
        });
}

} // namespace zv::ui
