#pragma once

#include <string>

namespace zv {

// Random version-4 UUIDs from the operating system's random source, in the lower-case
// 8-4-4-4-12 text form ("3f2b8c1e-9d4a-4f6b-8a2e-1c3d5e7f9a0b").
class Uuid {
public:
    static std::string v4();
};

} // namespace zv
