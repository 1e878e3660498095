# What an install puts where. Expects the target `tidepaw`, the drawn icons under
# TIDEPAW_ICON_DIR/<size>x<size>/tidepaw.png for each of TIDEPAW_ICON_SIZES, the manual page
# TIDEPAW_MAN_PAGE, and GNUInstallDirs. The program goes in BINDIR, its content in DATADIR/tidepaw
# (where the program looks for it); what desktops and software centres read goes under
# DATAROOTDIR, which a games layout keeps apart from DATADIR (share and share/games).
set(TIDEPAW_ID io.github.tidepaw.Tidepaw)
set(tidepaw_source ${CMAKE_CURRENT_LIST_DIR}/..)

# First of all, note the folders this install is about to make, so that uninstalling can take
# them away again once they are empty, and leave alone the folders that were there before.
set(tidepaw_install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/tidepaw
    ${CMAKE_INSTALL_DATAROOTDIR}/applications ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
    ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size ${TIDEPAW_ICON_SIZES})
  list(APPEND tidepaw_install_folders ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "set(TIDEPAW_FOLDERS \"${tidepaw_install_folders}\")
set(TIDEPAW_FOLDERS_RECORD \"${CMAKE_BINARY_DIR}/install_folders.txt\")
include(\"${tidepaw_source}/cmake/RecordNewFolders.cmake\")")

install(TARGETS tidepaw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${tidepaw_source}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidepaw)
install(FILES ${tidepaw_source}/desktop/tidepaw.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications
        RENAME ${TIDEPAW_ID}.desktop)
install(FILES ${tidepaw_source}/desktop/tidepaw.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
        RENAME ${TIDEPAW_ID}.metainfo.xml)
install(FILES ${tidepaw_source}/content/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME tidepaw.svg)
foreach(size ${TIDEPAW_ICON_SIZES})
  install(FILES ${TIDEPAW_ICON_DIR}/${size}x${size}/tidepaw.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${TIDEPAW_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Removes what the last install wrote, by its manifest, and then the folders it made that are
# left empty.
add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
                          -DFOLDERS_RECORD=${CMAKE_BINARY_DIR}/install_folders.txt -P
                          ${tidepaw_source}/cmake/Uninstall.cmake
                  COMMENT "Removing the installed files")
