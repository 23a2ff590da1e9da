#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace zv {

// The outcome of an operation on outside input or the file system: a value, or a message saying
// why there is none.
template <class T>
class Result {
public:
    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(std::string message) {
        Result r;
        r.m_error = std::move(message);
        return r;
    }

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
    // Why there is no value (empty on success).
    const std::string& error() const { return m_error; }

private:
    Result() = default;
    explicit Result(T value) : m_value(std::move(value)) {}

    std::optional<T> m_value;
    std::string m_error;
};

} // namespace zv
