#pragma once

#include "engine/platform/Failure.h"

#include <string>
#include <utility>

namespace zv {

// The outcome of an operation that yields no value: success (also the default), or a message
// saying what failed. A function returns `{}` or a `Failure` (the one way to write a failure);
// callers propagate a failure with ZV_TRY (engine/platform/Failure.h). An outcome is never left
// unread by accident: a caller handles it, or drops it with `ignore()` and says why beside it.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_ok(false), m_error(std::move(failure.message)) {}
    static Status success() { return Status(); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_error; }
    // Drops the outcome on purpose: the callee has already done all there is to do about a
    // failure (logged it, kept what was there).
    void ignore() const {}

private:
    bool m_ok = true;
    std::string m_error;
};

} // namespace zv
