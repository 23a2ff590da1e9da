#pragma once

#include <string>
#include <vector>

namespace zorvik {

// Command-line tools. Each takes its own arguments (without the tool name), prints its result to
// standard output and problems to standard error, and returns the exit status.
int runCardCommand(const std::vector<std::string>& args);
int runChartCommand(const std::vector<std::string>& args);
int runCrossoverCommand(const std::vector<std::string>& args);
int runListCommand(const std::vector<std::string>& args);
int runValidateContentCommand(const std::vector<std::string>& args);
int runExportCommand(const std::vector<std::string>& args);
int runImportCommand(const std::vector<std::string>& args);

} // namespace zorvik
