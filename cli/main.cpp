/*
 * Forwards the arguments to runCommandLine and exits with its status.
 */
#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    return zorvik::runCommandLine(argc, argv);
}
