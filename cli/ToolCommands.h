#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Command-line tools. Each takes its own arguments (without the tool name), prints its result to
// standard output and problems to standard error, and returns the exit status.
int runCardCommand(const std::vector<std::string>& args);
// A shared loadout's name and what of it was left out, printed after its card (`zorvik open`).
struct CardLoadout {
    std::string name;
    std::vector<std::string> leftOut;
};
// The card, then `loadout` (when given): in text, "Loadout" and "Left out" lines after a blank
// line; in JSON, a "loadout" object {"name", "leftOut"}.
int runCardCommandWithLoadout(const std::vector<std::string>& args, const CardLoadout* loadout);
int runShareCommand(const std::vector<std::string>& args);
int runOpenCommand(const std::vector<std::string>& args);
int runChartCommand(const std::vector<std::string>& args);
int runCrossoverCommand(const std::vector<std::string>& args);
int runListCommand(const std::vector<std::string>& args);
int runDiffCommand(const std::vector<std::string>& args);
int runValidateContentCommand(const std::vector<std::string>& args);
int runExportCommand(const std::vector<std::string>& args);
int runImportCommand(const std::vector<std::string>& args);

// One entry of the tools' table (ToolCommands.cpp): a tool run as `zorvik NAME ARGS...`, which
// prints `usage` for --help. (`--validate-content` is an option of its own: it runs in the app's
// program, since checking picture links takes the network library's URL parser.)
struct ToolCommand {
    std::string_view name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
    // It reads a content set (a document or the cache): run with the heap in large pages
    // (HeapPages).
    bool readsContent = false;
};

// The tool called `name`, or null.
const ToolCommand* findToolCommand(std::string_view name);

// Runs the tool called `name` with its own arguments (its usage for --help); status 2 for an
// unknown name.
int runToolCommand(std::string_view name, const std::vector<std::string>& args);

} // namespace zorvik
