#pragma once

#include "engine/platform/Failure.h"

#include <string>
#include <utility>

namespace zv {

// The outcome of an operation that yields no value: success (also the default), or a message
// saying what failed. A function returns `{}` or a `Failure`; callers propagate a failure with
// ZV_TRY (engine/platform/Failure.h).
class Status {
public:
    Status() = default;
    Status(Failure failure) : m_ok(false), m_error(std::move(failure.message)) {}
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(Failure{std::move(message)}); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    bool m_ok = true;
    std::string m_error;
};

} // namespace zv
