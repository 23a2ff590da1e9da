/*
 * Keeps a selected index and its caption in step, and builds the option list on demand. Every
 * index change by value passes through set(), which clamps, stores, refreshes the caption and only
 * then notifies. show() creates a blocker and a list under the root canvas, not under the
 * dropdown, and hide() must destroy both. Their buttons reach back through a Ref that is tested
 * before use, as they can outlive the dropdown.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zv {

void Dropdown::setValue(int index) {
    set(index, true);
}

void Dropdown::setValueWithoutNotify(int index) {
    set(index, false);
}

void Dropdown::set(int index, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    // The upper bound is kept at 0 or more so that std::clamp gets a valid range when there are no
    // options. With three options an index of 7 becomes 2.
    int next = std::clamp(index, 0, std::max(0, last));
    if (next == m_value) {
        // The index is the same, but the text behind it may have been replaced, so the caption is
        // still refreshed.
        refreshShownValue();
        return;
    }
    m_value = next;
    refreshShownValue();
    if (notify) {
        onValueChanged.invoke(m_value);
    }
}

void Dropdown::clearOptions() {
    options.clear();
    // The index goes back to 0 without running onValueChanged.
    m_value = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Label* caption = captionText.get()) {
        // With no options the index is still 0, so the range test is what leads to an empty
        // caption instead of a read past the end.
        bool has = m_value >= 0 && m_value < static_cast<int>(options.size());
        caption->setText(has ? options[static_cast<std::size_t>(m_value)] : std::string());
    }
}

void Dropdown::onEnable() {
    Selectable::onEnable();
    refreshShownValue();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list hangs under the canvas, so disabling the dropdown would not hide it by itself.
    hide();
}

void Dropdown::onDestroy() {
    hide();
}

void Dropdown::onPointerClick(PointerEvent&) {
    if (!isInteractable()) {
        return;
    }
    if (isExpanded()) {
        hide();
    } else {
        show();
    }
}

void Dropdown::show() {
    if (isExpanded()) {
        return;
    }
    Canvas* canvas = Canvas::rootCanvas(gameObject());
    if (canvas == nullptr) {
        return;
    }
    GameObject& root = canvas->gameObject();
    Vec2 canvasSize = canvas->size();

    // A transparent blocker over the whole canvas closes the list when tapped.
    GameObject& blocker = root.createChild("Blocker");
    blocker.rect.anchorMin = {0, 0};
    blocker.rect.anchorMax = {1, 1};
    blocker.rect.sizeDelta = {0, 0};
    auto& blockerImage = blocker.addComponent<Image>();
    blockerImage.color = Color::clear();
    Ref<Dropdown> self(this);
    blocker.addComponent<Button>().onClick.addListener([self] {
        if (self) {
            self->hide();
        }
    });
    m_blocker = ObjectRef(blocker);

    Rect own = rectOnCanvas(gameObject());
    float itemHeight = std::max(own.height, 40.0f);
    float listHeight = itemHeight * static_cast<float>(options.size());
    // Created after the blocker so that it follows it in the tree and its items can be tapped.
    GameObject& list = root.createChild("Dropdown List");
    list.rect.anchorMin = {0, 0};
    list.rect.anchorMax = {0, 0};
    list.rect.pivot = {0, 1};
    // The list's pivot is its top left corner, so by default it hangs from the control's lower
    // edge. If it would pass the canvas bottom it opens upwards: with own.y = 100, a height of 40
    // and five options, 100 - 200 is negative, so top is 340 and the list covers 140 to 340. The
    // canvas height caps top.
    float top = own.y;
    if (top - listHeight < 0.0f) {
        top = std::min(canvasSize.y, own.y + own.height + listHeight);
    }
    list.rect.anchoredPosition = {own.x, top};
    list.rect.sizeDelta = {own.width, listHeight};
    list.addComponent<Image>().color = Color::rgba8(255, 255, 255);
    Label* caption = captionText.get();
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = list.createChild("Item " + std::to_string(i) + ": " + options[i]);
        item.rect.anchorMin = {0, 1};
        item.rect.anchorMax = {1, 1};
        item.rect.pivot = {0.5f, 1};
        item.rect.sizeDelta = {0, itemHeight};
        // Items are anchored to the list's top edge and y grows upwards, hence the negative
        // offset: at a height of 40, item 2 sits at -80.
        item.rect.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        auto& bg = item.addComponent<Image>();
        bg.color = static_cast<int>(i) == m_value ? Color::rgba8(220, 220, 220)
                                                  : Color::rgba8(255, 255, 255);
        auto& button = item.addComponent<Button>();
        int index = static_cast<int>(i);
        button.onClick.addListener([self, index] {
            if (self) {
                // Closing first means that listeners of onValueChanged already see isExpanded() as
                // false, and may open the list again.
                self->hide();
                self->setValue(index);
            }
        });
        GameObject& text = item.createChild("Item Label");
        text.rect.anchorMin = {0, 0};
        text.rect.anchorMax = {1, 1};
        text.rect.sizeDelta = {-20, 0};
        auto& label = text.addComponent<Label>();
        label.setText(options[i]);
        label.alignment = TextAnchor::MiddleLeft;
        label.color = Color::black();
        if (caption != nullptr) {
            label.font = caption->font;
            label.setFontSize(caption->fontSize());
        }
    }
    m_list = ObjectRef(list);
}

// Can be called when nothing is open. The references are reset at once, so isExpanded() turns
// false within this call.
void Dropdown::hide() {
    if (GameObject* list = m_list.get()) {
        zv::destroy(list);
    }
    if (GameObject* blocker = m_blocker.get()) {
        zv::destroy(blocker);
    }
    m_list.reset();
    m_blocker.reset();
}

} // namespace zv
