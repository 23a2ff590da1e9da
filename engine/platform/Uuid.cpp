/*
 * Draws 16 random bytes, overwrites six of their bits with the version and variant marks, and
 * writes them as hex; with no random source it throws.
 */
#include "engine/platform/Uuid.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <sys/random.h>

namespace zv {

namespace {

void fillRandom(std::uint8_t* out, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        // This may return fewer bytes than asked, so the loop goes on from got; a signal before
        // any byte arrives gives EINTR and a retry.
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) {
                continue;
            }
            // No getrandom: fall back to the kernel's random device.
            std::FILE* f = std::fopen("/dev/urandom", "rb");
            if (f == nullptr || std::fread(out + got, 1, n - got, f) != n - got) {
                if (f != nullptr) {
                    std::fclose(f);
                }
                throw std::runtime_error("no random source available");
            }
            std::fclose(f);
            return;
        }
        got += static_cast<std::size_t>(r);
    }
}

} // namespace

std::string Uuid::v4() {
    std::array<std::uint8_t, 16> b{};
    fillRandom(b.data(), b.size());
    // The mask keeps the low four bits, so 0xAB becomes 0x4B; the next line keeps six, so 0xFF
    // becomes 0xBF.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Four dashes and 32 digits fill the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out.push_back('-');
        }
        out.push_back(hex[b[i] >> 4]);
        out.push_back(hex[b[i] & 0x0F]);
    }
    return out;
}

} // namespace zv
