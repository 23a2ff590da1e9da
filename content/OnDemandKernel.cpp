/*
 * Picks the front end on the first call and keeps that choice for the whole run.
 */
#include "content/OnDemandKernel.h"

#include <string_view>

namespace zorvik {

OnDemandKernel::Kind OnDemandKernel::best() {
    static const Kind chosen = [] {
        if (!ZV_ONDEMAND_HASWELL) {
            return Kind::Builtin;
        }
        const std::string_view active = simdjson::get_active_implementation()->name();
        return active == "haswell" || active == "icelake" ? Kind::Haswell : Kind::Builtin;
    }();
    return chosen;
}

const char* OnDemandKernel::name(Kind kind) {
    // The built-in kernel differs between builds, so its name is asked of simdjson.
    return kind == Kind::Haswell ? "haswell" : simdjson::builtin_implementation()->name().c_str();
}

} // namespace zorvik
