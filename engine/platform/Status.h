#pragma once

#include <string>
#include <utility>

namespace zv {

// The outcome of an operation that yields no value: success, or a message saying what failed.
class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) {
        Status s;
        s.m_ok = false;
        s.m_error = std::move(message);
        return s;
    }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    Status() = default;
    bool m_ok = true;
    std::string m_error;
};

} // namespace zv
