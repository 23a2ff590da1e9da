/*
 * Drives one message panel from a single number, `m_left`: a positive value counts down to hiding,
 * a negative one keeps the panel up until its button is tapped. Both Show overloads and
 * ShowUntilClosed go through open, which fills the panel and stores the action. From there update
 * runs the time out or tapped ends the message early, and both finish in Hide.
 */
#include "widgets/Toast.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <utility>

namespace zorvik {

void Toast::Show(const std::string& text) {
    open(text, "", nullptr, seconds);
}

void Toast::Show(const std::string& text, const std::string& action,
                 std::function<void()> onAction) {
    open(text, action, std::move(onAction), seconds);
}

void Toast::ShowUntilClosed(const std::string& text) {
    open(text, kClose, nullptr, -1.0f);
}

void Toast::open(const std::string& text, const std::string& action, std::function<void()> onAction,
                 float shownFor) {
    // A failure on show stays until it is closed: a confirmation does not cover it.
    if (shownFor >= 0.0f && IsShown() && m_left < 0.0f) {
        // The refused confirmation is dropped, not queued, together with its action.
        return;
    }
    if (message) {
        message->setText(text);
    }
    if (zv::Button* button = actionButton.get()) {
        // Wired once: tapped runs whatever action is stored at that moment, so later messages need
        // no new listener.
        if (!m_wired) {
            zv::ui::onTap(*button, *this, &Toast::tapped);
            m_wired = true;
        }
        button->gameObject().setActive(!action.empty());
    }
    if (actionLabel) {
        actionLabel->setText(action);
    }
    m_action = std::move(onAction);
    m_left = shownFor;
    if (zv::GameObject* p = panel.get()) {
        p->setActive(true);
    }
}

void Toast::tapped() {
    // The action may show another message: take it before hiding this one.
    std::function<void()> action = std::move(m_action);
    // Hiding after the action would close a message that the action had just opened.
    Hide();
    if (action) {
        action();
    }
}

void Toast::Hide() {
    m_action = nullptr;
    m_left = 0.0f;
    if (zv::GameObject* p = panel.get()) {
        p->setActive(false);
    }
}

bool Toast::IsShown() const {
    const zv::GameObject* p = panel.get();
    return p != nullptr && p->activeSelf();
}

std::string Toast::Text() const {
    return IsShown() && message ? message->text() : std::string();
}

void Toast::update() {
    if (!IsShown() || m_left < 0.0f) {
        return;
    }
    zv::Runtime* rt = zv::Runtime::currentOrNull();
    // Without a runtime each update counts as 1/60 s, so 3 seconds take about 180 updates.
    m_left -= rt != nullptr ? static_cast<float>(rt->time().unscaledDeltaTime()) : 1.0f / 60.0f;
    if (m_left <= 0.0f) {
        Hide();
    }
}

} // namespace zorvik
