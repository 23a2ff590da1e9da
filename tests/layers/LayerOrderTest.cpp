// Includes point one way: every #include "..." of a source folder names a file of its own level or
// of a level below it, in the order written down in docs/layers.txt; no files of different
// folders include each other in a circle (a header and its source are one unit), and no header
// includes, however indirectly, a header that includes it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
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

// An include allowed against the order, with the reason it has to be.
struct Exception {
    std::string file;
    std::string target;
    std::string reason;
};

// The only include against the order. A stat-group filter button of the stat card changes the
// stat controller's groups and saves them in one tap (the controller's announcement rebuilds the
// card); it is a widget because the stat card and its layouts pair two of them as a switch.
const std::vector<Exception> kExceptions{
    {"widgets/FilterButton.cpp", "app/WeaponStatController.h",
     "the filter's tap changes and saves the stat controller's stat groups"},
};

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

struct Include {
    int line = 0;
    std::string target;
};

// Every source file below the listed folders (its path relative to `root`) → its includes of
// "..." form.
using Sources = std::map<std::string, std::vector<Include>>;

Sources readSources(const fs::path& root, const Levels& levels) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Sources sources;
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
                continue; // a nested folder listed on its own is read as that folder
            }
            std::vector<Include>& includes = sources[file];
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (std::regex_search(line, m, include)) {
                    includes.push_back({number, m[1].str()});
                }
            }
        }
    }
    return sources;
}

struct Violation {
    std::string where; // file:line
    std::string text;
};

// Every include of the files below the listed folders that points to a later level, or to a
// file of the repository outside every listed folder, except the named exceptions.
std::vector<Violation> violations(const fs::path& root, const Levels& levels,
                                  const Sources& sources,
                                  const std::vector<Exception>& exceptions) {
    std::vector<Violation> found;
    for (const auto& [file, includes] : sources) {
        const std::string folder = *folderOf(levels, file);
        for (const Include& include : includes) {
            const std::string& target = include.target;
            const std::string where = file + ":" + std::to_string(include.line);
            const std::optional<std::string> targetFolder = folderOf(levels, target);
            if (!targetFolder) {
                if (fs::exists(root / target)) {
                    found.push_back({where, "includes " + target + ", outside every layer"});
                }
                continue;
            }
            const bool excepted = std::any_of(exceptions.begin(), exceptions.end(), [&](auto& e) {
                return e.file == file && e.target == target;
            });
            if (levels.at(*targetFolder) > levels.at(folder) && !excepted) {
                found.push_back({where, "includes " + target + " (" + *targetFolder +
                                            " comes after " + folder + ")"});
            }
        }
    }
    return found;
}

// A directed graph of names.
using Graph = std::map<std::string, std::set<std::string>>;

// The groups of nodes that reach each other (Tarjan), only those of more than one node.
std::vector<std::vector<std::string>> knots(const Graph& graph) {
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        const int own = static_cast<int>(index.size());
        index[node] = own;
        low[node] = own;
        stack.push_back(node);
        onStack.insert(node);
        if (auto edges = graph.find(node); edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (!index.contains(next)) {
                    visit(next);
                    low[node] = std::min(low[node], low[next]);
                } else if (onStack.contains(next)) {
                    low[node] = std::min(low[node], index[next]);
                }
            }
        }
        if (low[node] == index[node]) {
            std::vector<std::string> knot;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                knot.push_back(member);
            } while (member != node);
            if (knot.size() > 1) {
                std::sort(knot.begin(), knot.end());
                found.push_back(std::move(knot));
            }
        }
    };
    for (const auto& [node, edges] : graph) {
        if (!index.contains(node)) {
            visit(node);
        }
    }
    return found;
}

// The shortest circle through the knot's first node, written "a -> b -> a".
std::string circleText(const Graph& graph, const std::vector<std::string>& knot) {
    const std::set<std::string> members(knot.begin(), knot.end());
    const std::string& start = knot.front();
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> queue{start};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const std::string& next : graph.at(queue[i])) {
            if (next == start) {
                std::vector<std::string> back;
                for (std::string at = queue[i]; at != start; at = cameFrom[at]) {
                    back.push_back(at);
                }
                std::string text = start;
                for (auto it = back.rbegin(); it != back.rend(); ++it) {
                    text += " -> " + *it;
                }
                return text + " -> " + start;
            }
            if (members.contains(next) && !cameFrom.contains(next) && next != start) {
                cameFrom[next] = queue[i];
                queue.push_back(next);
            }
        }
    }
    return start;
}

std::string withoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

// Every circle of units (a header and its source, named without extension) whose units lie in
// more than one folder; a circle inside one folder is that folder's own affair.
std::vector<std::string> unitCircles(const fs::path& root, const Sources& sources) {
    Graph units;
    for (const auto& [file, includes] : sources) {
        const std::string unit = withoutExtension(file);
        units[unit];
        for (const Include& include : includes) {
            const std::string target = withoutExtension(include.target);
            if (target != unit && fs::exists(root / include.target)) {
                units[unit].insert(target);
                units[target];
            }
        }
    }
    std::vector<std::string> found;
    for (const std::vector<std::string>& knot : knots(units)) {
        std::set<std::string> folders;
        for (const std::string& unit : knot) {
            folders.insert(fs::path(unit).parent_path().generic_string());
        }
        if (folders.size() > 1) {
            found.push_back(circleText(units, knot));
        }
    }
    return found;
}

