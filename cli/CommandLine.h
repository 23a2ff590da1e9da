#pragma once

#include "cli/AppOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvik {

// What the command line hands to the app's program: `zorvik` runs that program in its place
// (AppProgram) for both, and the app's program runs them in process.
struct AppParts {
    // The app itself, windowed or headless (runApp).
    std::function<int(const AppOptions& options)> startApp;
    // --validate-content FILE... [--strict] (runValidateContentCommand).
    std::function<int(const std::vector<std::string>& args)> validateContent;
};

// Parses the command line and runs what it asks for: one of the command-line tools, or one of
// `app`'s parts. Returns the process exit status.
int runCommandLine(int argc, char** argv, const AppParts& app);

} // namespace zorvik
