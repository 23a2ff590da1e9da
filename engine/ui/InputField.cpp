/*
 * Keeps the text, focus and selection of a one-line input and mirrors them into its label,
 * placeholder, caret and highlight objects. Typing and backspace build a new string and pass it to
 * setText, which, when the text differs, refreshes those objects and then runs the change actions.
 * One shared reference records which input has the keyboard, so activating an input first ends the
 * edit of the one before. Typed and deleted text is handled as UTF-8, by whole characters.
 */
#include "engine/ui/InputField.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace zv {

namespace {
// The caret is shown for this long, then hidden for as long.
constexpr float kBlinkSeconds = 0.5f;
} // namespace

namespace {

Ref<InputField>& focusedRef() {
    static Ref<InputField> f;
    return f;
}

} // namespace

InputField* InputField::focused() {
    InputField* f = focusedRef().get();
    return f != nullptr && f->m_focused && !f->isDestroyed() ? f : nullptr;
}

void InputField::setText(std::string text) {
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    refresh();
    onValueChanged.invoke(m_text);
}

void InputField::setTextWithoutNotify(std::string text) {
    m_text = std::move(text);
    refresh();
}

void InputField::refresh() {
    if (Label* t = textComponent.get()) {
        t->setText(m_text);
    }
    if (GameObject* p = placeholder.get()) {
        p->setActive(m_text.empty());
    }
    showCaret();
}

void InputField::showCaret() {
    const Label* t = textComponent.get();
    // Where the text ends, in the text label's rectangle (left aligned, one line).
    const float textWidth =
        t != nullptr ? std::min(t->preferredWidth(), rectSize(t->gameObject()).x) : 0.0f;
    if (GameObject* c = caret.get()) {
        c->setActive(m_focused && !m_allSelected && m_blink < kBlinkSeconds);
        c->rect.anchoredPosition.x = textWidth;
    }
    if (GameObject* s = selection.get()) {
        s->setActive(m_focused && m_allSelected && !m_text.empty());
        s->rect.sizeDelta.x = textWidth;
    }
}

void InputField::update() {
    if (!m_focused) {
        return;
    }
    Runtime* rt = Runtime::currentOrNull();
    // Unscaled time keeps the blink independent of the game's time scale; without a runtime a step
    // of 1/60 second is assumed.
    m_blink += rt != nullptr ? rt->time().unscaledDeltaTime() : 1.0f / 60.0f;
    if (m_blink >= 2 * kBlinkSeconds) {
        m_blink = 0.0f;
    }
    if (GameObject* c = caret.get()) {
        const bool on = !m_allSelected && m_blink < kBlinkSeconds;
        if (c->activeSelf() != on) {
            c->setActive(on);
        }
    }
}

void InputField::activate() {
    // A tap on an input that already has focus ends here, so it does not select the whole text
    // again.
    if (!isInteractable() || m_focused) {
        return;
    }
    // The other input's end-of-edit actions run here, before this one takes the focus.
    if (InputField* other = focused(); other != nullptr && other != this) {
        other->deactivate();
    }
    m_focused = true;
    m_allSelected = !m_text.empty();
    m_blink = 0.0f;
    focusedRef() = Ref<InputField>(this);
    showCaret();
}

void InputField::deactivate() {
    if (!m_focused) {
        return;
    }
    // The state is cleared before the actions run, so an action that calls deactivate again
    // returns at once and the end is not reported twice.
    m_focused = false;
    m_allSelected = false;
    if (focusedRef().get() == this) {
        focusedRef().reset();
    }
    showCaret();
    onEndEdit.invoke(m_text);
}

void InputField::appendText(const std::string& typed) {
    std::string clean;
    for (char c : typed) {
        if (c != '\n' && c != '\r') {
            clean.push_back(c);
        }
    }
    if (clean.empty()) {
        return;
    }
    // Typing over the selected text replaces it.
    std::string next = (m_allSelected ? std::string() : m_text) + clean;
    m_allSelected = false;
    if (characterLimit > 0) {
        // Cut whole characters beyond the limit.
        std::string cut;
        std::size_t count = 0;
        for (std::size_t i = 0; i < next.size();) {
            std::size_t len = 1;
            // The lead byte gives the character's length, and the count covers old and new text
            // together. With a limit of 3, "añ" plus "bc" keeps a, ñ and b: three characters in
            // four bytes.
            auto c = static_cast<unsigned char>(next[i]);
            if (c >= 0xF0) {
                len = 4;
            } else if (c >= 0xE0) {
                len = 3;
            } else if (c >= 0xC0) {
                len = 2;
            }
            if (count == static_cast<std::size_t>(characterLimit)) {
                break;
            }
            cut.append(next, i, len);
            i += len;
            ++count;
        }
        next = cut;
    }
    setText(std::move(next));
}

void InputField::backspace() {
    if (m_allSelected) {
        m_allSelected = false;
        setText(std::string());
        return;
    }
    if (m_text.empty()) {
        return;
    }
    std::string next = m_text;
    std::size_t i = next.size() - 1;
    // Continuation bytes have the form 10xxxxxx; stepping back over them finds the lead byte. For
    // "aé" (61 C3 A9) i goes from 2 to 1 and "a" remains.
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) {
        --i;
    }
    next.erase(i);
    setText(std::move(next));
}

void InputField::onPointerClick(PointerEvent&) {
    activate();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivate();
}

void InputField::onEnable() {
    Selectable::onEnable();
    refresh();
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Unlike deactivate, this drops the focus without running the end-of-edit actions and does not
    // touch the caret and highlight; onEnable brings them up to date through refresh.
    if (m_focused) {
        m_focused = false;
        if (focusedRef().get() == this) {
            focusedRef().reset();
        }
    }
}

} // namespace zv
