#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

// A short message over the foot of the screen: a confirmation that goes away by itself after
// `seconds` ("Loadout saved"), optionally with one action beside it (an undo), or a failure the
// player must read, which stays until its CLOSE is tapped. One message at a time: a new one
// replaces the one on show, except that a confirmation never covers a failure. The component sits
// on an object that stays active; `panel` is what shows and hides. The panel lets taps through to
// the screen below, except on its button.
class Toast : public zv::Component {
public:
    // How long a confirmation stays, in seconds of frame time.
    float seconds = 3.0f;
    zv::ObjectRef panel;
    zv::Ref<zv::Label> message;
    zv::Ref<zv::Button> actionButton;
    zv::Ref<zv::Label> actionLabel;

    static constexpr const char* kClose = "CLOSE";

    // A confirmation: goes away by itself.
    void Show(const std::string& text);
    // A confirmation with an action (its label, what a tap does); the action ends the message.
    void Show(const std::string& text, const std::string& action, std::function<void()> onAction);
    // The same with `owner.method()` as the action, called only while `owner` lives.
    template <class Owner>
    void Show(const std::string& text, const std::string& action, Owner& owner,
              void (Owner::*method)()) {
        zv::Ref<Owner> ref(&owner);
        Show(text, action, [ref, method] {
            if (Owner* o = ref.get()) {
                (o->*method)();
            }
        });
    }
    // A failure the player must know about: stays until CLOSE.
    void ShowUntilClosed(const std::string& text);
    void Hide();

    bool IsShown() const;
    // The message on show, or nothing.
    std::string Text() const;
    // Seconds left before it goes away; negative: it stays until closed.
    float SecondsLeft() const { return m_left; }

    void update() override;

private:
    void open(const std::string& text, const std::string& action, std::function<void()> onAction,
              float seconds);
    void tapped();

    float m_left = 0.0f;
    std::function<void()> m_action;
    bool m_wired = false;
};

} // namespace zorvik
