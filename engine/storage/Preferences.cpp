/*
 * Keeps preferences in a map and mirrors them to one JSON object on disk. The constructor loads
 * the file once; after that the getters and setters touch only the map, and a setter that really
 * alters something raises m_changed. flushIfChanged() turns that flag into a save(), which writes
 * the whole map and lowers the flag on success. Two members hold writing back: m_writable after a
 * failed move aside, and m_retryAfter after a failed save.
 */
#include "engine/storage/Preferences.h"

#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace zv {

Preferences::Preferences(const Storage& storage, std::string fileName)
    : m_storage(storage), m_fileName(std::move(fileName)) {
    load();
}

void Preferences::load() {
    // No regular file under the name leaves the store empty and writable, without a log entry.
    if (!m_storage.exists(m_fileName)) {
        return;
    }
    std::string problem;
    auto text = m_storage.read(m_fileName);
    if (!text) {
        problem = text.error();
    } else {
        // With exceptions turned off, a syntax error comes back as a discarded value, so it shares
        // the branch of a document whose top level is an array or a number.
        auto doc = nlohmann::json::parse(text.value(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            problem = "not a JSON object";
        } else {
            for (const auto& [key, value] : doc.items()) {
                if (value.is_string()) {
                    m_values[key] = value.get<std::string>();
                } else if (value.is_number_integer() &&
                           value.get<long long>() >= std::numeric_limits<int>::min() &&
                           value.get<long long>() <= std::numeric_limits<int>::max()) {
                    // Only whole numbers that fit an int get here: with 32 bits 2147483647 is
                    // kept, while 2147483648 or 1.5 makes the whole file count as unreadable.
                    m_values[key] = static_cast<int>(value.get<long long>());
                } else {
                    problem = "unexpected value for key \"" + key + "\"";
                    break;
                }
            }
        }
    }
    if (problem.empty()) {
        return;
    }
    // Entries copied before the bad value go too, so the store never holds part of a rejected
    // file.
    m_values.clear();
    auto moved = m_storage.moveAside(m_fileName);
    if (moved) {
        Log::error("Preferences file " + m_fileName + " cannot be read (" + problem +
                   "); moved aside as " + moved.value() + ", starting with empty preferences");
    } else {
        // The unreadable file still has its name, and a save would overwrite it. Nothing sets this
        // back to true.
        m_writable = false;
        Log::error("Preferences file " + m_fileName + " cannot be read (" + problem +
                   ") nor moved aside (" + moved.error() +
                   "); starting with empty preferences that will not be saved");
    }
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (const auto* s = std::get_if<std::string>(&it->second)) {
            return *s;
        }
    }
    return std::string(defaultValue);
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (const auto* i = std::get_if<int>(&it->second)) {
            return *i;
        }
    }
    return defaultValue;
}

bool Preferences::hasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void Preferences::setString(std::string_view key, std::string_view value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // Writing an equal text leaves m_changed alone, so a setter called every frame causes no
        // disk writes. For a key that holds an integer get_if gives null, and the text takes its
        // place.
        if (const auto* s = std::get_if<std::string>(&it->second); s && *s == value) {
            return;
        }
        it->second = std::string(value);
    } else {
        m_values.emplace(std::string(key), std::string(value));
    }
    m_changed = true;
}

void Preferences::setInt(std::string_view key, int value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (const auto* i = std::get_if<int>(&it->second); i && *i == value) {
            return;
        }
        it->second = value;
    } else {
        m_values.emplace(std::string(key), value);
    }
    m_changed = true;
}

void Preferences::deleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        m_values.erase(it);
        m_changed = true;
    }
}

Status Preferences::save() {
    if (!m_writable) {
        return Failure{"Preferences are not saved: the unreadable file is still in place"};
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            doc[key] = *s;
        } else {
            doc[key] = std::get<int>(value);
        }
    }
    // Invalid UTF-8 in a text is replaced rather than refusing to save everything.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    Status st = m_storage.replace(m_fileName, text);
    if (st) {
        m_changed = false;
    } else {
        Log::error("Saving preferences failed: " + st.error());
        // Without this pause a full disk would bring a new attempt and a log line every frame. It
        // holds back only flushIfChanged(); a direct save() tries at once.
        m_retryAfter = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    }
    return st;
}

void Preferences::flushIfChanged() {
    if (m_changed && m_writable && std::chrono::steady_clock::now() >= m_retryAfter) {
        save().ignore(); // logged, and tried again after the pause save sets
    }
}

} // namespace zv
