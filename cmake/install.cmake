# What `cmake --install` puts where (GNUInstallDirs): the program in bin/, its video decoders' module in
# lib/mathgames/, and under share/mathgames/ the art, sounds and videos in the same folders as in the source
# tree, which is how the program finds them from its own place. The menu entry, its icons and the
# software-centre listing go where desktops look for them.

install(TARGETS mathgames RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET mg_video_decoders)
  install(TARGETS mg_video_decoders LIBRARY DESTINATION ${MG_VIDEO_MODULE_INSTALL_DIR})
endif()

# mg_install_data(DIR): the folder DIR of the source tree, as DIR under the data folder, when it exists.
function(mg_install_data dir)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    get_filename_component(parent ${dir} DIRECTORY)
    install(DIRECTORY ${dir} DESTINATION ${MG_DATA_INSTALL_DIR}/${parent})
  endif()
endfunction()

mg_install_data(platform/kit/art)
mg_install_data(app/art)
mg_install_data(app/sounds)
foreach(dir ${MG_GAME_DIRS})
  get_filename_component(game ${dir} NAME)
  foreach(kind art sounds video)
    mg_install_data(games/${game}/${kind})
  endforeach()
endforeach()

# The menu entry, the software-centre listing and the icons, all under the app's id.
set(MG_APP_ID org.example.mathgames)
install(FILES packaging/${MG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${MG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES app/art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MG_APP_ID}.svg)

# The man page, made from --help and --version with help2man, when it is there (Debian: help2man).
find_program(MG_HELP2MAN help2man)
if(MG_HELP2MAN)
  set(MG_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/mathgames.6)
  add_custom_command(
    OUTPUT ${MG_MAN_PAGE}.gz
    COMMAND ${MG_HELP2MAN} --no-info --section 6 --include ${CMAKE_CURRENT_SOURCE_DIR}/packaging/mathgames.h2m
            --output ${MG_MAN_PAGE} $<TARGET_FILE:mathgames>
    COMMAND gzip -9nf ${MG_MAN_PAGE}
    DEPENDS mathgames packaging/mathgames.h2m
    COMMENT "Making the man page from mathgames --help")
  add_custom_target(mg_man_page ALL DEPENDS ${MG_MAN_PAGE}.gz)
  install(FILES ${MG_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page is made or installed")
endif()

include(cmake/package.cmake)
