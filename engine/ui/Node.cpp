/*
 * Builds interface object trees out of option structs. Builders of new nodes, apart from text(),
 * start in child(), which creates the object, sets its rectangle and layout element through size()
 * and adds a background image when a colour is given. Containers then get a layout group and, if
 * asked, a fitter that follows their children. Composite controls such as sliders and input fields
 * call these same builders for their parts and hand references to the parts to the control
 * component at the end.
 */
#include "engine/ui/Node.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace zv::ui {

namespace {

void apply(RectTransform& rect, const Place& place) {
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
}

// Negative means unset, so 0 counts as a request: a node with a width of 0 still gets a layout
// element.
bool hasSize(float width, float height, float minWidth, float minHeight, float flexWidth,
             float flexHeight) {
    return width >= 0 || height >= 0 || minWidth >= 0 || minHeight >= 0 || flexWidth >= 0 ||
           flexHeight >= 0;
}

// What the node asks of its parent's layout group, and where it sits outside one.
void size(GameObject& object, float width, float height, float minWidth, float minHeight,
          float flexWidth, float flexHeight, const std::optional<Place>& place) {
    apply(object.rect, place.value_or(Place::fill()));
    // A place needs the element too, because ignoreLayout is what makes a parent's layout group
    // pass the node over. With neither a place nor a size, no element is added and the rectangle
    // just set is all the node has.
    if (place || hasSize(width, height, minWidth, minHeight, flexWidth, flexHeight)) {
        auto& element = object.addComponent<LayoutElement>();
        element.ignoreLayout = place.has_value();
        element.preferredWidth = width;
        element.preferredHeight = height;
        element.minWidth = minWidth;
        element.minHeight = minHeight;
        // A size given without a flexible share is exact: the node takes no extra room, also
        // when its own layout group would (a row that stretches its children).
        element.flexibleWidth = flexWidth < 0 && width >= 0 ? 0.0f : flexWidth;
        // For example, height 230 with flexHeight -1 gives 0, height 230 with flexHeight 1 keeps
        // 1, and height -1 with flexHeight -1 stays -1, which is unset.
        element.flexibleHeight = flexHeight < 0 && height >= 0 ? 0.0f : flexHeight;
    }
}

ContentSizeFitter::FitMode fitMode(Fit fit) {
    switch (fit) {
    case Fit::Min:
        return ContentSizeFitter::FitMode::MinSize;
    case Fit::Preferred:
        return ContentSizeFitter::FitMode::PreferredSize;
    case Fit::None:
        break;
    }
    return ContentSizeFitter::FitMode::Unconstrained;
}

// An object whose box asks for no fit gets no fitter at all. With one direction asked for, the
// other is left unconstrained and keeps the size its rectangle has.
void fit(GameObject& object, const Box& box) {
    if (box.fitHeight == Fit::None && box.fitWidth == Fit::None) {
        return;
    }
    auto& fitter = object.addComponent<ContentSizeFitter>();
    fitter.verticalFit = fitMode(box.fitHeight);
    fitter.horizontalFit = fitMode(box.fitWidth);
}

// Box names its options by main and cross axis, so they are swapped here by direction: a column
// stretches widths and spreads heights, a row does the reverse. With a default Box a column
// therefore expands its children across its width and leaves spare height unshared.
template <class Group>
Group& line(GameObject& object, const Box& box, bool vertical) {
    auto& group = object.addComponent<Group>();
    group.padding = box.padding;
    group.spacing = box.spacing;
    group.childAlignment = box.align;
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = vertical ? box.stretch : box.spread;
    group.childForceExpandHeight = vertical ? box.spread : box.stretch;
    group.reverseArrangement = box.reverse;
    fit(object, box);
    return group;
}

// The standard look of a pressed and hovered control: its own colour a little darker.
void tintOnPress(Selectable& control) {
    control.colors.highlightedColor = Color::rgba8(235, 235, 235);
    control.colors.pressedColor = Color::rgba8(190, 190, 190);
    control.colors.selectedColor = Color::white();
}

Label& addLabel(GameObject& object, std::string content, const TextLook& look) {
    auto& label = object.addComponent<Label>();
    label.setText(std::move(content));
    label.setFontSize(look.size);
    label.color = look.color;
    label.font = std::string(look.font);
    label.fontStyle = look.style;
    // The raycaster passes over this label, so a tap on a button's caption lands on the graphic of
    // the button behind it.
    label.raycastTarget = false;
    if (look.minSize > 0.0f) {
        label.autoSizing = true;
        label.fontSizeMin = look.minSize;
        label.fontSizeMax = look.size;
    }
    return label;
}

} // namespace

// With anchors on the parent's corners, the size is a difference from the parent's and the
// position moves the centre. A left margin of 40 alone gives position (20, 0) and size (-40, 0):
// the left edge moves in by 40 and the right edge stays.
Place Place::fill(RectOffset margins) {
    const auto l = static_cast<float>(margins.left);
    const auto r = static_cast<float>(margins.right);
    const auto t = static_cast<float>(margins.top);
    const auto b = static_cast<float>(margins.bottom);
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(l - r) * 0.5f, (b - t) * 0.5f}, {-(l + r), -(t + b)}};
}

