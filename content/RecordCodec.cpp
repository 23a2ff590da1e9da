/*
 * Hashes bytes and steps over tagged values that the reading record has no place for. The checksum
 * also produces the schema fingerprints, so a change to its constants, rotations or order of steps
 * changes those as well. Skipping follows the layout the tagged writer produces and moves only the
 * reader, leaving it at the start of whatever comes next.
 */
#include "content/RecordCodec.h"

namespace zorvik {

std::uint64_t RecordCodec::checksum(std::string_view bytes) {
    // Four independent multiply-rotate lanes over 8-byte words, folded at the end.
    constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ull;
    constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t lanes[4] = {k1, k2, k1 ^ k2, ~k1};
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    auto mix = [&](std::uint64_t lane, std::uint64_t word) {
        lane += word * k2;
        lane = std::rotl(lane, 31);
        return lane * k1;
    };
    // Input is taken as 32-byte blocks, then 8-byte words, then single bytes: 45 bytes make one
    // block, one word and five bytes.
    while (n >= 32) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * i, 8);
            lanes[i] = mix(lanes[i], word);
        }
        p += 32;
        n -= 32;
    }
    std::uint64_t h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                      std::rotl(lanes[3], 18);
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = mix(h, word);
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        // The cast stops bytes from 0x80 up being sign-extended where char is signed.
        h = mix(h, static_cast<std::uint8_t>(*p));
        ++p;
        --n;
    }
    h ^= bytes.size();
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    return h;
}

bool RecordCodec::skipTagged(Reader& r, std::uint8_t kind, int depth) {
    if (depth > kMaxDepth) {
        return r.fail("records nested too deeply");
    }
    std::string_view ignored;
    switch (kind) {
    case KText:
        return r.lengthPrefixed(ignored);
    case KInt32:
    case KFloat:
        return r.raw(4, ignored);
    case KBool:
        return r.raw(1, ignored);
    case KRecord: {
        std::size_t fields;
        if (!r.count(fields)) {
            return false;
        }
        for (std::size_t i = 0; i < fields; ++i) {
            std::uint8_t fieldKind;
            if (!r.lengthPrefixed(ignored) || !r.byte(fieldKind) ||
                !skipTagged(r, fieldKind, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    case KList: {
        std::size_t n;
        std::uint8_t itemKind;
        if (!r.count(n) || !r.byte(itemKind)) {
            return false;
        }
        // The item kind is stored once for the list, so each item starts directly with its value.
        for (std::size_t i = 0; i < n; ++i) {
            if (!skipTagged(r, itemKind, depth + 1)) {
                return false;
            }
        }
        return true;
    }
    default:
        // The length of an unknown kind cannot be told, so the next field cannot be found.
        return r.fail("unknown kind of field");
    }
}

} // namespace zorvik
