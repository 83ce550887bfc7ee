# The browser build (preset `web`, em++): the same engine and SDL backend over the libraries that
# tools/web-deps builds from Debian's sources into the user's cache. Defines the targets the desktop
# build gets from pkg-config, under the same names, and the flags every target of the build shares.
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "The browser build needs CMake 3.19 or later (file(GENERATE) with permissions).")
endif()

# The libraries: tools/web-deps builds them the first time and prints their folder on its last line
# (it is quick once they are built). -DSNAILBRAIN_WEB_DEPS=DIR takes another folder.
if(NOT SNAILBRAIN_WEB_DEPS)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/web-deps
    OUTPUT_VARIABLE _web_deps_out RESULT_VARIABLE _web_deps_status)
  if(NOT _web_deps_status EQUAL 0)
    message(FATAL_ERROR "tools/web-deps failed (status ${_web_deps_status}); its messages are above")
  endif()
  string(STRIP "${_web_deps_out}" _web_deps_out)
  string(REGEX REPLACE ".*\n" "" _web_deps "${_web_deps_out}")
else()
  set(_web_deps ${SNAILBRAIN_WEB_DEPS})
endif()
if(NOT EXISTS ${_web_deps}/.complete)
  message(FATAL_ERROR "the web libraries in '${_web_deps}' are not complete: run tools/web-deps")
endif()
message(STATUS "web libraries: ${_web_deps}")
set(SNAILBRAIN_WEB_LIBS ${_web_deps} CACHE INTERNAL "")

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn, in /usr/share/nodejs), which a Node
# not of Debian's own making does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Emscripten's own SDL 1.2 headers stay off the include path (USE_SDL=0); exceptions are on at
# compile and link time (the game's catalogue errors and the console's failures are exceptions).
add_compile_options(-sUSE_SDL=0 -fexceptions)
# Its libc++ has coroutines only as <experimental/coroutine> (engine/core/Coroutine.h), which clang 14
# still accepts for C++20 coroutines, with a warning about its later versions.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-sUSE_SDL=0 -fexceptions -sALLOW_MEMORY_GROWTH=1)

function(snailbrain_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_web_deps}/include/SDL2;${_web_deps}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
snailbrain_web_library(PkgConfig::SDL2 ${_web_deps}/lib/libSDL2.a)
snailbrain_web_library(PkgConfig::SDL2_IMAGE ${_web_deps}/lib/libSDL2_image.a PkgConfig::SDL2)
snailbrain_web_library(PkgConfig::SDL2_TTF ${_web_deps}/lib/libSDL2_ttf.a ${_web_deps}/lib/libharfbuzz.a
  ${_web_deps}/lib/libfreetype.a PkgConfig::SDL2)
snailbrain_web_library(PkgConfig::ZLIB ${_web_deps}/lib/libz.a)
snailbrain_web_library(PkgConfig::PUGIXML ${_web_deps}/lib/libpugixml.a)

# Programs run under Node (the tests, the console scripts) see the real file system and end with
# the process, so their exit status and output reach ctest.
set(SNAILBRAIN_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/app/browser/node-pre.js")
set(SNAILBRAIN_NODE_LINK_DEPENDS ${PROJECT_SOURCE_DIR}/app/browser/node-pre.js)
find_program(SNAILBRAIN_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# Link this into each of them: a process id of Node's, for temporary names.
add_library(snailbrain_node_process OBJECT ${PROJECT_SOURCE_DIR}/app/browser/NodeProcess.cpp)

# GoogleTest from Debian's sources (/usr/src/googletest), compiled with em++ like the rest.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  if(NOT TARGET GTest::gmock)
    add_library(GTest::gmock ALIAS gmock)
  endif()
endif()
