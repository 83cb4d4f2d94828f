# What `cmake --install` puts where (GNUInstallDirs): the program in bin/, and under share/mathgames/ the art,
# sounds and videos in the same folders as in the source tree, which is how the program finds them from its
# own place. The menu entry, its icons and the software-centre listing go where desktops look for them.

install(TARGETS mathgames RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