// The pivot lies on the upper edge and y points up, so the gap is negative to move the band down.
// An inset of 20 makes the band 40 narrower than its parent, 20 on each side.
Place Place::top(float height, float inset, float gap) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {-2 * inset, height}};
}

Place Place::bottom(float height, float inset, float gap) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {-2 * inset, height}};
}

Place Place::left(float width) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {width, 0}};
}

Place Place::centre(Vec2 size, Vec2 offset) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

// Both anchors are the same point, so `size` is the rectangle's real size here and not a
// difference from the parent's.
Place Place::at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    return {anchor, anchor, pivot, position, size};
}

Node Node::child(std::string name, const Box& box) const {
    GameObject& object = m_object->createChild(std::move(name));
    size(object, box.width, box.height, box.minWidth, box.minHeight, box.flexWidth, box.flexHeight,
         box.place);
    if (box.color) {
        object.addComponent<Image>().color = *box.color;
    }
    return Node(object);
}

// A box without any size leaves the rectangle as it is. Otherwise size() sets the rectangle again,
// to the box's place or to filling the parent, so changes made to it by hand must come after this
// call.
Node& Node::sized(const Box& box) {
    if (hasSize(box.width, box.height, box.minWidth, box.minHeight, box.flexWidth,
                box.flexHeight)) {
        size(*m_object, box.width, box.height, box.minWidth, box.minHeight, box.flexWidth,
             box.flexHeight, box.place);
    }
    return *this;
}

Node& Node::asColumn(const Box& box) {
    line<VerticalLayoutGroup>(*m_object, box, true);
    return sized(box);
}

Node& Node::asRow(const Box& box) {
    line<HorizontalLayoutGroup>(*m_object, box, false);
    return sized(box);
}

Node Node::column(std::string name, const Box& box) const {
    Node node = child(std::move(name), box);
    line<VerticalLayoutGroup>(node, box, true);
    return node;
}

Node Node::row(std::string name, const Box& box) const {
    Node node = child(std::move(name), box);
    line<HorizontalLayoutGroup>(node, box, false);
    return node;
}

Node Node::grid(std::string name, const Box& box) const {
    Node node = child(std::move(name), box);
    auto& grid = node.add<GridLayoutGroup>();
    grid.padding = box.padding;
    grid.spacing = {box.spacing, box.spacing};
    grid.childAlignment = box.align;
    grid.cellSize = box.cell;
    // With 0 columns the group keeps its own default constraint.
    if (box.columns > 0) {
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = box.columns;
    }
    fit(node, box);
    return node;
}

Node Node::panel(std::string name, const Box& box) const {
    Node node = child(std::move(name), box);
    fit(node, box);
    return node;
}

// Unlike panel(), this adds no fitter, so the fit options of `box` have no effect.
Node Node::spacer(std::string name, const Box& box) const {
    return child(std::move(name), box);
}

Node Node::scroll(std::string name, const Box& box, const Box& content) const {
    Node view = child(std::move(name), box);
    // With a colour given, child() has already added the image.
    if (!box.color) {
        // The view catches drags and wheel steps on the gaps between its rows too.
        view.add<Image>().color = Color::clear();
    }
    // Works on a copy because the fit and the place of the content are fixed by the way it
    // scrolls; the caller's values for these two are replaced.
    Box column = content;
    column.fitHeight = Fit::Preferred;
    // The height of 0 is only a start: the fitter sets it from the children. The pivot on the
    // upper edge makes the list grow downwards while its top stays put.
    column.place = Place::top(0);
    Node list = view.column("Content", column);
    auto& scroll = view.add<ScrollRect>();
    scroll.content = ObjectRef(list);
    scroll.horizontal = false;
    return list;
}

Node Node::scrollBothWays(std::string name, const Box& box, const Box& content) const {
    Node view = child(std::move(name), box);
    if (!box.color) {
        view.add<Image>().color = Color::clear();
    }
    Box line = content;
    line.fitWidth = Fit::Preferred;
    line.fitHeight = Fit::Preferred;
    // Anchor and pivot are both the upper-left corner, so the row grows to the right and downwards
    // from there as the fitter sets its two sizes.
    line.place = Place::at({0, 1}, {0, 0}, {0, 0}, {0, 1});
    Node list = view.row("Content", line);
    auto& scroll = view.add<ScrollRect>();
    scroll.content = ObjectRef(list);
    return list;
}

Node Node::scrollSideways(std::string name, const Box& box, const Box& content) const {
    Node view = child(std::move(name), box);
    if (!box.color) {
        view.add<Image>().color = Color::clear();
    }
    Box line = content;
    line.fitWidth = Fit::Preferred;
    // Full height of the view, starting 0 wide; the fitter widens the row to the right from its
    // left edge.
    line.place = Place::left(0);
    Node list = view.row("Content", line);
    auto& scroll = view.add<ScrollRect>();
    scroll.content = ObjectRef(list);
    scroll.vertical = false;
    return list;
}

