# The browser build, included by the top-level CMakeLists.txt under emcmake. tools/web/build configures it
# with MG_WEB_PREFIX, the libraries tools/web/deps built from Debian's sources. Two programs come of the same
# objects: `mathgames`, for Node with the real file system (the scenario tests run it as on the desktop), and
# `mathgames-web`, the page's program, with its data in packages the page fetches.

if(NOT MG_WEB_PREFIX)
  message(FATAL_ERROR "MG_WEB_PREFIX is not set: configure the web build with tools/web/build")
endif()
list(APPEND CMAKE_PREFIX_PATH ${MG_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${MG_WEB_PREFIX})

# The routines' hand-off and a few other spots differ on this library; see MG_WEB in the sources.
add_compile_definitions(MG_WEB=1)
# The app catches exceptions (a scenario's syntax error, a record store that falls back to memory); emcc
# would otherwise turn every throw into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Debian's emcc 3.1.6 has libc++ 13, which keeps coroutines under std::experimental.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-unknown-warning-option)

# SDL and its companions, linked from their built archives: "-lSDL2_mixer" would pick emcc's own port,
# which it downloads.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(
  PkgConfig::SDL2
  PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${MG_WEB_PREFIX}/include/SDL2;${MG_WEB_PREFIX}/include"
             INTERFACE_LINK_LIBRARIES
             "${MG_WEB_PREFIX}/lib/libSDL2_ttf.a;${MG_WEB_PREFIX}/lib/libSDL2_image.a;${MG_WEB_PREFIX}/lib/libSDL2_mixer.a;${MG_WEB_PREFIX}/lib/libfreetype.a;${MG_WEB_PREFIX}/lib/libSDL2.a")

# The videos' decoders, for the video module alone (see MG_VIDEO in CMakeLists.txt).
if(MG_VIDEO)
  add_library(PkgConfig::VIDEO_LIBS INTERFACE IMPORTED)
  set_target_properties(
    PkgConfig::VIDEO_LIBS PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${MG_WEB_PREFIX}/include;${MG_WEB_PREFIX}/include/opus"
                                     INTERFACE_LINK_LIBRARIES "${MG_WEB_PREFIX}/lib/libvpx.a;${MG_WEB_PREFIX}/lib/libopus.a")
  set(MG_WEBM_LIBRARY ${MG_WEB_PREFIX}/lib/libwebm.a)
  set(MG_WEBM_INCLUDE ${MG_WEB_PREFIX}/include)
endif()

add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SQLITE3 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${MG_WEB_PREFIX}/include"
                                                    INTERFACE_LINK_LIBRARIES "${MG_WEB_PREFIX}/lib/libsqlite3.a")

# Node runs the tests' program: --no-experimental-fetch because Node 20's fetch trips up this emcc's output.
find_program(MG_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${MG_NODE};--no-experimental-fetch")

set(MG_WEB_LINK_FLAGS -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

# emcc's JavaScript optimiser needs Debian's node modules, also when the build is started by hand.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
