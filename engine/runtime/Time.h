#pragma once

#include <cstdint>

namespace zv {

// Frame time of the running app. Advanced once per frame by zv::Runtime::tick().
// In fixed-step mode (tests, the automation driver) every frame lasts exactly 1/60 s, whatever
// the wall clock says; otherwise a frame lasts the measured wall-clock time since the previous
// one, at most kMaxFrameTime.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr double kMaxFrameTime = 0.25;
    static constexpr int kDefaultFrameRate = 60;

    // Seconds of frame time since the start (scaled by timeScale).
    double time() const { return m_time; }
    // Seconds since the start, ignoring timeScale.
    double unscaledTime() const { return m_unscaledTime; }
    // Duration of the current frame (scaled by timeScale).
    float deltaTime() const { return static_cast<float>(m_delta * m_timeScale); }
    float unscaledDeltaTime() const { return static_cast<float>(m_delta); }
    double deltaTimeExact() const { return m_delta * m_timeScale; }
    // Frames begun so far (1 during the first frame).
    std::uint64_t frameCount() const { return m_frameCount; }

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale) { m_timeScale = scale < 0.0 ? 0.0 : scale; }

    // Frames per second the frame loop aims at; 0 or less restores the default (60).
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int fps) { m_targetFrameRate = fps > 0 ? fps : kDefaultFrameRate; }

    bool fixedStep() const { return m_fixedStep; }
    void setFixedStep(bool fixed) { m_fixedStep = fixed; }

    // Begins a frame that lasted `measuredSeconds` of wall-clock time (ignored in fixed-step
    // mode).
    void advance(double measuredSeconds);

private:
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_delta = 0.0;
    double m_timeScale = 1.0;
    std::uint64_t m_frameCount = 0;
    int m_targetFrameRate = kDefaultFrameRate;
    bool m_fixedStep = false;
};

} // namespace zv
