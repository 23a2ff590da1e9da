#include "app/AppRunner.h"

#include <cstdio>

namespace zorvik {

int runApp(const AppOptions& /*options*/) {
    std::fprintf(stderr, "zorvik: the app is not built yet\n");
    return 1;
}

int runToolCommand(const std::string& tool, const std::vector<std::string>& /*args*/) {
    std::fprintf(stderr, "zorvik: '%s' is not available yet\n", tool.c_str());
    return 2;
}

} // namespace zorvik
