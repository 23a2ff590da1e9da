#pragma once

#include "cli/AppOptions.h"

#include <string>

namespace zorvik {

// Starts the app with its window (or headless with --headless) and runs until it quits or the
// automation script ends. Returns the exit status; 2 without starting when another instance
// holds the data folder. Only the app's own program (cli/app/main.cpp) links this.
int runApp(const AppOptions& options);

// The content server base URL used when none is given: the bundled demo content folder of the
// source tree, as a file URL.
std::string defaultContentBaseUrl();

} // namespace zorvik
