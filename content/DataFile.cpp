/*
 * Frames a payload for storage and checks the frame when it comes back. wrap() appends the header
 * fields in the order in which unwrap() reads them at fixed offsets, so the two must change
 * together, and both need the same Kind. unwrap() compares the short header fields first and
 * hashes the payload last.
 */
#include "content/DataFile.h"

#include "content/RecordCodec.h"
#include "engine/storage/Storage.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <xxhash.h>

namespace zorvik {

namespace {

// Builds the value from the highest byte down, so the stored order is little-endian on every host
// and `at` needs no alignment: bytes 01 02 followed by six zeros give 0x0201. The caller must
// ensure that eight bytes exist at `at`.
std::uint64_t readU64(std::string_view bytes, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        // Without the unsigned cast, a byte of 0x80 or more could sign-extend and overwrite the
        // higher bits.
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::uint64_t checksumOf(const DataFile::Kind& kind, std::string_view payload) {
    if (kind.checksum == DataFile::Checksum::Xxh3) {
        return XXH3_64bits(payload.data(), payload.size());
    }
    return RecordCodec::checksum(payload);
}

} // namespace

std::string DataFile::wrap(const Kind& kind, std::string_view payload) {
    assert(kind.magic.size() == 8);
    RecordCodec::Writer w;
    w.bytes.reserve(kHeaderSize + payload.size());
    w.raw(kind.magic);
    w.u32(kind.formatVersion);
    // Fills bytes 12-15 so that the fingerprint starts at 16; unwrap() does not look at them.
    w.u32(0);
    w.u64(kind.fingerprint);
    w.u64(payload.size());
    w.u64(checksumOf(kind, payload));
    w.raw(payload);
    // `bytes` is a member of a local, so a plain return would copy it.
    return std::move(w.bytes);
}

zv::Result<std::string_view> DataFile::unwrap(const Kind& kind, std::string_view file) {
    using R = zv::Result<std::string_view>;
    if (file.size() < kHeaderSize) {
        return zv::Failure{file.empty() ? "the file is empty" : "the file is truncated"};
    }
    if (file.substr(0, 8) != kind.magic) {
        return zv::Failure{"not a file of this kind"};
    }
    std::uint32_t version = readU32(file, 8);
    if (version != kind.formatVersion) {
        return zv::Failure{"format version " + std::to_string(version) + ", expected " +
                           std::to_string(kind.formatVersion)};
    }
    if (readU64(file, 16) != kind.fingerprint) {
        return zv::Failure{"written with another record layout"};
    }
    std::uint64_t size = readU64(file, 24);
    // The earlier length check keeps this subtraction from wrapping around.
    if (size != file.size() - kHeaderSize) {
        return zv::Failure{size > file.size() - kHeaderSize ? "the file is truncated"
                                                            : "the file has extra bytes"};
    }
    std::string_view payload = file.substr(kHeaderSize);
    if (checksumOf(kind, payload) != readU64(file, 32)) {
        return zv::Failure{"checksum mismatch (the file is damaged)"};
    }
    // The view is usable only while the bytes behind `file` stay alive and unchanged.
    return R::success(payload);
}

zv::Result<std::string> DataFile::readFile(const std::string& path) {
    return zv::Storage::readFile(path);
}

} // namespace zorvik
