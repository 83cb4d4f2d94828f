# The browser build's programs, included by the top-level CMakeLists.txt after `mathgames` is defined.

# `mathgames` for Node: the real file system (scenario files, the art in the source tree, temporary stores),
# and the exit status handed back. The scenario tests run it exactly as the desktop build's.
target_link_options(mathgames PRIVATE ${MG_WEB_LINK_FLAGS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

enable_testing()
file(GLOB_RECURSE MG_SCENARIOS CONFIGURE_DEPENDS scenarios/*.scn games/*.scn app/*.scn)
foreach(scn ${MG_SCENARIOS})
  file(RELATIVE_PATH scn_name ${CMAKE_CURRENT_SOURCE_DIR} ${scn})
  add_test(NAME web-scenario:${scn_name} COMMAND mathgames --headless --scenario ${scn})
endforeach()

# `mathgames-web`, the page's program: the browser runs its frames (emscripten_set_main_loop), its data comes
# in packages the page fetches, and the preferences folder is kept in the browser's IndexedDB (web/page/page.js
# mounts and syncs it). tools/web/build makes the site around it.
add_executable(mathgames-web app/main.cpp)
target_link_libraries(mathgames-web PRIVATE mg_app mg_runtime mg_scenario mg_headless mg_sdl)
# SDL's sound needs two of emcc's library functions (web/sdl_library.js); the first resumes the browser's audio
# on the first tap, as browsers hold sound until then.
target_link_options(mathgames-web PRIVATE ${MG_WEB_LINK_FLAGS} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
                    -lidbfs.js -sEXIT_RUNTIME=0 --js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library.js
                    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=mg_sdl_needs)
set_property(TARGET mathgames-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library.js)
