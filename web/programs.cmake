# The browser build's programs, included by the top-level CMakeLists.txt after `mathgames` is defined.

# `mathgames` for Node: the real file system (scenario files, the art in the source tree, temporary stores),
# and the exit status handed back. The scenario tests run it exactly as the desktop build's.
target_link_options(mathgames PRIVATE ${MG_WEB_LINK_FLAGS} -sENVIRONMENT=node -sNODERAWFS=1)

enable_testing()
file(GLOB_RECURSE MG_SCENARIOS CONFIGURE_DEPENDS scenarios/*.scn games/*.scn app/*.scn)
foreach(scn ${MG_SCENARIOS})
  file(RELATIVE_PATH scn_name ${CMAKE_CURRENT_SOURCE_DIR} ${scn})
  add_test(NAME web-scenario:${scn_name} COMMAND mathgames --headless --scenario ${scn})
endforeach()
