/*
 * Turns a whole SavedData into the bytes of one file and back, and keeps the app running when that
 * file is missing or cannot be read. Data goes out through the tagged record writer and then the
 * DataFile frame, and comes in the other way round. The load path has three outcomes: the decoded
 * data, empty data with a new file, or empty data marked as not writable.
 */
#include "content/SavedDataFile.h"

#include "content/DataFile.h"
#include "content/RecordCodec.h"
#include "engine/platform/ZVDebug.h"

namespace zorvik {

namespace {

// Fields are stored by name, so the layout fingerprint stays 0: files of other layouts read.
DataFile::Kind savedKind() {
    return {SavedDataFile::kMagic, SavedDataFile::kFormatVersion, 0};
}

void logLine(const std::string& line) {
    zv::ZVDebug::Log("DataController Load: " + line);
}

} // namespace

std::string SavedDataFile::encode(const SavedData& data) {
    RecordCodec::Writer w;
    RecordCodec::writeTagged(w, data);
    return DataFile::wrap(savedKind(), w.bytes);
}

zv::Result<SavedData> SavedDataFile::decode(std::string_view file) {
    // The frame is removed first, so the record reader sees the payload alone; a frame that does
    // not unwrap ends the decoding here.
    ZV_TRY_ASSIGN(const std::string_view payload, DataFile::unwrap(savedKind(), file));
    RecordCodec::Reader r(payload);
    SavedData data;
    if (!RecordCodec::readTagged(r, data)) {
        return zv::Failure{r.error};
    }
    // Records that read well but leave bytes over count as a failure, so a payload with a tail is
    // not taken for complete data.
    if (!r.atEnd()) {
        return zv::Failure{"the saved data ends before the file"};
    }
    return zv::Result<SavedData>::success(std::move(data));
}

SavedDataFile::Loaded SavedDataFile::load(const zv::Storage& storage) {
    Loaded loaded;
    if (storage.exists(kFileName)) {
        auto bytes = DataFile::readFile(storage.pathOf(kFileName).string());
        // A failed read and a failed decode end up in the same `data` result, so both take the
        // move-aside path below.
        auto data = bytes ? decode(bytes.value()) : zv::Failure{bytes.error()};
        if (data) {
            loaded.data = std::move(data).value();
            return loaded;
        }
        auto moved = storage.moveAside(kFileName);
        if (!moved) {
            logLine("the saved data cannot be read (" + data.error() + ") nor moved aside (" +
                    moved.error() +
                    "); going on with empty saved data and leaving the file untouched");
            loaded.writable = false;
            return loaded;
        }
        loaded.movedAsideTo = moved.value();
        logLine("the saved data cannot be read (" + data.error() + "); moved it aside as " +
                moved.value() + " and going on with empty saved data");
    }
    // Reached for a missing file and for one just moved aside. A failure here is logged and
    // `writable` stays true.
    if (zv::Status saved = save(storage, loaded.data); !saved) {
        logLine("cannot create the saved data file: " + saved.error());
    }
    return loaded;
}

zv::Status SavedDataFile::save(const zv::Storage& storage, const SavedData& data) {
    return storage.replace(kFileName, encode(data));
}

} // namespace zorvik
