/*
 * Reads and replaces whole files, mostly inside one data folder. Writes go through replace(),
 * which fills a temporary file beside the target, flushes it, renames it over the target and
 * flushes the folder; replaceFile() and the fallback of keepCopy() end there too. Reads go through
 * readOpened(), which takes over a descriptor opened by readFileInto() or readFileBeneath() and
 * checks file type and size before reading. Failures come back as Status or Result values carrying
 * a message. A hook shared by the whole process can make single write steps fail on purpose.
 */
#include "engine/storage/Storage.h"

#include "engine/platform/Failure.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zv {

namespace {

// A function-local static is built on first use, so the hook is ready however early a Storage is
// used. While it is empty, injected() is false and the real steps run.
Storage::FaultHook& faultHook() {
    static Storage::FaultHook hook;
    return hook;
}

bool injected(Storage::Step step, const std::filesystem::path& target) {
    const auto& hook = faultHook();
    return hook && hook(step, target);
}

std::string errnoText(int err) {
    return std::strerror(err);
}

// The text has neither colons nor spaces, so it fits in a file name, and names that carry it sort
// by time.
std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Makes a rename inside `folder` durable: flushing a file covers its bytes, not the folder entry
// that names it. `target` only tells the fault hook which file is concerned.
Status fsyncFolder(const std::filesystem::path& folder, const std::filesystem::path& target) {
    if (injected(Storage::Step::FolderFlush, target)) {
        return Failure{"Flushing folder " + folder.string() + " failed: " + errnoText(EIO)};
    }
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        return Failure{"Opening folder " + folder.string() + " failed: " + errnoText(errno)};
    }
    int rc = ::fsync(dfd);
    // Kept before close(), which may overwrite errno.
    int err = errno;
    ::close(dfd);
    if (rc != 0) {
        return Failure{"Flushing folder " + folder.string() + " failed: " + errnoText(err)};
    }
    return Status::success();
}

// A replacement killed between creating its temporary file and renaming it leaves the temporary
// file behind. Removes those of `target` whose writer is gone; a live writer's file is kept.
void removeAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::filesystem::path& target) {
    // Must match the names replace() builds. For a.json written by process 812 the file is
    // ".a.json.tmp-812-0": the prefix ends after "tmp-", and strtol reads 812 and stops at the
    // next dash.
    std::string prefix = ".";
    prefix.append(target.filename().string()).append(".tmp-");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        // Names without digits, or without the dash after them, do not come from replace(). Zero
        // and negative numbers must not reach kill(), where they stand for groups of processes.
        if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) {
            continue;
        }
        // Signal 0 only asks whether the process exists. Just ESRCH counts as gone; EPERM, say for
        // another user's process, keeps the file. Files of this process stay because another
        // thread may be between creating and renaming one.
        const bool writerAlive =
            pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
        if (!writerAlive && ::unlink(entry.path().c_str()) == 0) {
            Log::info("Removed " + entry.path().string() + " left by an interrupted save");
        }
    }
}

} // namespace

// A folder that cannot be created is logged but does not stop construction; later calls then
// return failures of their own.
Storage::Storage(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        Log::error("Cannot create data folder " + m_folder.string() + ": " + ec.message());
    }
}

Status Storage::checkFolder(const std::filesystem::path& folder) {
    const std::string shown = Log::printable(folder.string());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return Failure{"cannot create " + shown + ": " + ec.message()};
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        return Failure{shown + " is not a folder"};
    }
    // A file created and removed again: the folder takes new files, as a save needs.
    const std::filesystem::path probe =
        folder / (".zorvik-write-check-" + std::to_string(::getpid()));
    // O_EXCL refuses a name already in use, so the probe never opens or truncates an existing
    // file. The process id in the name keeps checks by two processes apart.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Failure{"cannot write in " + shown + ": " + errnoText(errno)};
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return Status::success();
}

std::string Storage::platformDataFolder(const char* org, const char* app) {
    // $XDG_DATA_HOME/ORG/APP/, else $HOME/.local/share/ORG/APP/, each folder made with mode
    // 0700 when missing: the place the app has always kept its data in.
    const char* base = std::getenv("XDG_DATA_HOME");
    std::string folder;
    // A variable that is set but empty is treated like an unset one.
    if (base != nullptr && *base != '\0') {
        folder = base;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder =
            std::string(home) + (home[std::strlen(home) - 1] == '/' ? "" : "/") + ".local/share";
    } else {
        return {};
    }
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    if (org != nullptr && *org != '\0') {
        folder.append(org).push_back('/');
    }
    // The org level is left out when null or empty, but app is required. The closing slash matters
    // to the loop below, which makes a folder at each slash.
    folder.append(app).push_back('/');
    // The search starts at index 1 to skip the root slash: "/a/b/" makes "/a", then "/a/b". A
    // level that exists already is fine; any other error gives the empty string, which
    // dataFolderFor() takes as "no folder".
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return {};
        }
    }
    return folder;
}

