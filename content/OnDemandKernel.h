#pragma once

// simdjson's On-Demand front end for each kernel this build can run.
//
// simdjson compiles On-Demand only for its built-in kernel, the one the compiler may always use
// (on a plain x86-64 build the fallback kernel, whatever the processor has); its library finds
// the processor's best kernel at run time, but only for the parts it compiled itself (the
// structural index of On-Demand among them). Including this header compiles the front end a
// second time under `simdjson::haswell` inside simdjson's haswell target region, from the section
// of simdjson's header the build copies out (see cmake/Dependencies.cmake). Nothing else of the
// program is built for that instruction set: code that uses `simdjson::haswell::ondemand` must
// be in the same region itself (SIMDJSON_TARGET_HASWELL ... SIMDJSON_UNTARGET_HASWELL) and may
// run only when OnDemandKernel::best() says Haswell.

#include <simdjson.h>

#if ZV_SIMDJSON_ONDEMAND_GENERIC && SIMDJSON_IS_X86_64 && SIMDJSON_IMPLEMENTATION_HASWELL &&       \
    !SIMDJSON_CAN_ALWAYS_RUN_HASWELL
#define ZV_ONDEMAND_HASWELL 1
SIMDJSON_TARGET_HASWELL
#pragma push_macro("SIMDJSON_BUILTIN_IMPLEMENTATION")
#undef SIMDJSON_BUILTIN_IMPLEMENTATION
#define SIMDJSON_BUILTIN_IMPLEMENTATION haswell
#include <zv_simdjson_ondemand.h>
#pragma pop_macro("SIMDJSON_BUILTIN_IMPLEMENTATION")
SIMDJSON_UNTARGET_HASWELL
#else
#define ZV_ONDEMAND_HASWELL 0
#endif

namespace zorvik {

// Which On-Demand front end to run on this processor, chosen once.
class OnDemandKernel {
public:
    enum class Kind {
        Builtin, // simdjson::ondemand, compiled for the baseline instruction set
        Haswell, // simdjson::haswell::ondemand (AVX2), where the build has it
    };

    // Haswell when the build has it and simdjson's run-time choice of kernel is haswell or
    // icelake (a processor with AVX2); the built-in front end otherwise. The environment
    // variable SIMDJSON_FORCE_IMPLEMENTATION (read by simdjson at the first parse) overrides
    // the processor's choice, e.g. "fallback" to run the built-in front end everywhere.
    static Kind best();
    static const char* name(Kind kind);
};

} // namespace zorvik
