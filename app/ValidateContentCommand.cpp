/*
 * Prints a notice to stderr and returns 2 without reading its arguments.
 */
#include "app/ToolCommands.h"

#include <cstdio>

namespace zorvik {

int runValidateContentCommand(const std::vector<std::string>& /*args*/) {
    std::fprintf(stderr, "zorvik --validate-content: not available yet\n");
    return 2;
}

} // namespace zorvik
