#pragma once

#include <filesystem>

namespace zorvik {

// The app lives in a program of its own (cli/app/main.cpp, built as `zorvik-app`), so that
// `zorvik` itself links neither the window, nor the fonts, pictures or network libraries: the
// tools and --version start without loading them. `zorvik` hands the command line to that
// program when it asks for the app. One command for the user either way.
class AppProgram {
public:
    static constexpr const char* kName = "zorvik-app";

    // Where the app's program is for a `zorvik` in `programFolder`: beside it (a build folder),
    // else <program folder>/../libexec/zorvik (an installed tree). "" when neither holds it.
    static std::filesystem::path find(const std::filesystem::path& programFolder);

    // Replaces this process by the app's program with the same arguments (same process id,
    // standard streams and environment). Returns only when it cannot: status 1, the reason on
    // standard error.
    static int exec(char** argv);
};

} // namespace zorvik
