/*
 * Drives a coroutine from the frame loop through its promise, where the awaiters leave what is
 * waited for. readyAfter() judges that wait and resume() clears it, then runs the body to its next
 * suspension. Exceptions end up as text in the promise, so the frame loop never sees them thrown.
 */
#include "engine/routine/Routine.h"

#include "engine/platform/Log.h"

#include <exception>
#include <stdexcept>

namespace zv {

void Routine::promise_type::unhandled_exception() noexcept {
    threw = true;
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        exception = std::string("A routine ended with an exception: ") + e.what();
    } catch (...) {
        exception = "A routine ended with an unknown exception";
    }
    Log::error(exception);
}

void Routine::resume() {
    if (!m_handle || m_handle.done()) {
        return;
    }
    promise_type& p = m_handle.promise();
    // Cleared before the body runs: the next co_await writes its own wait during the call below,
    // and clearing afterwards would erase it.
    p.wait = Wait::None;
    p.condition = nullptr;
    p.running = true;
    m_handle.resume();
    p.running = false;
}

bool Routine::readyAfter(double frameTime) {
    if (!m_handle || m_handle.done()) {
        return false;
    }
    promise_type& p = m_handle.promise();
    switch (p.wait) {
    case Wait::None:
    case Wait::NextFrame:
        return true;
    case Wait::Seconds:
        // With steps of 1/60 s, a wait of 0.05 s is over on the third call.
        p.secondsLeft -= frameTime;
        // A small tolerance so that 180 fixed steps of 1/60 s make exactly 3 seconds.
        return p.secondsLeft <= 1e-9;
    case Wait::Until:
        if (!p.condition) {
            return true;
        }
        p.running = true;
        try {
            const bool ready = p.condition();
            p.running = false;
            return ready;
        } catch (const std::exception& e) {
            p.exception = std::string("A routine's wait condition threw: ") + e.what();
        } catch (...) {
            p.exception = "A routine's wait condition threw an unknown exception";
        }
        Log::error(p.exception);
        p.running = false;
        // Returning false keeps the body from going on past a condition that never held.
        p.conditionFailed = true;
        return false;
    }
    return true;
}

} // namespace zv
