/*
 * Converts a whole content set to the bytes of its cache file and back, and keeps that file and
 * one earlier copy in a Storage. Writing lays the set out in slots and wraps them in a frame;
 * reading fills an arena, checks the frame, then decodes the slots from that same arena. Both
 * directions take the frame from one description, so they agree on it. Loading turns a failed read
 * into empty or absent content plus a log line, while saving hands its status to the caller.
 */
#include "content/ContentCache.h"

#include "content/ContentFeed.h"
#include "content/DataFile.h"
#include "content/RecordCodec.h"
#include "content/SlotCodec.h"
#include "content/TextArena.h"
#include "engine/platform/ZVDebug.h"

namespace zorvik {

namespace {

// The content set of a cache file held in `arena`; its long texts stay in the arena.
zv::Result<LocalData> decodeArena(TextArena& arena) {
    ZV_TRY_ASSIGN(const std::string_view payload,
                  DataFile::unwrap(ContentCache::fileKind(), arena.view()));
    LocalData data;
    // The slots are read from the arena at the header's offset, so the unwrapped payload supplies
    // only their length; encode must pass the same offset.
    if (zv::Status read = SlotCodec::read(arena, DataFile::kHeaderSize, payload.size(),
                                          ContentFeed::kMaxRecords, data);
        !read) {
        return zv::Failure{read.error()};
    }
    return zv::Result<LocalData>::success(std::move(data));
}

} // namespace

DataFile::Kind ContentCache::fileKind() {
    return {kMagic, kFormatVersion, RecordCodec::schemaFingerprint<LocalData>(),
            DataFile::Checksum::Xxh3};
}

std::string ContentCache::encode(const LocalData& data) {
    return DataFile::wrap(fileKind(), SlotCodec::write(data, DataFile::kHeaderSize));
}

zv::Result<LocalData> ContentCache::decode(std::string_view file) {
    // Long texts of the result stay in the arena, so the copy frees them from the lifetime of
    // `file`.
    TextArena arena = TextArena::copyOf(file);
    return decodeArena(arena);
}

LocalData ContentCache::load(const zv::Storage& storage) {
    if (!storage.exists(kFileName)) {
        LocalData empty;
        if (zv::Status saved = save(storage, empty); !saved) {
            zv::ZVDebug::Log("DataController LoadData: cannot create the content cache: " +
                             saved.error());
        }
        return empty;
    }
    auto arena = TextArena::readFile(storage.pathOf(kFileName), zv::Storage::kMaxFileSize);
    // Read and decode errors join in one result, handled by one branch below.
    auto data = arena ? decodeArena(arena.value()) : zv::Failure{arena.error()};
    if (!data) {
        zv::ZVDebug::Log("DataController LoadData: the content cache cannot be read (" +
                         data.error() + "); starting with empty content");
        // The unreadable file stays in place until a save replaces it.
        return LocalData{};
    }
    return std::move(data).value();
}

zv::Status ContentCache::keepPrevious(const zv::Storage& storage) {
    // Call this before save, which overwrites the file copied here.
    return storage.keepCopy(kFileName, kPreviousFileName);
}

std::optional<LocalData> ContentCache::loadPrevious(const zv::Storage& storage) {
    if (!storage.exists(kPreviousFileName)) {
        return std::nullopt;
    }
    auto arena = TextArena::readFile(storage.pathOf(kPreviousFileName), zv::Storage::kMaxFileSize);
    auto data = arena ? decodeArena(arena.value()) : zv::Failure{arena.error()};
    if (!data) {
        zv::ZVDebug::Log("DataController: the previous content version cannot be read (" +
                         data.error() + "); there is no previous version");
        return std::nullopt;
    }
    return std::move(data).value();
}

zv::Status ContentCache::save(const zv::Storage& storage, const LocalData& data) {
    return storage.replace(kFileName, encode(data));
}

} // namespace zorvik
