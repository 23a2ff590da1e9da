/*
 * Turns the large page setting on through an environment variable, which takes effect only in a
 * process started afterwards; hence the restart through /proc/self/exe.
 */
#include "cli/HeapPages.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zorvik {

namespace {

constexpr const char* kVariable = "GLIBC_TUNABLES";
constexpr std::string_view kSetting = "glibc.malloc.hugetlb=1";

} // namespace

bool HeapPages::asked() {
    const char* value = std::getenv(kVariable);
    return value != nullptr && std::string_view(value).find(kSetting) != std::string_view::npos;
}

void HeapPages::ask() {
    if (asked()) {
        return;
    }
    const char* value = std::getenv(kVariable);
    std::string tunables = value != nullptr && *value != '\0' ? std::string(value) + ":" : "";
    tunables += kSetting;
    ::setenv(kVariable, tunables.c_str(), 1);
}

void HeapPages::restartWithThem(char** argv) {
    // The restarted process inherits the setting and stops here, which keeps it from restarting
    // itself again.
    if (asked()) {
        return;
    }
    const char* value = std::getenv(kVariable);
    const bool had = value != nullptr;
    // Copied because the setenv in ask() may invalidate the pointer getenv returned.
    const std::string before = had ? value : "";
    ask();
    ::execv("/proc/self/exe", argv);
    // Not run again: the environment as it was.
    if (had) {
        ::setenv(kVariable, before.c_str(), 1);
    } else {
        ::unsetenv(kVariable);
    }
}

} // namespace zorvik