std::filesystem::path Storage::dataFolderFor(const std::string& dataDir, const char* org,
                                             const char* app) {
    // An explicit folder wins and is returned as given; nothing is created here.
    if (!dataDir.empty()) {
        return dataDir;
    }
    std::string pref = platformDataFolder(org, app);
    if (!pref.empty()) {
        return pref;
    }
    Log::error("No per-app data folder available; using ./zorvik-data");
    // A relative path, so the data lands below the current working directory.
    return "zorvik-data";
}

std::filesystem::path Storage::pathOf(std::string_view name) const {
    // Joining an absolute path with operator/ would drop m_folder, so "/a.json" is cut to "a.json"
    // and stays relative to the folder.
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    return m_folder / std::filesystem::path(std::string(name));
}

bool Storage::exists(std::string_view name) const {
    std::error_code ec;
    // A link to a regular file counts as present. A folder, or a query that fails, counts as
    // absent.
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

Result<std::string> Storage::read(std::string_view name, std::size_t maxSize) const {
    return readFile(pathOf(name), maxSize);
}

Result<std::size_t> Storage::readFileInto(const std::filesystem::path& path, std::size_t maxSize,
                                          const std::function<char*(std::size_t)>& buffer) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here. readOpened() refuses
    // the pipe afterwards and closes the descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Failure{"Cannot open " + path.string() + ": " + errnoText(errno)};
    }
    return readOpened(fd, path, maxSize, buffer);
}

Result<std::string> Storage::readFileBeneath(const std::filesystem::path& folder,
                                             const std::filesystem::path& relative,
                                             std::size_t maxSize) {
    const std::filesystem::path path = folder / relative;
    int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) {
        return Failure{"Cannot open " + folder.string() + ": " + errnoText(errno)};
    }
    // One component at a time from the folder, never through a link: a link swapped in
    // anywhere on the way fails the open instead of leading out of the folder.
    std::vector<std::filesystem::path> steps(relative.begin(), relative.end());
    // `at` is the one descriptor held between steps: each round opens the next component relative
    // to it and then closes it. For "a/b.txt" the folder "a" is opened first, then "b.txt" inside
    // it.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::filesystem::path& step = steps[i];
        // An absolute path starts with the component "/" and a trailing slash leaves an empty last
        // one, so both are refused here along with the dot names.
        if (step.empty() || step == "." || step == ".." || step.is_absolute()) {
            ::close(at);
            return Failure{"Cannot open " + path.string() + ": not a path inside " +
                           folder.string()};
        }
        const bool last = i + 1 == steps.size();
        // Steps on the way must be folders. The last may be of any type, since readOpened() checks
        // it, and must not block on a pipe.
        const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (last ? O_NONBLOCK : O_DIRECTORY);
        const int next = ::openat(at, step.c_str(), flags);
        const int err = errno;
        ::close(at);
        if (next < 0) {
            // O_NOFOLLOW reports a link as ELOOP, but together with O_DIRECTORY Linux gives
            // ENOTDIR, so the two share one message.
            return Failure{"Cannot open " + path.string() + ": " +
                           (err == ELOOP || err == ENOTDIR
                                ? std::string("a link or no folder on the way")
                                : errnoText(err))};
        }
        at = next;
    }
    // An empty relative path skips the loop and leaves `at` on the folder itself, which still has
    // to be closed.
    if (steps.empty()) {
        ::close(at);
        return Failure{"Cannot open " + path.string() + ": no file name"};
    }
    std::string bytes;
    ZV_TRY_ASSIGN(const std::size_t got, readOpened(at, path, maxSize, [&](std::size_t size) {
                      bytes.resize(size);
                      return bytes.data();
                  }));
    bytes.resize(got);
    return Result<std::string>::success(std::move(bytes));
}

