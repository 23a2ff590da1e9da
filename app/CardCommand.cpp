/*
 * Prints a notice to stderr and returns 2, whatever the arguments.
 */
#include "app/ToolCommands.h"

#include <cstdio>

namespace zorvik {

int runCardCommand(const std::vector<std::string>& /*args*/) {
    std::fprintf(stderr, "zorvik card: not available yet\n");
    return 2;
}

} // namespace zorvik
