# Every dependency comes from the distribution's packages (installed by ./zv setup).
find_package(PkgConfig REQUIRED)

find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
if(NOT TARGET SDL2::ttf)
    add_library(SDL2::ttf ALIAS PkgConfig::SDL2_TTF)
endif()
if(NOT TARGET SDL2::image)
    add_library(SDL2::image ALIAS PkgConfig::SDL2_IMAGE)
endif()

find_package(CURL REQUIRED)
# simdjson reads the large content documents; nlohmann::json reads and writes the small documents
# we produce ourselves (preferences, the driver's dump, the tools' --json output): simdjson 3.0
# has no writer.
find_package(simdjson REQUIRED)
# simdjson 3.0 compiles its On-Demand front end once, for the kernel the compiler may always use
# (the fallback kernel on a plain x86-64 build), while its library picks the processor's best
# kernel at run time for everything else. The front end is generic code in one section of the
# single header, written once per kernel namespace: the build copies that section out of the
# installed header (up to its serialisation part, which we do not use and which defines one
# function outside the kernel namespace) so that content/OnDemandKernel.h can compile it a second
# time for the haswell kernel, inside simdjson's own target region (the rest of the program keeps
# the baseline instruction set). Without the section (another simdjson layout) only the built-in
# kernel runs.
get_target_property(ZV_SIMDJSON_INCLUDES simdjson::simdjson INTERFACE_INCLUDE_DIRECTORIES)
find_file(ZV_SIMDJSON_HEADER simdjson.h HINTS ${ZV_SIMDJSON_INCLUDES} NO_CACHE)
set(ZV_SIMDJSON_ONDEMAND_GENERIC 0)
set(ZV_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
if(ZV_SIMDJSON_HEADER)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZV_SIMDJSON_HEADER})
    file(READ ${ZV_SIMDJSON_HEADER} zv_simdjson_text)
    set(zv_begin "/* begin file include/simdjson/generic/implementation_simdjson_result_base.h */")
    set(zv_end "/* begin file include/simdjson/generic/ondemand/serialization-inl.h */")
    string(FIND "${zv_simdjson_text}" "${zv_begin}" zv_begin_at)
    string(FIND "${zv_simdjson_text}" "${zv_end}" zv_end_at)
    if(zv_begin_at GREATER -1 AND zv_end_at GREATER zv_begin_at)
        math(EXPR zv_length "${zv_end_at} - ${zv_begin_at}")
        string(SUBSTRING "${zv_simdjson_text}" ${zv_begin_at} ${zv_length} zv_section)
        # A field is a std::pair of a key and a value, and std::pair's constructors are compiled
        # outside the target region: they may call the key's and the value's default
        # constructors, but not force them inline.
        foreach(zv_type raw_json_string value)
            string(REPLACE "simdjson_inline ${zv_type}() noexcept = default;"
                           "${zv_type}() noexcept = default;" zv_section "${zv_section}")
        endforeach()
        file(MAKE_DIRECTORY ${ZV_GENERATED_DIR})
        file(WRITE ${ZV_GENERATED_DIR}/zv_simdjson_ondemand.h.new
             "// Copied by the build from ${ZV_SIMDJSON_HEADER}: simdjson's generic On-Demand\n"
             "// section, compiled once more by content/OnDemandKernel.h.\n${zv_section}\n")
        file(COPY_FILE ${ZV_GENERATED_DIR}/zv_simdjson_ondemand.h.new
             ${ZV_GENERATED_DIR}/zv_simdjson_ondemand.h ONLY_IF_DIFFERENT)
        file(REMOVE ${ZV_GENERATED_DIR}/zv_simdjson_ondemand.h.new)
        set(ZV_SIMDJSON_ONDEMAND_GENERIC 1)
    endif()
    unset(zv_simdjson_text)
    unset(zv_section)
endif()
if(NOT ZV_SIMDJSON_ONDEMAND_GENERIC)
    message(STATUS "simdjson: no generic On-Demand section found; only its built-in kernel runs")
endif()
# xxHash checks the content cache (its XXH3 runs at memory speed; the cache is read at start).
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)
# libqrencode draws a loadout code as a QR symbol, libpng writes it (the tools do not load the
# window's picture library).
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_package(PNG REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

if(ZV_BUILD_TESTS OR ZV_BUILD_BENCH)
    find_package(GTest REQUIRED)
    find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
    add_library(zv_httplib INTERFACE)
    target_include_directories(zv_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
    target_link_libraries(zv_httplib INTERFACE Threads::Threads)
    # The distribution ships cpp-httplib compiled: link its library, with the flags it was built
    # with (they change the class layouts).
    pkg_check_modules(CPP_HTTPLIB IMPORTED_TARGET cpp-httplib)
    if(CPP_HTTPLIB_FOUND)
        target_link_libraries(zv_httplib INTERFACE PkgConfig::CPP_HTTPLIB)
    endif()
endif()
if(ZV_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

set(ZV_FONT_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH
    "Folder holding Roboto-Regular.ttf, Roboto-Bold.ttf and Roboto-Italic.ttf")
