# Compiler and linker settings that hold for the whole tree.

set(TARNMOOR_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty for none")
option(TARNMOOR_STRICT "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# mold links faster, where the compiler can use it: a cross compiler may find none for its target.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold TARNMOOR_LINKS_WITH_MOLD)
if(TARNMOOR_LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members out on purpose, and GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Wno-restrict -fno-math-errno)
if(TARNMOOR_STRICT)
    add_compile_options(-Werror)
endif()
if(TARNMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${TARNMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${TARNMOOR_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
# Exported symbols give logged call stacks their function names.
add_link_options(-rdynamic LINKER:--as-needed)

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
include_directories(${CMAKE_SOURCE_DIR})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
link_libraries(fmt::fmt Threads::Threads)

enable_testing()
include(GoogleTest)
