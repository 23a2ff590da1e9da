/*
 * Places rectangles by writing anchors, pivot, position and size delta, and creates the usual
 * panel, label and button pieces. The placement helpers overwrite all five rect values, so the
 * last one called on an object wins. That is why a label, which fills its parent at first, can be
 * placed again afterwards.
 */
#include "scenes/SceneKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

#include <utility>

namespace zorvik::kit {

// With stretched anchors, sizeDelta is the difference from the parent's size, and the centre moves
// by half the difference of opposite margins. Margins of left 40 and top 150 give position (20,
// -75) and size delta (-40, -150).
void fill(zv::GameObject& object, float left, float right, float top, float bottom) {
    object.rect.anchorMin = {0, 0};
    object.rect.anchorMax = {1, 1};
    object.rect.pivot = {0.5f, 0.5f};
    object.rect.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    object.rect.sizeDelta = {-(left + right), -(top + bottom)};
}

// The pivot sits on the upper edge and y grows upwards, so the offset is negated. In a parent 1080
// wide, a side of 40 gives a width delta of -80, a band 1000 wide.
void bandFromTop(zv::GameObject& object, float top, float height, float side) {
    object.rect.anchorMin = {0, 1};
    object.rect.anchorMax = {1, 1};
    object.rect.pivot = {0.5f, 1};
    object.rect.anchoredPosition = {0, -top};
    object.rect.sizeDelta = {-2 * side, height};
}

// Here the pivot is on the lower edge, so a positive offset moves the band up and needs no
// negation.
void bandFromBottom(zv::GameObject& object, float bottom, float height, float side) {
    object.rect.anchorMin = {0, 0};
    object.rect.anchorMax = {1, 0};
    object.rect.pivot = {0.5f, 0};
    object.rect.anchoredPosition = {0, bottom};
    object.rect.sizeDelta = {-2 * side, height};
}

// Both anchors meet at one point, so sizeDelta is the size itself and does not follow the
// parent's.
void centred(zv::GameObject& object, float width, float height, float x, float y) {
    object.rect.anchorMin = {0.5f, 0.5f};
    object.rect.anchorMax = {0.5f, 0.5f};
    object.rect.pivot = {0.5f, 0.5f};
    object.rect.anchoredPosition = {x, y};
    object.rect.sizeDelta = {width, height};
}

zv::GameObject& panel(zv::GameObject& parent, std::string name, zv::Color color) {
    zv::GameObject& object = parent.createChild(std::move(name));
    object.addComponent<zv::Image>().color = color;
    return object;
}

zv::Label& label(zv::GameObject& parent, std::string name, std::string text, float size,
                 zv::Color color, zv::TextAnchor alignment, unsigned style) {
    zv::GameObject& object = parent.createChild(std::move(name));
    fill(object);
    auto& l = object.addComponent<zv::Label>();
    l.setText(std::move(text));
    l.setFontSize(size);
    l.color = color;
    l.alignment = alignment;
    l.fontStyle = style;
    // Keeps the text from catching presses meant for the control it lies on.
    l.raycastTarget = false;
    return l;
}

zv::Button& makeButton(zv::GameObject& object) {
    auto& button = object.addComponent<zv::Button>();
    button.colors.highlightedColor = zv::Color::rgba8(235, 235, 235);
    button.colors.pressedColor = zv::Color::rgba8(190, 190, 190);
    button.colors.selectedColor = zv::Color::white();
    return button;
}

zv::LayoutElement& layoutSize(zv::GameObject& object, float preferredWidth, float preferredHeight,
                              float flexibleWidth, float flexibleHeight) {
    auto& e = object.addComponent<zv::LayoutElement>();
    e.preferredWidth = preferredWidth;
    e.preferredHeight = preferredHeight;
    e.flexibleWidth = flexibleWidth;
    e.flexibleHeight = flexibleHeight;
    return e;
}

} // namespace zorvik::kit
