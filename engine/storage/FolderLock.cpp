/*
 * Takes an exclusive flock() on one file in the data folder during construction and gives it up by
 * closing the descriptor on destruction. The outcome is kept as a state plus a message.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, open() below fails and
    // gives the message.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / kFileName;
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0) {
        m_error = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close() may overwrite errno before it is compared.
        const int err = errno;
        if (err == EINTR) {
            continue;
        }
        ::close(m_fd);
        m_fd = -1;
        if (err == EWOULDBLOCK) {
            m_state = State::InUse;
            m_error =
                "the data folder " + folder.string() + " is in use by another instance of the app";
        } else {
            m_error = "cannot lock " + path.string() + ": " + std::strerror(err);
        }
        return;
    }
    m_state = State::Held;
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing the only descriptor releases the lock
    }
}

} // namespace zv
