#include "cli/AppProgram.h"
#include "cli/CommandLine.h"
#include "cli/HeapPages.h"
#include "cli/ToolCommands.h"

// `zorvik`: the command-line tools run here; the app runs in its own program (AppProgram).
int main(int argc, char** argv) {
    // The tools that read a content set do so with the heap in large pages.
    if (const zorvik::ToolCommand* tool = argc > 1 ? zorvik::findToolCommand(argv[1]) : nullptr;
        tool != nullptr && tool->readsContent) {
        zorvik::HeapPages::restartWithThem(argv);
    }
    const auto handOver = [argv](const auto&) { return zorvik::AppProgram::exec(argv); };
    return zorvik::runCommandLine(argc, argv, {handOver, handOver});
}