// Takes over `fd` and closes it on every return. `buffer` is called with a total size and returns
// the place to write to; a later call asks for more and must keep the bytes written so far, as
// resizing a string does, or return null when it cannot grow. The result is the number of bytes
// read, which can be less than the last size asked for, so callers trim to it.
Result<std::size_t> Storage::readOpened(int fd, const std::filesystem::path& path,
                                        std::size_t maxSize,
                                        const std::function<char*(std::size_t)>& buffer) {
    using R = Result<std::size_t>;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Failure{"Cannot read " + path.string() + ": " + errnoText(errno)};
    }
    // The check looks at the open descriptor rather than the path, so the file examined is the
    // very file read below.
    if (!S_ISREG(info.st_mode)) {
        return Failure{"Cannot read " + path.string() + ": not a regular file"};
    }
    const auto tooLarge = [&](std::uint64_t size) {
        return Failure{"Cannot read " + path.string() + ": " + std::to_string(size) +
                       " bytes, larger than the limit of " + std::to_string(maxSize) + " bytes"};
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
        return tooLarge(static_cast<std::uint64_t>(info.st_size));
    }
    // Reads up to `want` bytes at `into`; 0 at the end of the file.
    const auto readSome = [&](char* into, std::size_t want) -> R {
        while (true) {
            const ssize_t n = ::read(fd, into, want);
            if (n >= 0) {
                return R::success(static_cast<std::size_t>(n));
            }
            if (errno != EINTR) {
                return Failure{"Cannot read " + path.string() + ": " + errnoText(errno)};
            }
        }
    };
    // One sized read; a file that grew since fstat is read on up to the limit (one byte past it
    // tells that it is over), as far as the buffer can grow.
    std::size_t capacity = static_cast<std::size_t>(info.st_size);
    char* data = buffer(capacity);
    std::size_t got = 0;
    while (true) {
        // A full buffer does not prove the end of the file, so one more byte is tried. With a
        // limit of 10 and a file of 10 bytes, a result of 0 ends the loop, while an eleventh byte
        // fails with a size of 11. A file of size 0 starts with this probe.
        if (got == capacity) {
            char past;
            ZV_TRY_ASSIGN(const std::size_t more, readSome(&past, 1));
            if (more == 0) {
                break;
            }
            if (capacity >= maxSize) {
                return tooLarge(capacity + 1);
            }
            // At least doubling keeps the number of calls low: 0 or 100 grows to 4096 and 5000 to
            // 10000, each cut to maxSize.
            capacity = std::min(maxSize, std::max<std::size_t>(capacity * 2, 4096));
            data = buffer(capacity);
            if (data == nullptr) {
                return Failure{"Cannot read " + path.string() +
                               ": the file changed while it was read"};
            }
            // The probed byte has already been consumed from the file, so it must be stored before
            // reading goes on. `data` was fetched anew because growing may have moved the buffer.
            data[got++] = past;
            continue;
        }
        ZV_TRY_ASSIGN(const std::size_t n, readSome(data + got, capacity - got));
        // The file ended before the buffer was full, because it shrank or because the buffer grew
        // past its end.
        if (n == 0) {
            break;
        }
        got += n;
    }
    return R::success(got);
}

Result<std::string> Storage::readFile(const std::filesystem::path& path, std::size_t maxSize) {
    std::string bytes;
    ZV_TRY_ASSIGN(const std::size_t got, readFileInto(path, maxSize, [&](std::size_t size) {
                      bytes.resize(size);
                      return bytes.data();
                  }));
    bytes.resize(got);
    return Result<std::string>::success(std::move(bytes));
}

Status Storage::replaceFile(const std::filesystem::path& path, std::string_view contents) {
    // A bare name such as "out.json" has no parent and means the current folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    // Checked first because the Storage constructor used below would create a missing folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        return Failure{"Writing " + path.string() + " failed: no folder " + folder.string()};
    }
    if (!path.has_filename()) {
        return Failure{"Writing " + path.string() + " failed: no file name"};
    }
    // A link is replaced by the file; a device, a pipe or a folder is left alone.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_symlink(status)) {
        return Failure{"Writing " + path.string() + " failed: not a regular file"};
    }
    return Storage(folder).replace(path.filename().string(), contents);
}

