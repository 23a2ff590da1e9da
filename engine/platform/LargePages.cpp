/*
 * Narrows a buffer to the whole pages inside it and passes these to madvise, so memory that shares
 * its edge pages is left alone.
 */
#include "engine/platform/LargePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zv {

void LargePages::advise([[maybe_unused]] char* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLarge = kSize;
    if (size < 2 * kLarge) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Start rounds up, end rounds down: 4 MB beginning at 3 MB spans 3 to 7, so 4 to 6 is advised.
    const std::uintptr_t first = (begin + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (begin + size) & ~(kLarge - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
}

void LargePages::discard([[maybe_unused]] char* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + size) & ~(page - 1);
    // A buffer within one page can give last below first, and the subtraction would wrap.
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

} // namespace zv
