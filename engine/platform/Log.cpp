/*
 * Turns each message into one printable line and sends it to standard error, an extra file, a
 * size-limited data log and a sink, as far as each is switched on. Outputs and settings live in
 * one shared state that the setters change and write() reads. Nothing here locks that state, so
 * calls must not overlap between threads. A UTF-8 check escapes unprintable bytes before an output
 * sees them.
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
    // Built on first use, so logging also works from the static initialisers of other source
    // files.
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
        std::filesystem::rename(s.dataLogPath, s.dataLogPath + ".1", ec);
    }
    // "w" starts from an empty file even if the rename failed, so the size limit holds; "a" keeps
    // the earlier lines.
    s.dataLog = std::fopen(s.dataLogPath.c_str(), rotate ? "w" : "a");
    if (s.dataLog == nullptr) {
        return false;
    }
    // The starting position in append mode is up to the C library, so seek to the end before
    // counting the bytes already there.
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
    // For a missing file, file_size sets ec and returns the largest value, which would read as
    // full, so ec is tested first. With a limit of 100, a file of exactly 100 bytes is full.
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

namespace {

// The length of the character at the start of `text` when it is printable: a well-formed UTF-8
// sequence of no control character (C0, DEL, C1 U+0080-U+009F), and no backslash when
// `backslash` is to be escaped; 0 when it is none.
std::size_t printableSequence(std::string_view text, bool backslash) {
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty; both callers loop only while i
    // is below the size.
    const unsigned char lead = at(0);
    if (lead >= 0x20 && lead < 0x7F) {
        return backslash && lead == '\\' ? 0 : 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 would exceed U+10FFFF; they
    // and stray continuation bytes end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = (code << 6) | (at(i) & 0x3Fu);
    }
    // Indexed by length, to reject overlong forms such as E0 80 AF, whose code 0x2F is below
    // 0x800.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed =
        code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return wellFormed && !(code >= 0x80 && code <= 0x9F) ? length : 0;
}

bool needsEscape(std::string_view text, bool backslash) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = printableSequence(text.substr(i), backslash);
        if (length == 0) {
            return true;
        }
        i += length;
    }
    return false;
}

std::string escaped(std::string_view text, bool backslash) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = printableSequence(text.substr(i), backslash);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Advances one byte only, so a rejected sequence is escaped byte by byte: C2 85 becomes
        // \xC2\x85. A backslash gets here only when `backslash` is set.
        const auto byte = static_cast<unsigned char>(text[i++]);
        if (byte == '\\') {
            out += "\\\\";
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    }
    return out;
}

} // namespace

void Log::write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Debug && !state().debug) {
        return;
    }
    LogState& s = state();
    // Messages carry outside text (content, server answers, file names): whatever a caller
    // passes, a message is written as one line, its control characters escaped, so that it can
    // neither forge another line nor send a terminal escape.
    // Callers pass outside text through printable(), which also escapes the backslash; a
    // message is not escaped twice.
    std::string line;
    if (zv::needsEscape(message, false)) {
        line = escaped(message, false);
        // `line` is declared outside the if because `message` points into it until the function
        // ends.
        message = line;
    }
    const int len = static_cast<int>(message.size());
    // stderrLevel filters standard error alone; the other outputs take what passed the debug
    // check.
    if (s.toStderr && level >= s.stderrLevel) {
        std::fprintf(stderr, "%s: %.*s\n", levelName(level), len, message.data());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s: %.*s\n", levelName(level), len, message.data());
        std::fflush(s.file);
    }
    if (s.dataLog != nullptr) {
        // The size is checked before writing, so the last line may run over: with a limit of 100,
        // a file at 98 takes a 10-byte line to 108 and is rotated at the next message. A failed
        // rotation leaves dataLog null, which ends the data log until openDataLog() is called
        // again.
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

bool Log::needsEscape(std::string_view text) {
    // The zv:: is needed because a plain call would find this one-argument member first.
    return zv::needsEscape(text, true);
}

std::string Log::printable(std::string_view text) {
    return escaped(text, true);
}

} // namespace zv
