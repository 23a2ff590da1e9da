#pragma once

#include <cstddef>

namespace zv {

// Large buffers filled once (a downloaded body, a document read whole) backed by large pages
// where the system offers them: filling one then costs a page fault per 2 MB instead of one per
// 4 KB. Only advice: nothing changes where the system does not take it.
class LargePages {
public:
    // Advises the whole 2 MB pages inside [data, data + size); buffers under 4 MB are left as
    // they are.
    static void advise(char* data, std::size_t size);
};

} // namespace zv
