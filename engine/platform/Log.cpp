#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace zv {

namespace {

struct LogState {
    bool debug = false;
    bool toStderr = true;
    std::FILE* file = nullptr;
    Log::Sink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void Log::setDebugEnabled(bool enabled) {
    state().debug = enabled;
}

bool Log::debugEnabled() {
    return state().debug;
}

bool Log::openFile(const std::string& path) {
    closeFile();
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (f == nullptr) {
        write(LogLevel::Warning, "Cannot open log file " + path);
        return false;
    }
    state().file = f;
    return true;
}

void Log::closeFile() {
    if (state().file != nullptr) {
        std::fclose(state().file);
        state().file = nullptr;
    }
}

void Log::setStderrEnabled(bool enabled) {
    state().toStderr = enabled;
}

bool Log::stderrEnabled() {
    return state().toStderr;
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Information:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug && !state().debug) {
        return;
    }
    LogState& s = state();
    // Messages carry outside text (content, server answers, file names): whatever a caller
    // passes, a message is written as one line, its control characters escaped, so that it can
    // neither forge another line nor send a terminal escape.
    std::string line;
    if (std::any_of(message.begin(), message.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        })) {
        line = printable(message);
        message = line;
    }
    const int len = static_cast<int>(message.size());
    if (s.toStderr) {
        std::fprintf(stderr, "%s: %.*s\n", levelName(level), len, message.data());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s: %.*s\n", levelName(level), len, message.data());
        std::fflush(s.file);
    }
    if (s.sink) {
        Sink sink = s.sink; // the sink may replace itself
        sink(level, std::string(message));
    }
}

void Log::setSink(Sink sink) {
    state().sink = std::move(sink);
}

std::string Log::printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace zv