Label& Node::text(std::string name, std::string content, const TextLook& look,
                  const Text& options) const {
    GameObject& object = m_object->createChild(std::move(name));
    size(object, options.width, options.height, -1, -1, options.flexWidth, options.flexHeight,
         options.place);
    Label& label = addLabel(object, std::move(content), look);
    label.alignment = options.align;
    label.wordWrapping = options.wrap;
    return label;
}

Image& Node::image(std::string name, const Box& box) const {
    Box plain = box;
    // Cleared so that child() adds no background image: the colour goes to the one Image returned
    // here, which is white when none is given.
    plain.color.reset();
    Node node = child(std::move(name), plain);
    Image& image = node.add<Image>();
    image.color = box.color.value_or(Color::white());
    return image;
}

Node Node::button(std::string name, const Box& box) const {
    Box withBackground = box;
    // A button needs a graphic to be hit; without a colour it is an invisible one.
    withBackground.color = box.color.value_or(Color::clear());
    Node node = child(std::move(name), withBackground);
    tintOnPress(node.add<Button>());
    fit(node, box);
    return node;
}

Slider& Node::slider(std::string name, const SliderLook& look, const Box& box) const {
    Node node = child(std::move(name), box);
    // The track is a thin bar across the middle; the handle rides on it.
    const float bar = look.handleSize / 3.0f;
    Node track = node.panel(
        "Track", {.color = look.track, .place = Place::at({0.5f, 0.5f}, {0, 0}, {0, bar})});
    // The track was created around a point and is now spread over the control's width, less one
    // handle. With a handle of 60 the bar is 20 high and ends 30 short of each side, so a handle
    // centred on either end of the track just reaches the control's edge.
    track.object().rect.anchorMin = {0, 0.5f};
    track.object().rect.anchorMax = {1, 0.5f};
    track.object().rect.sizeDelta = {-look.handleSize, bar};
    Node fill = track.panel("Fill", {.color = look.fill, .place = Place::left(0)});
    Node handleArea = track.panel("Handle Slide Area", {});
    Node handle = handleArea.panel(
        "Handle", {.color = look.handle,
                   .place = Place::at({0, 0.5f}, {0, 0}, {look.handleSize, look.handleSize})});
    // Taps anywhere on the control move the handle.
    node.add<Image>().color = Color::clear();
    auto& slider = node.add<Slider>();
    slider.fillRect = ObjectRef(fill);
    slider.handleRect = ObjectRef(handle);
    slider.setMinValue(look.min);
    slider.setMaxValue(look.max);
    slider.setWholeNumbers(look.wholeNumbers);
    return slider;
}

Dropdown& Node::dropdown(std::string name, const TextLook& look, const Box& box) const {
    Box withBackground = box;
    withBackground.color = box.color.value_or(Color::clear());
    Node node = child(std::move(name), withBackground);
    // The node has no layout group, so the box's padding serves as the caption's margins instead.
    Label& caption =
        node.text("Label", "", look, {.wrap = false, .place = Place::fill(box.padding)});
    auto& dropdown = node.add<Dropdown>();
    tintOnPress(dropdown);
    dropdown.captionText = Ref<Label>(caption);
    return dropdown;
}

InputField& Node::input(std::string name, const TextLook& look, std::string placeholder,
                        const Box& box) const {
    Box withBackground = box;
    withBackground.color = box.color.value_or(Color::clear());
    Node node = child(std::move(name), withBackground);
    TextLook hintLook = look;
    hintLook.color = Color(look.color.r, look.color.g, look.color.b, look.color.a * 0.6f);
    Label& hint = node.text("Placeholder", std::move(placeholder), hintLook,
                            {.wrap = false, .place = Place::fill(box.padding)});
    // The selection lies under the text, the caret after it; both measure from the text's left.
    Node area = node.panel("TextArea", {.place = Place::fill(box.padding)});
    const float lineHeight = look.size * 1.2f;
    Image& selection = area.image(
        "Selection", {.color = Color(look.color.r, look.color.g, look.color.b, 0.3f),
                      .place = Place::at({0, 0.5f}, {0, 0}, {0, lineHeight}, {0, 0.5f})});
    // Without a place the text fills the area, so its left edge is also the one the selection and
    // caret are anchored to.
    Label& text = area.text("Text", "", look, {.wrap = false});
    Image& caret =
        area.image("Caret", {.color = look.color,
                             .place = Place::at({0, 0.5f}, {0, 0}, {3, lineHeight}, {0, 0.5f})});
    // Both are drawn above the field's background and would otherwise take the pointer hit from
    // it.
    selection.raycastTarget = false;
    caret.raycastTarget = false;
    auto& field = node.add<InputField>();
    field.textComponent = Ref<Label>(text);
    field.placeholder = ObjectRef(&hint.gameObject());
    field.selection = ObjectRef(&selection.gameObject());
    field.caret = ObjectRef(&caret.gameObject());
    // Both start hidden; the field already holds the references to them.
    selection.gameObject().setActive(false);
    caret.gameObject().setActive(false);
    return field;
}

} // namespace zv::ui
