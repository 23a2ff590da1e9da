#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <string_view>

namespace zv {

// The app's logging facility: Log(message) writes "[ZV] <message>" at information level.
class ZVDebug {
public:
    static void Log(std::string_view message) {
        zv::Log::info(std::string("[ZV] ").append(message));
    }
};

} // namespace zv
