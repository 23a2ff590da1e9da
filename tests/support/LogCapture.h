#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv::test {

// Collects every log line written while alive and keeps standard error quiet meanwhile. The
// destructor removes the sink and puts standard error and debug logging back as they were, so a
// failing assertion cannot leave a test's sink behind for the next test.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages in order, without the level prefix.
    std::vector<std::string> messages() const;
    // The messages of one level.
    std::vector<std::string> messages(LogLevel level) const;
    // "<level>: <message>", as the log writes them.
    std::vector<std::string> written() const;
    const std::vector<Line>& lines() const { return m_lines; }

    // Some message contains `part`.
    bool contains(std::string_view part) const;
    // Some message begins with `prefix`.
    bool startsWith(std::string_view prefix) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    bool m_stderr;
    bool m_debug;
};

} // namespace zv::test
