#include "cli/AppProgram.h"
#include "cli/CommandLine.h"

// `zorvik`: the command-line tools run here; the app runs in its own program (AppProgram).
int main(int argc, char** argv) {
    const auto handOver = [argv](const auto&) { return zorvik::AppProgram::exec(argv); };
    return zorvik::runCommandLine(argc, argv, {handOver, handOver});
}
