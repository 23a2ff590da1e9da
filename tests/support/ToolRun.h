#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zv::test {

// What a command-line tool's entry function printed when run in this process, and its status.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `tool` with `args` and collects its standard output and error apart.
ToolRun runTool(const std::function<int(const std::vector<std::string>&)>& tool,
                const std::vector<std::string>& args);

} // namespace zv::test