// The order of steps carries the guarantee: the bytes are flushed before the rename, so the target
// name leads to the whole old or the whole new contents, even after a crash. The temporary file
// lies in the same folder because rename() cannot cross file systems.
Status Storage::replace(std::string_view name, std::string_view contents) const {
    static std::atomic<unsigned> counter{0};
    const auto target = pathOf(name);
    const auto folder = target.parent_path();
    std::string tmpName = ".";
    // Process id and counter keep writers in other processes and threads apart, and
    // removeAbandonedTemporaries() reads the id back from this name.
    tmpName.append(target.filename().string());
    tmpName.append(".tmp-");
    tmpName.append(std::to_string(::getpid()));
    tmpName.push_back('-');
    tmpName.append(std::to_string(counter++));
    const auto tmp = folder / tmpName;
    // For use once the temporary file exists, since it removes it. `err` arrives by value, so the
    // unlink() cannot change the error that is reported.
    auto fail = [&](const std::string& what, int err) {
        ::unlink(tmp.c_str());
        return Failure{what + " " + target.string() + " failed: " + errnoText(err)};
    };

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failure{"Writing " + target.string() + " failed: " + errnoText(errno)};
    }
    // Injected faults take the same cleanup path as real ones, with an errno that suits the step.
    if (injected(Step::Write, target)) {
        ::close(fd);
        return fail("Writing", ENOSPC);
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    // write() may accept fewer bytes than offered, so the loop moves on by what was taken. An
    // interrupted call is repeated with the same bytes.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int err = errno;
            ::close(fd);
            return fail("Writing", err);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (injected(Step::Flush, target)) {
        ::close(fd);
        return fail("Flushing", EIO);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("Flushing", err);
    }
    // Some file systems report a write error only at close, so it is checked before the rename can
    // put the new file in place.
    if (::close(fd) != 0) {
        return fail("Closing", errno);
    }
    if (injected(Step::Rename, target)) {
        return fail("Renaming over", EIO);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        return fail("Renaming over", errno);
    }
    // By now this call's own temporary file has become the target, so only leftovers of other
    // writes can match.
    removeAbandonedTemporaries(folder, target);
    Status flushed = fsyncFolder(folder, target);
    if (!flushed) {
        // Unlike the failures above, this one comes after the new contents are in place: readers
        // see them already, but a power loss may still bring the old file back.
        return Failure{target.string() +
                       " was replaced but may not be on disk yet: " + flushed.error()};
    }
    return Status::success();
}

Status Storage::remove(std::string_view name) const {
    const auto path = pathOf(name);
    // A file that is already absent counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Failure{"Removing " + path.string() + " failed: " + errnoText(errno)};
    }
    return Status::success();
}

Status Storage::keepCopy(std::string_view name, std::string_view copy) const {
    static std::atomic<unsigned> counter{0};
    const auto source = pathOf(name);
    const auto target = pathOf(copy);
    // link() fails when the new name exists, so the link is made under a name of its own and then
    // renamed to the target.
    const auto tmp =
        target.parent_path() / ("." + target.filename().string() + ".link-" +
                                std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // replace() never writes a file in place, so a second name of the file's bytes keeps them.
    if (::link(source.c_str(), tmp.c_str()) == 0) {
        const bool fault = injected(Step::Rename, target);
        if (fault || ::rename(tmp.c_str(), target.c_str()) != 0) {
            const int err = fault ? EIO : errno;
            ::unlink(tmp.c_str());
            return Failure{"Copying " + source.string() + " to " + target.string() +
                           " failed: " + errnoText(err)};
        }
        return fsyncFolder(target.parent_path(), target);
    }
    // Reached when no link could be made, for instance on a file system without hard links; the
    // bytes are then copied. A missing source also ends here, and read() reports it.
    Result<std::string> bytes = read(name);
    if (!bytes) {
        return Failure{bytes.error()};
    }
    return replace(copy, bytes.value());
}

Result<std::string> Storage::moveAside(std::string_view name) const {
    const auto path = pathOf(name);
    const std::string base = path.filename().string() + ".unreadable-" + utcStamp();
    std::string chosen = base;
    std::error_code ec;
    // Files moved aside within the same second get "-2", "-3" and so on, because rename() would
    // silently overwrite an earlier one.
    for (int i = 2; std::filesystem::exists(path.parent_path() / chosen, ec) && i < 1000; ++i) {
        chosen = base + "-" + std::to_string(i);
    }
    const auto dest = path.parent_path() / chosen;
    if (::rename(path.c_str(), dest.c_str()) != 0) {
        return Failure{"Moving " + path.string() + " aside failed: " + errnoText(errno)};
    }
    // Moved; a lost flush may bring the old name back after a crash, and the next reader moves
    // it aside again.
    if (Status flushed = fsyncFolder(path.parent_path(), path); !flushed) {
        Log::warning(path.string() +
                     " was moved aside but may not be on disk yet: " + flushed.error());
    }
    // The bare file name, without its folder.
    return Result<std::string>::success(chosen);
}

// Affects every Storage in the process; an empty function turns injection off. No lock guards the
// hook, so set it while no other thread is writing.
void Storage::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

} // namespace zv
