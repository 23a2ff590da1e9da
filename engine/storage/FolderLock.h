#pragma once

#include <filesystem>
#include <string>

namespace zv {

// An exclusive lock on a data folder, so that two instances of the app never write the same
// files (the last writer would silently drop what the other saved). It is an flock() on the
// regular file "zorvik.lock" in the folder (never a link, a folder or a device) and on the
// folder itself, held on open descriptors and taken without waiting when the lock is made:
// released when the lock goes away, and by the kernel when the process ends in any way, a crash
// included, so a stale lock file never blocks a later start. Removing or replacing the lock file
// while the app runs does not free the folder.
class FolderLock {
public:
    static constexpr const char* kFileName = "zorvik.lock";

    enum class State { Held, InUse, Failed };

    // Tries to take the lock on `folder` (created when missing).
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held: this lock has the folder. InUse: another process holds it. Failed: the lock file
    // cannot be opened or locked (error() says why).
    State state() const { return m_state; }
    const std::string& error() const { return m_error; }

private:
    void release();

    int m_fd = -1;
    int m_dirFd = -1;
    State m_state = State::Failed;
    std::string m_error;
};

} // namespace zv
