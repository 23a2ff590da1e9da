/*
 * Sends each message to up to four places: standard error, an extra file, a size-bounded data log
 * and a sink. They share one process-wide state, where a null file or an empty sink means that
 * place is off. A write first drops unwanted debug lines, then escapes control characters once,
 * then serves the places in turn. The data log rotates from inside a write, through the same
 * helper that opens it.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {

struct LogState {
    bool debug = false;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
    Log::Sink sink;
    std::FILE* dataLog = nullptr;
    std::string dataLogPath;
    long dataLogMax = 0;
    long dataLogSize = 0;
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

namespace {

// Opens the data log afresh, moving a full one aside first.
bool startDataLog(LogState& s, bool rotate) {
    if (s.dataLog != nullptr) {
        std::fclose(s.dataLog);
        s.dataLog = nullptr;
    }
    std::error_code ec;
    if (rotate) {
        // A failed rename is ignored: mode "w" below empties the file anyway, which keeps the size
        // bound but not the old lines.
        std::filesystem::rename(s.dataLogPath, s.dataLogPath + ".1", ec);
    }
    s.dataLog = std::fopen(s.dataLogPath.c_str(), rotate ? "w" : "a");
    if (s.dataLog == nullptr) {
        return false;
    }
    // An append stream need not start at the end, so the seek comes before ftell: an existing
    // 300-byte log counts as 300, a rotated one as 0.
    std::fseek(s.dataLog, 0, SEEK_END);
    s.dataLogSize = std::ftell(s.dataLog);
    return true;
}

} // namespace

bool Log::openDataLog(const std::string& path, long maxBytes) {
    closeDataLog();
    LogState& s = state();
    s.dataLogPath = path;
    s.dataLogMax = maxBytes > 0 ? maxBytes : kDataLogMaxBytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec and makes the size the largest uintmax_t, so ec is tested first;
    // otherwise a first run would look full and rotate.
    const bool full = !ec && size >= static_cast<std::uintmax_t>(s.dataLogMax);
    if (!startDataLog(s, full)) {
        write(LogLevel::Warning, "Cannot open log file " + printable(path));
        return false;
    }
    return true;
}

void Log::closeDataLog() {
    LogState& s = state();
    if (s.dataLog != nullptr) {
        std::fclose(s.dataLog);
        s.dataLog = nullptr;
    }
    s.dataLogPath.clear();
}

void Log::setStderrLevel(LogLevel level) {
    state().stderrLevel = level;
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
    if (s.toStderr && level >= s.stderrLevel) {
        std::fprintf(stderr, "%s: %.*s\n", levelName(level), len, message.data());
    }
    // There is no level test here or for the data log: with debug logging on, both get debug lines
    // too.
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s: %.*s\n", levelName(level), len, message.data());
        std::fflush(s.file);
    }
    if (s.dataLog != nullptr) {
        // The size is tested before writing, so a line is not split between files: with a limit of
        // 100 and 95 bytes used, a 20-byte line makes 115 and the next write rotates. If reopening
        // fails, dataLog is null and the block below is skipped.
        if (s.dataLogSize >= s.dataLogMax && !startDataLog(s, true)) {
            s.dataLogPath.clear();
        }
    }
    if (s.dataLog != nullptr) {
        const int written =
            std::fprintf(s.dataLog, "%s: %.*s\n", levelName(level), len, message.data());
        std::fflush(s.dataLog);
        if (written > 0) {
            s.dataLogSize += written;
        }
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
        // As unsigned char, UTF-8 bytes are 0x80 or above and pass unchanged; as a signed char
        // they would be negative and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Room for a backslash, an x, two digits and the null: a newline becomes \x0A.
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
