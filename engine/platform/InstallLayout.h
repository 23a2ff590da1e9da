#pragma once

#include <filesystem>
#include <string>

namespace zv {

// Where the program's read-only files are: the assets, the fonts and the bundled demo content
// under one data folder, found from the program's own location:
//   <program folder>/share/zorvik       a build folder (its files linked in at configure time)
//   <program folder>/../share/zorvik    an installed tree (bin/zorvik beside share/zorvik)
//   <program folder>/../../share/zorvik the app's program in an installed tree
//                                       (libexec/zorvik/zorvik-app)
//   <install prefix>/share/zorvik       the prefix the program was built for
// The first that holds an "assets" folder wins; an installed tree moved elsewhere still finds
// its files. The folder is resolved once and kept.
class InstallLayout {
public:
    // The folder of the running program (/proc/self/exe), "" when it cannot be read.
    static const std::filesystem::path& programFolder();
    // The data folder (canonical), or "" when none of the places holds one.
    static const std::filesystem::path& dataFolder();
    // <data folder>/assets, <data folder>/fonts, <data folder>/content; "" without a data folder.
    static std::filesystem::path assetsFolder();
    static std::filesystem::path fontFolder();
    static std::filesystem::path demoContentFolder();
    // The demo content as a base URL ("file:///.../content"), "" without a data folder.
    static std::string demoContentUrl();

    // A file URL for an absolute path, with the characters that URLs cannot hold
    // percent-encoded.
    static std::string fileUrl(const std::filesystem::path& path);

    // The data folder found from `programFolder` (the search above without the cache).
    static std::filesystem::path findDataFolder(const std::filesystem::path& programFolder);
};

} // namespace zv
