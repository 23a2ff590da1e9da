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
