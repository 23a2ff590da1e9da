/*
 * Fades a graphic's tint over time: crossFadeColor() sets the end points and update() advances
 * them until the duration returns to 0, which means no fade is running.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/Runtime.h"

namespace zv {

void Graphic::crossFadeColor(const Color& target, float seconds) {
    // Asking again for the current target lets a running fade continue instead of restarting it;
    // zero seconds finishes it at once.
    if (target == m_tintTo && (m_fadeDuration == 0.0f || m_fadeElapsed < m_fadeDuration)) {
        if (seconds <= 0.0f) {
            m_tint = target;
            m_fadeDuration = 0.0f;
        }
        return;
    }
    // Starting from the present tint avoids a jump when a fade is interrupted.
    m_tintFrom = m_tint;
    m_tintTo = target;
    if (seconds <= 0.0f) {
        m_tint = target;
        m_fadeDuration = 0.0f;
        return;
    }
    m_fadeDuration = seconds;
    m_fadeElapsed = 0.0f;
}

void Graphic::update() {
    if (m_fadeDuration <= 0.0f) {
        return;
    }
    Runtime* rt = Runtime::currentOrNull();
    // Without a runtime, each update counts as 1/60 second.
    float dt = rt != nullptr ? rt->time().unscaledDeltaTime() : 1.0f / 60.0f;
    m_fadeElapsed += dt;
    float t = m_fadeElapsed / m_fadeDuration;
    m_tint = Color::lerp(m_tintFrom, m_tintTo, t);
    if (t >= 1.0f) {
        m_tint = m_tintTo;
        m_fadeDuration = 0.0f;
    }
}

} // namespace zv
