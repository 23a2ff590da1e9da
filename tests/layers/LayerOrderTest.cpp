// Includes point one way: every #include "..." of a source folder names a file of its own level or
// of a level below it, in the order written down in docs/layers.txt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Folder (relative to the repository root) → level, lowest 0.
using Levels = std::map<std::string, int>;

Levels readLevels(const fs::path& file) {
    Levels levels;
    std::ifstream in(file);
    std::string line;
    int level = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string folder;
        while (words >> folder) {
            levels[folder] = level;
        }
        ++level;
    }
    return levels;
}

// The listed folder that holds `path` (the longest listed prefix), if any.
std::optional<std::string> folderOf(const Levels& levels, const std::string& path) {
    std::optional<std::string> best;
    for (const auto& [folder, level] : levels) {
        if (path.rfind(folder + "/", 0) == 0 && (!best || folder.size() > best->size())) {
            best = folder;
        }
    }
    return best;
}

struct Violation {
    std::string where; // file:line
    std::string text;
};

// Every include of the files below the listed folders that points to a later level, or to a
// file of the repository outside every listed folder.
std::vector<Violation> violations(const fs::path& root, const Levels& levels) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> found;
    for (const auto& [folder, level] : levels) {
        if (!fs::is_directory(root / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (folderOf(levels, file) != folder) {
                continue; // a nested folder listed on its own is checked as that folder
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) {
                    continue;
                }
                const std::string target = m[1].str();
                const std::optional<std::string> targetFolder = folderOf(levels, target);
                const std::string where = file + ":" + std::to_string(number);
                if (!targetFolder) {
                    if (fs::exists(root / target)) {
                        found.push_back({where, "includes " + target + ", outside every layer"});
                    }
                    continue;
                }
                if (levels.at(*targetFolder) > level) {
                    found.push_back({where, "includes " + target + " (" + *targetFolder +
                                                " comes after " + folder + ")"});
                }
            }
        }
    }
    return found;
}

TEST(LayerOrder, EveryIncludePointsToItsOwnOrAnEarlierLevel) {
    const fs::path root = ZV_SOURCE_DIR;
    const Levels levels = readLevels(root / "docs/layers.txt");
    ASSERT_GT(levels.size(), 10u) << "docs/layers.txt lists the layers";
    for (const Violation& v : violations(root, levels)) {
        ADD_FAILURE() << v.where << ": " << v.text;
    }
}

TEST(LayerOrder, ReportsAnUpwardIncludeWithItsFileAndLine) {
    const fs::path dir = fs::temp_directory_path() / ("zv-layers-" + std::to_string(::getpid()));
    fs::create_directories(dir / "low");
    fs::create_directories(dir / "high");
    std::ofstream(dir / "high/High.h") << "#pragma once\n";
    std::ofstream(dir / "low/Low.cpp") << "#include \"low/Low.h\"\n\n#include \"high/High.h\"\n";
    std::ofstream(dir / "high/Ok.cpp") << "#include \"low/Low.h\"\n";
    const Levels levels{{"low", 0}, {"high", 1}};
    const std::vector<Violation> found = violations(dir, levels);
    fs::remove_all(dir);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].where, "low/Low.cpp:3");
    EXPECT_EQ(found[0].text, "includes high/High.h (high comes after low)");
}

} // namespace
