/*
 * Finds the read-only data folder from where the running executable lies, then builds subfolder
 * paths and a file URL from it. The executable's folder yields candidate places, and the first
 * that passes the check wins. Both folders are worked out on first use and kept in function-local
 * statics, a failed search included. An empty path or string means "not found" throughout.
 */
#include "engine/platform/InstallLayout.h"

#include <system_error>
#include <vector>

namespace zv {

namespace {

namespace fs = std::filesystem;

bool holdsData(const fs::path& folder) {
    // The error_code form makes an unreadable place count as a miss instead of throwing.
    std::error_code ec;
    return fs::is_directory(folder / "assets", ec);
}

} // namespace

fs::path InstallLayout::findDataFolder(const fs::path& programFolder) {
    std::vector<fs::path> candidates;
    // With an empty folder these would be relative paths, searched from the current directory.
    if (!programFolder.empty()) {
        candidates.push_back(programFolder / "share" / "zorvik");
        candidates.push_back(programFolder / ".." / "share" / "zorvik");
        candidates.push_back(programFolder / ".." / ".." / "share" / "zorvik");
    }
    candidates.emplace_back(ZV_INSTALL_DATADIR);
    for (const fs::path& candidate : candidates) {
        if (holdsData(candidate)) {
            std::error_code ec;
            fs::path canonical = fs::canonical(candidate, ec);
            return ec ? candidate.lexically_normal() : canonical;
        }
    }
    return {};
}

const fs::path& InstallLayout::programFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : self.parent_path();
    }();
    return folder;
}

const fs::path& InstallLayout::dataFolder() {
    static const fs::path folder = findDataFolder(programFolder());
    return folder;
}

fs::path InstallLayout::assetsFolder() {
    // Without the check an empty folder would give the relative path "assets".
    return dataFolder().empty() ? fs::path() : dataFolder() / "assets";
}

fs::path InstallLayout::fontFolder() {
    return dataFolder().empty() ? fs::path() : dataFolder() / "fonts";
}

fs::path InstallLayout::demoContentFolder() {
    return dataFolder().empty() ? fs::path() : dataFolder() / "content";
}

std::string InstallLayout::demoContentUrl() {
    return dataFolder().empty() ? std::string() : fileUrl(demoContentFolder());
}

std::string InstallLayout::fileUrl(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Bytes are taken unsigned so that c >> 4 stays within 0 to 15: a space (0x20) becomes %20.
    for (unsigned char c : path.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kHex[c >> 4]);
            url.push_back(kHex[c & 0x0F]);
        }
    }
    return url;
}

} // namespace zv
