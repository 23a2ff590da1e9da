/*
 * Looks up the app's executable next to the running program or in the libexec folder, then
 * replaces the process with it. Control comes back to the caller only when that fails.
 */
#include "cli/AppProgram.h"

#include "cli/HeapPages.h"
#include "engine/platform/InstallLayout.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zorvik {

namespace fs = std::filesystem;

fs::path AppProgram::find(const fs::path& programFolder) {
    if (programFolder.empty()) {
        return {};
    }
    for (const fs::path& candidate :
         {programFolder / kName, programFolder / ".." / "libexec" / "zorvik" / kName}) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            std::error_code ec;
            fs::path canonical = fs::canonical(candidate, ec);
            // If the path cannot be resolved, the candidate is still usable and is only tidied as
            // text.
            return ec ? candidate.lexically_normal() : canonical;
        }
    }
    return {};
}

int AppProgram::exec(char** argv) {
    const fs::path program = find(zv::InstallLayout::programFolder());
    if (program.empty()) {
        std::fprintf(stderr, "zorvik: the app's program (%s) is not installed beside %s\n", kName,
                     zv::InstallLayout::programFolder().c_str());
        return 1;
    }
    std::string name = program.string();
    // argv[0] points into name's buffer, so name must stay alive and unchanged until execv.
    argv[0] = name.data();
    HeapPages::ask(); // the app reads and downloads content sets

    ::execv(name.c_str(), argv);
    // A successful execv does not return, so reaching this line means errno holds its failure.
    std::fprintf(stderr, "zorvik: cannot start %s: %s\n", name.c_str(), std::strerror(errno));
    return 1;
}

} // namespace zorvik
