function(zv_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
        -Wimplicit-fallthrough -Wcast-qual -Wformat=2 -Wmissing-declarations -Wuninitialized)
    # A member read before its constructor ran, a value read on a path that never set it.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE -Wconditional-uninitialized)
    else()
        target_compile_options(${target} PRIVATE -Wmaybe-uninitialized)
    endif()
    if(ZV_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
