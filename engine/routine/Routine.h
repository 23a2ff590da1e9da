#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace zv {

// A cooperative routine: a C++20 coroutine returning zv::Routine, started on a component with
// `startRoutine(...)`. It runs at once up to its first wait, then is resumed by the frame loop
// once per frame (after the updates) until it ends. It can wait for
//
//   co_await zv::nextFrame();            // the next frame
//   co_await zv::seconds(3);             // a number of seconds of frame time
//   co_await zv::until([&] { ... });     // a condition, checked once per frame
//   co_await request;                    // an HTTP request's completion (zv::HttpRequest)
//
// The routine is owned by its host component and is destroyed (its locals released, so an HTTP
// request held in a local is aborted) when it ends, when it is stopped, or when the host is
// disabled or destroyed. An exception escaping a routine is logged and ends that routine.
//
//   zv::Routine Loader::fetch(std::string url) {
//       zv::HttpRequest req = zv::Runtime::current().http().get(url);
//       co_await req;
//       if (!req.isNetworkError() && !req.isHttpError()) use(req.text());
//   }
//   ...
//   startRoutine(fetch(url));
class Routine {
public:
    enum class Wait { None, NextFrame, Seconds, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double secondsLeft = 0.0;
        std::function<bool()> condition;
        bool running = false;
        bool conditionFailed = false; // its wait condition threw: the routine must end
        bool threw = false;           // an exception ended it (logged)
        std::string exception;        // what it said

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    // True while the routine's own code is executing (it must not be destroyed then).
    bool running() const { return m_handle && m_handle.promise().running; }

    // Runs the routine up to its next wait (or its end).
    void resume();
    // Whether its current wait is over, counting `frameTime` seconds for a seconds wait. Called
    // once per frame. A wait condition runs as the routine's own code (running() is true while it
    // is checked, so it may stop the routine or destroy its host); one that throws is logged and
    // ends the routine (conditionFailed()).
    bool readyAfter(double frameTime);
    bool conditionFailed() const { return m_handle && m_handle.promise().conditionFailed; }
    // An exception escaped the routine or its wait condition and ended it: what it said.
    bool threw() const {
        return m_handle && (m_handle.promise().threw || m_handle.promise().conditionFailed);
    }
    const std::string& exception() const { return m_handle.promise().exception; }

    void reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// --- things a routine can wait for ---

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    // A condition already true continues at once, without waiting for a frame.
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = Routine::Wait::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

inline NextFrameAwaiter nextFrame() {
    return {};
}
inline SecondsAwaiter seconds(double s) {
    return {s};
}
inline UntilAwaiter until(std::function<bool()> condition) {
    return {std::move(condition)};
}

} // namespace zv
