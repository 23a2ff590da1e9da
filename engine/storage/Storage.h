#pragma once

#include "engine/platform/Result.h"
#include "engine/platform/Status.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zv {

// The app's data folder and whole-file access to it. File names are relative to the folder; a
// leading '/' is ignored ("/saveddata.data" and "saveddata.data" name the same file).
//
// replace() is atomic and durable: it writes a temporary file in the same folder, flushes it to
// disk, renames it over the old file and flushes the folder. When any step fails the old file is
// untouched (unless only the final folder flush failed) and the failure comes back as a Status.
class Storage {
public:
    // The steps of replace(), for fault injection.
    enum class Step { Write, Flush, Rename, FolderFlush };
    // Returns true to make that step fail (as if the disk were full / the call failed).
    using FaultHook = std::function<bool(Step step, const std::filesystem::path& target)>;

    // Uses `folder`, creating it when missing.
    explicit Storage(std::filesystem::path folder);

    // Creates `folder` when missing and checks that it is a folder the app can write files in;
    // a failure says why ("cannot write in DIR: Permission denied").
    static Status checkFolder(const std::filesystem::path& folder);

    // The platform's per-app data folder ($XDG_DATA_HOME/ORG/APP/ or
    // $HOME/.local/share/ORG/APP/, made when missing), or "" when there is none.
    static std::string platformDataFolder(const char* org, const char* app);
    // `dataDir` when given, else the per-app folder, else ./zorvik-data (logged as an error).
    static std::filesystem::path dataFolderFor(const std::string& dataDir, const char* org,
                                               const char* app);

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path pathOf(std::string_view name) const;

    // Local files larger than this are refused unread, as unreadable (a damaged or hostile file
    // of many gigabytes, possibly sparse, must not make the reader ask for its length in memory).
    // The largest content cache the content reader's bounds allow is well below it.
    static constexpr std::size_t kMaxFileSize = std::size_t{512} * 1024 * 1024;

    bool exists(std::string_view name) const;
    Result<std::string> read(std::string_view name, std::size_t maxSize = kMaxFileSize) const;
    // Reads a whole file at any path: refused when it is not a regular file (a device, a pipe,
    // a folder) or larger than `maxSize`.
    static Result<std::string> readFile(const std::filesystem::path& path,
                                        std::size_t maxSize = kMaxFileSize);
    // The same into a buffer of the caller's: `buffer(n)` gives room for n bytes, first for the
    // size the file has when opened, then for more when it grew meanwhile (keeping what the
    // room held), or nullptr when it cannot grow (the file is then refused as changed while it
    // was read). Gives the number of bytes read.
    static Result<std::size_t> readFileInto(const std::filesystem::path& path, std::size_t maxSize,
                                            const std::function<char*(std::size_t)>& buffer);
    // readFile() of `relative` below `folder`, opened once from the folder one component at a
    // time without following links (none on the way, the file itself none), and read from that
    // descriptor: what is read is what lies inside the folder, however the path changes
    // meanwhile. `relative` holds no "." or "..".
    static Result<std::string> readFileBeneath(const std::filesystem::path& folder,
                                               const std::filesystem::path& relative,
                                               std::size_t maxSize = kMaxFileSize);
    Status replace(std::string_view name, std::string_view contents) const;
    // replace() for a file at any path (its folder must exist): what the app writes outside its
    // data folder (screenshots, dumps) is written the same checked way.
    static Status replaceFile(const std::filesystem::path& path, std::string_view contents);
    Status remove(std::string_view name) const;
    // Makes `copy` a copy of the file `name` as it is now, replacing any file `copy` as replace()
    // does (atomic and durable); a later replace() of `name` leaves the copy as it was. Where the
    // folder takes hard links the copy shares the file's bytes on disk; elsewhere the bytes are
    // read and written.
    Status keepCopy(std::string_view name, std::string_view copy) const;
    // Renames the file to "<name>.unreadable-<UTC timestamp>" (plus "-2", "-3"... when taken) so
    // that a fresh file can take its place; returns the new file name.
    Result<std::string> moveAside(std::string_view name) const;

    // Process-wide fault injection for tests of failure handling; an empty function removes it.
    static void setFaultHook(FaultHook hook);

private:
    // The rest of readFileInto() on `fd`, opened on `path` (closed on return).
    static Result<std::size_t> readOpened(int fd, const std::filesystem::path& path,
                                          std::size_t maxSize,
                                          const std::function<char*(std::size_t)>& buffer);

    std::filesystem::path m_folder;
};

} // namespace zv
