#pragma once

#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace zv::fuzz {

// Writes a seed file DIR/NAME: the mode byte, then the bytes.
inline void writeSeed(const std::string& dir, const std::string& name, char mode,
                      std::string_view bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.put(mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Keeps the log quiet: the code under test logs every refused input.
inline void quietLog() {
    static const bool once = [] {
        Log::setStderrEnabled(false);
        return true;
    }();
    (void)once;
}

// A property of the code under test that does not hold: report it as a crash.
inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s\n", what);
        std::abort();
    }
}

// Takes fixed-size values off the front of the input.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <class T>
    T take() {
        T value{};
        unsigned char* out = reinterpret_cast<unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T) && m_size > 0; ++i, ++m_data, --m_size) {
            out[i] = *m_data;
        }
        return value;
    }
    std::string_view rest() const { return text(m_data, m_size); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

} // namespace zv::fuzz
