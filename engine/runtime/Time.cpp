/*
 * Advances the frame clock: the step is fixed or clamped, then added to unscaled and scaled
 * totals.
 */
#include "engine/runtime/Time.h"

#include <algorithm>

namespace zv {

void Time::advance(double measuredSeconds) {
    ++m_frameCount;
    if (m_fixedStep) {
        m_delta = kFixedStep;
    } else {
        m_delta = std::clamp(measuredSeconds, 0.0, kMaxFrameTime);
    }
    m_unscaledTime += m_delta;
    m_time += m_delta * m_timeScale;
}

} // namespace zv
