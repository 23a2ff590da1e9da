#pragma once

#include "engine/platform/Failure.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace zv {

// The outcome of an operation on outside input or the file system: a value, or a message saying
// why there is none. A function returns its value or a `Failure` as is (the one way to write a
// failure); callers propagate a failure with ZV_TRY / ZV_TRY_ASSIGN (engine/platform/Failure.h).
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.message)) {}
    static Result success(T value) { return Result(std::move(value)); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return *m_value;
    }
    const T& value() const& {
        assert(ok());
        return *m_value;
    }
    T&& value() && {
        assert(ok());
        return std::move(*m_value);
    }
    T valueOr(T fallback) const& { return m_value ? *m_value : std::move(fallback); }
    // Why there is no value (empty on success).
    const std::string& error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::string m_error;
};

} // namespace zv
