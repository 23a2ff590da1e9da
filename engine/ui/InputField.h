#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace zv {

class Label;
class Graphic;

// A one-line text input. A tap focuses it with its whole text selected, so that typing replaces
// it (backspace clears it); after that typed text (SDL's text input events) is appended and
// backspace removes the last character. Enter or Escape or a tap elsewhere ends the edit and
// runs the end-of-edit actions with the text. The text shows in `textComponent`; the
// placeholder shows while the text is empty; while focused a blinking `caret` stands after the
// text, or `selection` lies under the selected text. Line breaks are never taken in.
class InputField : public Selectable, public PointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Label> textComponent;
    ObjectRef placeholder;
    // Shown while focused: the caret after the text, the highlight under selected text.
    ObjectRef caret;
    ObjectRef selection;
    // Longest text in characters; 0: no limit.
    int characterLimit = 0;

    const std::string& text() const { return m_text; }
    // Runs the value-change actions when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    bool isFocused() const { return m_focused; }
    // The whole text is selected (the state right after a tap).
    bool allSelected() const { return m_focused && m_allSelected; }
    void activate();
    // Ends the edit (running the end-of-edit actions) when focused.
    void deactivate();

    // Called by the event system for the focused input.
    void appendText(const std::string& typed);
    void backspace();

    void onPointerClick(PointerEvent& event) override;
    void onDeselect() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The input that has the keyboard, or nullptr.
    static InputField* focused();

private:
    void refresh();
    void showCaret();

    std::string m_text;
    bool m_focused = false;
    bool m_allSelected = false;
    float m_blink = 0.0f;
};

} // namespace zv
