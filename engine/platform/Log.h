#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zv {

enum class LogLevel { Debug, Information, Warning, Error };

// The platform log: one line per message, "<level>: <message>". Standard error shows warnings
// and errors (and every level from setStderrLevel's, e.g. Debug for --verbose); the data log
// (openDataLog: kept to a bounded size, the previous one kept beside it) and the extra log file
// (openFile) get information lines and up. Control characters of a message are written as \xNN
// (see printable), so a message is always one line. Debug lines are dropped unless debug logging
// is on; use the lambda overload or ZV_LOG_DEBUG so that the message is not even built then:
//
//   zv::Log::debug([&] { return "loaded " + std::to_string(n) + " rows"; });
//   ZV_LOG_DEBUG("frame " + std::to_string(frame));
class Log {
public:
    static void setDebugEnabled(bool enabled);
    static bool debugEnabled();
    // Appends to `path` from now on; false (and a warning on standard error) when it cannot be
    // opened.
    static bool openFile(const std::string& path);
    static void closeFile();
    // The data folder's log: appended to while under `maxBytes`; at that size it is renamed to
    // "<path>.1" (replacing an older one) and a fresh file is started, also when it is opened
    // already that large. False (and a warning) when it cannot be opened.
    static bool openDataLog(const std::string& path, long maxBytes = kDataLogMaxBytes);
    static void closeDataLog();
    static constexpr long kDataLogMaxBytes = 1024 * 1024;
    // The lowest level written to standard error (default Warning).
    static void setStderrLevel(LogLevel level);
    // Also mirror to standard error (default on). Tests switch it off to keep output quiet.
    static void setStderrEnabled(bool enabled);
    static bool stderrEnabled();

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view message) {
        if (debugEnabled()) {
            write(LogLevel::Debug, message);
        }
    }
    template <class F>
    requires std::is_invocable_v<F>
    static void debug(F&& makeMessage) {
        if (debugEnabled()) {
            write(LogLevel::Debug, std::forward<F>(makeMessage)());
        }
    }
    static void info(std::string_view message) { write(LogLevel::Information, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    // Receives every written line (level and message, without the level prefix) while set; for
    // tests that check log lines. Pass an empty function to remove.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void setSink(Sink sink);

    static const char* levelName(LogLevel level);

    // Outside text as it may appear in a log line or a terminal: control characters (C0, DEL,
    // the C1 controls U+0080-U+009F) and bytes that are not well-formed UTF-8 written as \xNN,
    // one per byte, and the backslash as \\, so the text can neither break the line, forge
    // another one, drive the terminal nor pass for an escape.
    static std::string printable(std::string_view text);
    // Whether printable(text) differs from `text`.
    static bool needsEscape(std::string_view text);
};

} // namespace zv

// Debug line whose message expression is evaluated only when debug logging is on.
#define ZV_LOG_DEBUG(message)                                                                      \
    do {                                                                                           \
        if (::zv::Log::debugEnabled()) {                                                           \
            ::zv::Log::write(::zv::LogLevel::Debug, (message));                                    \
        }                                                                                          \
    } while (false)
