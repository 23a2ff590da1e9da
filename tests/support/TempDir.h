#pragma once

#include <filesystem>
#include <string>

namespace zv::test {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes out of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

    // Writes `contents` to `name` inside the folder and returns the full path.
    std::filesystem::path write(const std::string& name, const std::string& contents) const;
    // Reads a whole file inside the folder (empty when missing).
    std::string read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

} // namespace zv::test
