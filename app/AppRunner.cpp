#include "app/AppRunner.h"

#include "app/ToolCommands.h"

#include <cstdio>

namespace zorvik {

int runApp(const AppOptions& /*options*/) {
    std::fprintf(stderr, "zorvik: the app is not built yet\n");
    return 1;
}

int runToolCommand(const std::string& tool, const std::vector<std::string>& args) {
    if (tool == "card") {
        return runCardCommand(args);
    }
    if (tool == "chart") {
        return runChartCommand(args);
    }
    if (tool == "validate-content") {
        return runValidateContentCommand(args);
    }
    std::fprintf(stderr, "zorvik: unknown tool '%s'\n", tool.c_str());
    return 2;
}

} // namespace zorvik
