#include "cli/AppRunner.h"
#include "cli/CommandLine.h"
#include "cli/ToolCommands.h"

// `zorvik-app`: the app with its window, fonts, pictures and network, and the content check that
// needs them. `zorvik` runs it with its own command line.
int main(int argc, char** argv) {
    return zorvik::runCommandLine(argc, argv, {zorvik::runApp, zorvik::runValidateContentCommand});
}
