# Compiler settings shared by every target: warnings as errors, exact 32-bit float arithmetic,
# and the quick-build helpers when the machine has them.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
# -O3 trips a false warning in string concatenation; -O2 everywhere.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

add_library(brindlecove_options INTERFACE)
target_compile_options(brindlecove_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    -ffp-contract=off)

if(BRINDLECOVE_SANITIZE)
    target_compile_options(brindlecove_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                         -fno-sanitize-recover=undefined)
    target_link_options(brindlecove_options INTERFACE -fsanitize=address,undefined)
endif()
if(BRINDLECOVE_COVERAGE)
    target_compile_options(brindlecove_options INTERFACE --coverage)
    target_link_options(brindlecove_options INTERFACE --coverage)
endif()

# Gathers the sources of one layer; new files are picked up on the next build.
function(brindlecove_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
