#pragma once

#include "engine/platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// The frame of the app's local data files: a 40-byte header, then the payload.
//
//   bytes 0-7    magic number naming the kind of file
//   bytes 8-11   format version (little-endian)
//   bytes 12-15  zero
//   bytes 16-23  fingerprint of the record layout the payload was written with
//   bytes 24-31  payload size
//   bytes 32-39  checksum of the payload
//
// unwrap() refuses a file of another kind, format version or layout, a truncated or
// lengthened one and one whose payload does not match its checksum.
class DataFile {
public:
    static constexpr std::size_t kHeaderSize = 40;

    // How the payload is checked: Mixed64 (RecordCodec::checksum) for the files that always had
    // it, XXH3 (64 bits) for large ones read at start.
    enum class Checksum { Mixed64, Xxh3 };

    struct Kind {
        std::string_view magic; // 8 bytes
        std::uint32_t formatVersion;
        std::uint64_t fingerprint;
        Checksum checksum = Checksum::Mixed64;
    };

    static std::string wrap(const Kind& kind, std::string_view payload);
    // The payload of `file`, viewing into it.
    static zv::Result<std::string_view> unwrap(const Kind& kind, std::string_view file);
    // Reads a whole file with one sized read; fails when it is missing, unreadable, not a
    // regular file or larger than zv::Storage::kMaxFileSize.
    static zv::Result<std::string> readFile(const std::string& path);
};

} // namespace zorvik
