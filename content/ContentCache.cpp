#include "content/ContentCache.h"

#include "content/DataFile.h"
#include "content/RecordCodec.h"
#include "engine/platform/ZVDebug.h"

namespace zorvik {

namespace {

DataFile::Kind cacheKind() {
    return {ContentCache::kMagic, ContentCache::kFormatVersion,
            RecordCodec::schemaFingerprint<LocalData>()};
}

} // namespace

std::string ContentCache::encode(const LocalData& data) {
    RecordCodec::Writer w;
    RecordCodec::writePositional(w, data);
    return DataFile::wrap(cacheKind(), w.bytes);
}

zv::Result<LocalData> ContentCache::decode(std::string_view file) {
    ZV_TRY_ASSIGN(const std::string_view payload, DataFile::unwrap(cacheKind(), file));
    RecordCodec::Reader r(payload);
    LocalData data;
    if (!RecordCodec::readPositional(r, data)) {
        return zv::Failure{r.error};
    }
    if (!r.atEnd()) {
        return zv::Failure{"the content ends before the file"};
    }
    return zv::Result<LocalData>::success(std::move(data));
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
    auto bytes = DataFile::readFile(storage.pathOf(kFileName).string());
    auto data = bytes ? decode(bytes.value()) : zv::Result<LocalData>::failure(bytes.error());
    if (!data) {
        zv::ZVDebug::Log("DataController LoadData: the content cache cannot be read (" +
                         data.error() + "); starting with empty content");
        return LocalData{};
    }
    return std::move(data).value();
}

zv::Status ContentCache::save(const zv::Storage& storage, const LocalData& data) {
    return storage.replace(kFileName, encode(data));
}

} // namespace zorvik
