/*
 * Copies the saved data of a data folder out to a document and merges such a document back in.
 * Both commands read their arguments with parseArgs, find the folder with dataFolder and answer
 * with one of three statuses. Export reads the folder without a lock. Import checks the document
 * first, then takes the folder's lock and keeps it while it loads, merges and saves, so each step
 * that can refuse comes before the only write.
 */
#include "cli/ToolCommands.h"

#include "content/ContentFeed.h"
#include "content/DataFile.h"
#include "content/SavedDataFile.h"
#include "content/SavedDataTransfer.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Storage.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zorvik {

namespace {

constexpr int kDone = 0;
// The data was the problem: missing, undecodable, not mergeable or not writable.
constexpr int kRefused = 1;
// Besides bad arguments, import uses this for a document it cannot read and for a folder it cannot
// lock.
constexpr int kUsageError = 2;

// Once parseArgs has returned a value, `file` is never empty.
struct TransferArgs {
    std::string file;
    // Empty means the option was not given; parseArgs refuses an empty value, so the two cases
    // cannot be confused.
    std::string dataDir;
};

// FILE [--data-dir DIR], in any order.
std::optional<TransferArgs> parseArgs(const char* tool, const std::vector<std::string>& args) {
    TransferArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data-dir") {
            // Checked before the index moves on: for {"out.json", "--data-dir"} the option sits at
            // index 1 of 2, and reading the next element would run past the end.
            if (i + 1 == args.size()) {
                std::fprintf(stderr, "zorvik %s: --data-dir needs a value\n", tool);
                return std::nullopt;
            }
            // Advancing the index here keeps the loop from taking the folder for FILE. The value
            // is taken as it is, even if it starts with dashes, and a repeated option keeps the
            // last one.
            parsed.dataDir = args[++i];
            // Without this check, `--data-dir "$DIR"` with an unset variable would quietly work on
            // the default folder.
            if (parsed.dataDir.empty()) {
                std::fprintf(stderr, "zorvik %s: --data-dir needs a folder, not an empty text\n",
                             tool);
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "zorvik %s: unknown option '%s' (see zorvik %s --help)\n", tool,
                         zv::Log::printable(arg).c_str(), tool);
            return std::nullopt;
        } else if (parsed.file.empty()) {
            parsed.file = arg;
        } else {
            std::fprintf(stderr, "zorvik %s: one FILE only (see zorvik %s --help)\n", tool, tool);
            return std::nullopt;
        }
    }
    // This also catches a FILE given as an empty text, which leaves the field as it was.
    if (parsed.file.empty()) {
        std::fprintf(stderr, "usage: zorvik %s FILE [--data-dir DIR]\n", tool);
        return std::nullopt;
    }
    return parsed;
}

std::filesystem::path dataFolder(const TransferArgs& args) {
    // The folder the app would use: the runtime's names for the per-app folder.
    const zv::RuntimeOptions options;
    return zv::Storage::dataFolderFor(args.dataDir, options.organization.c_str(),
                                      options.application.c_str());
}

// For messages only; files are opened by their real path, since the printable form may differ from
// it.
std::string shown(const std::filesystem::path& path) {
    return zv::Log::printable(path.string());
}

// The saved data of the file at `path`, which exists.
zv::Result<SavedData> readSavedData(const std::filesystem::path& path) {
    ZV_TRY_ASSIGN(const std::string bytes, DataFile::readFile(path.string()));
    return SavedDataFile::decode(bytes);
}

// Compares the files themselves, not the spelling of their paths, so a link or a `./` in front
// makes no difference. An error counts as "not the same": a target that does not exist yet passes.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

} // namespace

// zorvik export FILE [--data-dir DIR]: the saved data of the data folder as a saved-data
// document. Only reads the folder, so it may run beside the app.
int runExportCommand(const std::vector<std::string>& args) {
    const auto parsed = parseArgs("export", args);
    if (!parsed) {
        return kUsageError;
    }
    const std::filesystem::path folder = dataFolder(*parsed);
    // The first character of the name is dropped before joining, because a right-hand side that
    // starts at the root would replace the folder instead of extending it.
    const std::filesystem::path saved = folder / SavedDataFile::kFileName.substr(1);
    std::error_code ec;
    if (!std::filesystem::exists(saved, ec)) {
        std::fprintf(stderr, "zorvik export: %s holds no saved data (no %s)\n",
                     shown(folder).c_str(), saved.filename().c_str());
        return kRefused;
    }
    // The folder check below does not cover this case: a link elsewhere that leads to the
    // saved-data file has a different parent folder.
    if (sameFile(saved, parsed->file)) {
        std::fprintf(stderr,
                     "zorvik export: %s is the saved-data file itself; choose another file\n",
                     shown(parsed->file).c_str());
        return kUsageError;
    }
    // Every file of the data folder is the app's (its lock, content cache, preferences, logs):
    // an export never replaces one.
    if (sameFile(std::filesystem::absolute(parsed->file, ec).parent_path(), folder)) {
        // The path is made absolute for the check because a bare `out.json` has an empty parent
        // path, which would match no folder even when the tool is started inside the data folder.
        std::fprintf(stderr,
                     "zorvik export: %s is in the data folder %s; choose a file outside it\n",
                     shown(parsed->file).c_str(), shown(folder).c_str());
        return kUsageError;
    }
    auto data = readSavedData(saved);
    if (!data) {
        std::fprintf(stderr, "zorvik export: the saved data in %s cannot be read (%s)\n",
                     shown(folder).c_str(), data.error().c_str());
        return kRefused;
    }
    auto written = SavedDataTransfer::exportTo(data.value(), parsed->file);
    if (!written) {
        std::fprintf(stderr, "zorvik export: cannot write %s (%s)\n", shown(parsed->file).c_str(),
                     written.error().c_str());
        return kRefused;
    }
    std::printf("%s\n", written.value().c_str());
    return kDone;
}

