#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace zorvik {

// A value, or the message of why content could not give it (a damage or range text that is no
// number, for instance). Callers stop building the piece that needed the value and log the
// message.
template <class T>
class StatResult {
public:
    StatResult(T value) : m_value(std::move(value)) {}
    static StatResult failure(std::string message) {
        StatResult r;
        r.m_error = std::move(message);
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const {
        assert(ok());
        return *m_value;
    }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    const std::string& error() const { return m_error; }

private:
    StatResult() = default;
    std::optional<T> m_value;
    std::string m_error;
};

// Success, or the message of what went wrong.
class StatStatus {
public:
    StatStatus() = default;
    static StatStatus failure(std::string message) {
        StatStatus s;
        s.m_error = std::move(message);
        s.m_ok = false;
        return s;
    }
    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    bool m_ok = true;
    std::string m_error;
};

} // namespace zorvik
