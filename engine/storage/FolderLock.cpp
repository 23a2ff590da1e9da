#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// An exclusive flock() on `fd` without waiting: 0, or the errno of the failure.
int lockExclusive(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / kFileName;
    m_dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0) {
        m_error = "unusable data folder: " + folder.string() + ": " + std::strerror(errno);
        return;
    }
    // The lock file is a regular file of this folder, opened without following a link (a link
    // could lead to a file anyone else opens, or nowhere) and never blocking (a pipe).
    m_fd =
        ::openat(m_dirFd, kFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (m_fd < 0) {
        const int err = errno;
        m_error = "cannot open the lock file " + path.string() + ": " +
                  (err == ELOOP ? std::string("it is a link") : std::strerror(err));
        release();
        return;
    }
    struct stat opened {};
    if (::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        m_error = "cannot use the lock file " + path.string() + ": not a regular file";
        release();
        return;
    }
    // The file's lock is what every app takes; the folder's own lock also holds when the lock
    // file is removed or replaced while the app runs (a second app would lock the new file).
    for (int fd : {m_fd, m_dirFd}) {
        if (const int err = lockExclusive(fd); err != 0) {
            if (err == EWOULDBLOCK) {
                m_state = State::InUse;
                m_error = "the data folder " + folder.string() +
                          " is in use by another instance of the app";
            } else {
                m_error = "cannot lock " + path.string() + ": " + std::strerror(err);
            }
            release();
            return;
        }
    }
    // Still the file at the path (not replaced between opening and locking).
    struct stat named {};
    if (::fstatat(m_dirFd, kFileName, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameFile(named, opened)) {
        m_error = "cannot lock " + path.string() + ": it was replaced while being locked";
        release();
        return;
    }
    m_state = State::Held;
}

void FolderLock::release() {
    for (int* fd : {&m_fd, &m_dirFd}) {
        if (*fd >= 0) {
            ::close(*fd); // closing the only descriptor releases its lock
            *fd = -1;
        }
    }
}

FolderLock::~FolderLock() {
    release();
}

} // namespace zv
