#pragma once

namespace zorvik {

// Parses the command line and runs what it asks for: the app (windowed or headless) or one of
// the command-line tools. Returns the process exit status.
int runCommandLine(int argc, char** argv);

} // namespace zorvik
