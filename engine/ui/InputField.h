#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace zv {

class Label;
class Graphic;

// A one-line text input. A tap focuses it; typed text (SDL's text input events) is appended,
// backspace removes the last character, Enter or Escape or a tap elsewhere ends the edit and
// runs the end-of-edit actions with the text. The text shows in `textComponent`; the
// placeholder shows while the text is empty. Line breaks are never taken in.
class InputField : public Selectable, public PointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Label> textComponent;
    ObjectRef placeholder;
    // Longest text in characters; 0: no limit.
    int characterLimit = 0;

    const std::string& text() const { return m_text; }
    // Runs the value-change actions when the text changes.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    bool isFocused() const { return m_focused; }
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

    // The input that has the keyboard, or nullptr.
    static InputField* focused();

private:
    void refresh();

    std::string m_text;
    bool m_focused = false;
};

} // namespace zv
