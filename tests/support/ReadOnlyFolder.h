#pragma once

#include <filesystem>
#include <string>

namespace zv::test {

// Makes a folder refuse new files while the app runs in it (its open files stay open): the
// folder loses its write permission, and a process running as root, which ignores permission
// bits, also sets aside the capabilities that let it do so (on this thread: the app's saves run
// on it). Undone by makeWritable() and by the destructor.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False (with problem()) when the folder could not be made read-only.
    bool makeReadOnly();
    bool makeWritable();
    const std::string& problem() const { return m_problem; }

private:
    std::filesystem::path m_folder;
    std::string m_problem;
    bool m_readOnly = false;
    bool m_capabilitiesSetAside = false;
};

} // namespace zv::test
