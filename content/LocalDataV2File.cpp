/*
 * Stores the raw cache as a tagged record inside a DataFile frame and reads it back. On load, a
 * missing or unreadable file gives a default record, which is saved at once unless the old file
 * could not be moved away. Encoding and decoding take the frame's kind from one function, so they
 * stay in step.
 */
#include "content/LocalDataV2File.h"

#include "content/DataFile.h"
#include "content/RecordCodec.h"
#include "engine/platform/ZVDebug.h"

namespace zorvik {

namespace {

// Fields are stored by name, so the layout fingerprint stays 0.
DataFile::Kind rawCacheKind() {
    return {LocalDataV2File::kMagic, LocalDataV2File::kFormatVersion, 0};
}

void logLine(const std::string& line) {
    zv::ZVDebug::Log("DataController_Old LoadData: " + line);
}

} // namespace

std::string LocalDataV2File::encode(const LocalDataV2& data) {
    RecordCodec::Writer w;
    RecordCodec::writeTagged(w, data);
    return DataFile::wrap(rawCacheKind(), w.bytes);
}

zv::Result<LocalDataV2> LocalDataV2File::decode(std::string_view file) {
    auto payload = DataFile::unwrap(rawCacheKind(), file);
    if (!payload) {
        return zv::Failure{payload.error()};
    }
    RecordCodec::Reader r(payload.value());
    LocalDataV2 data;
    if (!RecordCodec::readTagged(r, data)) {
        return zv::Failure{r.error};
    }
    // Bytes left after the record mean the file is not what encode writes, so it is refused whole.
    if (!r.atEnd()) {
        return zv::Failure{"the raw cache ends before the file"};
    }
    return zv::Result<LocalDataV2>::success(std::move(data));
}

LocalDataV2File::Loaded LocalDataV2File::load(const zv::Storage& storage) {
    Loaded loaded;
    if (storage.exists(kFileName)) {
        auto bytes = DataFile::readFile(storage.pathOf(kFileName).string());
        // A failed read and a failed decode share the path below, with the reason in data.error().
        auto data = bytes ? decode(bytes.value()) : zv::Failure{bytes.error()};
        if (data) {
            loaded.data = std::move(data).value();
            loaded.data.FillEmptyFields();
            return loaded;
        }
        auto moved = storage.moveAside(kFileName);
        if (!moved) {
            logLine("the raw cache cannot be read (" + data.error() + ") nor moved aside (" +
                    moved.error() + "); starting with empty lists");
            // Returning here skips the save below, which would replace the file that could not be
            // moved.
            return loaded;
        }
        loaded.movedAsideTo = moved.value();
        logLine("the raw cache cannot be read (" + data.error() + "); moved it aside as " +
                moved.value() + " and starting with empty lists");
    }
    // Reached when the file was missing or has been moved aside. A failed save is only logged, and
    // the caller still gets the default record.
    if (zv::Status saved = save(storage, loaded.data); !saved) {
        logLine("cannot create the raw cache: " + saved.error());
    }
    return loaded;
}

zv::Status LocalDataV2File::save(const zv::Storage& storage, const LocalDataV2& data) {
    return storage.replace(kFileName, encode(data));
}

} // namespace zorvik