// Every circle of headers including each other, in any folder.
std::vector<std::string> headerCircles(const fs::path& root, const Sources& sources) {
    Graph headers;
    for (const auto& [file, includes] : sources) {
        if (!file.ends_with(".h")) {
            continue;
        }
        headers[file];
        for (const Include& include : includes) {
            if (include.target.ends_with(".h") && fs::exists(root / include.target)) {
                headers[file].insert(include.target);
                headers[include.target];
            }
        }
    }
    std::vector<std::string> found;
    for (const std::vector<std::string>& knot : knots(headers)) {
        found.push_back(circleText(headers, knot));
    }
    return found;
}

TEST(LayerOrder, TheRepositoryKeepsItsLayers) {
    const fs::path root = ZV_SOURCE_DIR;
    const Levels levels = readLevels(root / "docs/layers.txt");
    ASSERT_GT(levels.size(), 10u) << "docs/layers.txt lists the layers";
    const Sources sources = readSources(root, levels);
    for (const Violation& v : violations(root, levels, sources, kExceptions)) {
        ADD_FAILURE() << v.where << ": " << v.text;
    }
    for (const std::string& circle : unitCircles(root, sources)) {
        ADD_FAILURE() << "files of different folders include each other: " << circle;
    }
    for (const std::string& circle : headerCircles(root, sources)) {
        ADD_FAILURE() << "headers include each other: " << circle;
    }
    // Every exception is still needed (a stale one would let a later include through unseen).
    const std::vector<Violation> unexcepted = violations(root, levels, sources, {});
    for (const Exception& e : kExceptions) {
        EXPECT_TRUE(std::any_of(unexcepted.begin(), unexcepted.end(),
                                [&](const Violation& v) {
                                    return v.where.starts_with(e.file + ":") &&
                                           v.text.starts_with("includes " + e.target + " ");
                                }))
            << e.file << " no longer includes " << e.target << "; drop its exception";
    }
}

// A small tree in a temporary folder, removed again at the end.
class LayerFixture : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    const fs::path dir = fs::temp_directory_path() /
                         ("zv-layers-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const Levels levels{{"low", 0}, {"high", 1}, {"high/top", 2}};
};

TEST_F(LayerFixture, ReportsAnUpwardIncludeWithItsFileAndLineUnlessExcepted) {
    write("high/High.h", "#pragma once\n");
    write("high/top/Top.h", "#pragma once\n");
    write("low/Low.cpp", "#include \"low/Low.h\"\n\n#include \"high/High.h\"\n");
    write("low/Other.cpp", "#include \"high/High.h\"\n");
    write("high/Ok.cpp", "#include \"low/Low.h\"\n");
    write("high/Up.cpp", "#include \"high/top/Top.h\"\n");
    const std::vector<Violation> found = violations(dir, levels, readSources(dir, levels),
                                                    {{"low/Other.cpp", "high/High.h", "a reason"}});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].where, "high/Up.cpp:1");
    EXPECT_EQ(found[0].text, "includes high/top/Top.h (high/top comes after high)");
    EXPECT_EQ(found[1].where, "low/Low.cpp:3");
    EXPECT_EQ(found[1].text, "includes high/High.h (high comes after low)");
}

TEST_F(LayerFixture, FindsACircleOfUnitsAcrossFoldersButNotInsideOne) {
    // high/A.cpp -> high/top/B.h, high/top/B.cpp -> high/C.h, high/C.cpp -> high/A.h: a circle
    // through two folders with no header including another.
    write("high/A.h", "#pragma once\n");
    write("high/A.cpp", "#include \"high/A.h\"\n#include \"high/top/B.h\"\n");
    write("high/top/B.h", "#pragma once\n");
    write("high/top/B.cpp", "#include \"high/top/B.h\"\n#include \"high/C.h\"\n");
    write("high/C.h", "#pragma once\n");
    write("high/C.cpp", "#include \"high/C.h\"\n#include \"high/A.h\"\n");
    // A view and its row knowing each other inside one folder.
    write("low/View.h", "#pragma once\n");
    write("low/View.cpp", "#include \"low/Row.h\"\n");
    write("low/Row.h", "#pragma once\n");
    write("low/Row.cpp", "#include \"low/View.h\"\n");
    const Sources sources = readSources(dir, levels);
    EXPECT_EQ(unitCircles(dir, sources),
              std::vector<std::string>{"high/A -> high/top/B -> high/C -> high/A"});
    EXPECT_TRUE(headerCircles(dir, sources).empty());
}

TEST_F(LayerFixture, FindsHeadersIncludingEachOtherThroughAThird) {
    write("low/X.h", "#pragma once\n#include \"low/Y.h\"\n");
    write("low/Y.h", "#pragma once\n#include \"low/Z.h\"\n");
    write("low/Z.h", "#pragma once\n#include \"low/X.h\"\n");
    write("low/Fine.h", "#pragma once\n#include \"low/X.h\"\n");
    EXPECT_EQ(headerCircles(dir, readSources(dir, levels)),
              std::vector<std::string>{"low/X.h -> low/Y.h -> low/Z.h -> low/X.h"});
}

} // namespace
