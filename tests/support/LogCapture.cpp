/*
 * Diverts the global log into a vector for as long as one object lives. The constructor saves both
 * log switches and installs the sink that fills m_lines. The query methods scan that vector in
 * arrival order, so they see what was logged since construction or the last clear.
 */
#include "tests/support/LogCapture.h"

namespace zv::test {

LogCapture::LogCapture() : m_stderr(Log::stderrEnabled()), m_debug(Log::debugEnabled()) {
    Log::setStderrEnabled(false);
    Log::setSink([this](LogLevel level, const std::string& message) {
        m_lines.push_back({level, message});
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it has to go before m_lines is destroyed.
    Log::setSink({});
    Log::setStderrEnabled(m_stderr);
    // The constructor leaves this switch alone; restoring it undoes a change made by the test
    // itself.
    Log::setDebugEnabled(m_debug);
}

std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> out;
    for (const Line& line : m_lines) {
        out.push_back(line.message);
    }
    return out;
}

std::vector<std::string> LogCapture::messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& line : m_lines) {
        if (line.level == level) {
            out.push_back(line.message);
        }
    }
    return out;
}

std::vector<std::string> LogCapture::written() const {
    std::vector<std::string> out;
    for (const Line& line : m_lines) {
        out.push_back(std::string(Log::levelName(line.level)) + ": " + line.message);
    }
    return out;
}

bool LogCapture::contains(std::string_view part) const {
    for (const Line& line : m_lines) {
        if (line.message.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::startsWith(std::string_view prefix) const {
    for (const Line& line : m_lines) {
        if (std::string_view(line.message).starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace zv::test