// zorvik import FILE [--data-dir DIR]: merges a saved-data document into the data folder's
// saved data, holding the folder's lock, so never while the app runs there. A refused document
// and any failure leave the saved-data file as it was.
int runImportCommand(const std::vector<std::string>& args) {
    const auto parsed = parseArgs("import", args);
    if (!parsed) {
        return kUsageError;
    }
    const std::string file = shown(parsed->file);
    std::string bytes;
    if (auto read = ContentFeed::readDocument(parsed->file, SavedDataTransfer::kMaxDocumentSize);
        read) {
        bytes = std::move(read).value();
    } else {
        std::fprintf(stderr, "zorvik import: %s; nothing imported\n",
                     zv::Log::printable(read.error()).c_str());
        return kUsageError;
    }
    // The document is decoded before the folder is looked at, so a bad one is refused without
    // taking the lock.
    auto imported = SavedDataTransfer::read(bytes);
    if (!imported) {
        std::fprintf(stderr, "zorvik import: %s: %s; nothing imported\n", file.c_str(),
                     zv::Log::printable(imported.error()).c_str());
        return kRefused;
    }

    const std::filesystem::path folder = dataFolder(*parsed);
    // The app holds this lock while it runs and writes its saved data from memory: an import
    // under it would be overwritten by the app's next save.
    const zv::FolderLock lock(folder);
    if (lock.state() == zv::FolderLock::State::InUse) {
        std::fprintf(stderr,
                     "zorvik import: the data folder %s is in use by a running app; close the app "
                     "first (import while the app runs is not supported); nothing imported\n",
                     shown(folder).c_str());
        return kUsageError;
    }
    // Without the lock there is no telling whether an app is running, so this stops the import
    // just as a folder in use does.
    if (lock.state() == zv::FolderLock::State::Failed) {
        std::fprintf(stderr, "zorvik import: %s; nothing imported\n",
                     zv::Log::printable(lock.error()).c_str());
        return kUsageError;
    }

    const zv::Storage storage(folder);
    // Stays empty when the folder has no saved data yet; the merge then starts from nothing.
    SavedData local;
    if (storage.exists(SavedDataFile::kFileName)) {
        auto read = readSavedData(storage.pathOf(SavedDataFile::kFileName));
        // An existing file that cannot be read must not pass for an empty one, or the save below
        // would replace it.
        if (!read) {
            std::fprintf(stderr,
                         "zorvik import: the saved data in %s cannot be read (%s); start the app "
                         "once (it moves the file aside) or restore it; nothing imported\n",
                         shown(folder).c_str(), zv::Log::printable(read.error()).c_str());
            return kRefused;
        }
        local = std::move(read).value();
    }
    // The merge changes only the copy in memory, so a refusal here leaves the disk as it was.
    auto report = SavedDataTransfer::merge(local, imported.value());
    if (!report) {
        std::fprintf(stderr, "zorvik import: %s: %s; nothing imported\n", file.c_str(),
                     zv::Log::printable(report.error()).c_str());
        return kRefused;
    }
    const std::filesystem::path target = storage.pathOf(SavedDataFile::kFileName);
    // Importing a document that brings nothing new does not rewrite the file.
    if (report.value().changed()) {
        if (zv::Status saved = SavedDataFile::save(storage, local); !saved) {
            std::fprintf(stderr, "zorvik import: cannot save %s (%s)\n", shown(target).c_str(),
                         zv::Log::printable(saved.error()).c_str());
            return kRefused;
        }
    }
    // Printed only after the save, so a failed save never reports records as added.
    for (const std::string& line : report.value().lines) {
        std::printf("%s\n", zv::Log::printable(line).c_str());
    }
    for (const std::string& line : report.value().summary()) {
        std::printf("%s\n", zv::Log::printable(line).c_str());
    }
    // Both formats take exactly one text, so the same argument fits either.
    std::printf(report.value().changed() ? "saved %s\n" : "nothing new: %s is unchanged\n",
                shown(target).c_str());
    return kDone;
}

} // namespace zorvik
