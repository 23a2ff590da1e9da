#pragma once

#include "engine/platform/Status.h"
#include "engine/storage/Storage.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zv {

// Key-value store of texts and integers, kept in one JSON file of the data folder. A key holds
// either a text or an integer; reading it as the other kind gives the default.
//
// Changes are written out (atomically, through Storage::replace) by flushIfChanged(), which the
// frame loop calls at the end of every frame, and at exit. A file that cannot be read or parsed
// is moved aside as "<file>.unreadable-<UTC timestamp>", logged, and the store starts empty.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(const Storage& storage, std::string fileName = kFileName);

    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    bool hasKey(std::string_view key) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);

    // Something changed since the last successful write.
    bool changed() const { return m_changed; }
    // Writes the file now; a failure is logged, and flushIfChanged() retries it a few seconds
    // later.
    Status save();
    void flushIfChanged();

private:
    void load();

    const Storage& m_storage;
    std::string m_fileName;
    std::map<std::string, std::variant<std::string, int>, std::less<>> m_values;
    bool m_changed = false;
    bool m_writable = true; // false when an unreadable file could not be moved aside
    // After a failed write, flushIfChanged() waits a little before trying again.
    std::chrono::steady_clock::time_point m_retryAfter{};
};

} // namespace zv
