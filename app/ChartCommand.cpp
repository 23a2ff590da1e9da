/*
 * Prints a notice to stderr and returns 2, whatever the arguments.
 */
#include "app/ToolCommands.h"

#include <cstdio>

namespace zorvik {

int runChartCommand(const std::vector<std::string>& /*args*/) {
    std::fprintf(stderr, "zorvik chart: not available yet\n");
    return 2;
}

} // namespace zorvik
