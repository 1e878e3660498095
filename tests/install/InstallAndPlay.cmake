# Installs the build into a fresh prefix and plays from there, with no hint of the source tree:
# the installed program must find its installed content by itself.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPLAY=... -P InstallAndPlay.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE failed
                OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed")
endif()

foreach(file bin/tidepaw share/tidepaw/scene/index.json share/tidepaw/items.json share/applications/tidepaw.desktop
             share/icons/hicolor/scalable/apps/tidepaw.svg share/icons/hicolor/48x48/apps/tidepaw.png
             share/icons/hicolor/128x128/apps/tidepaw.png share/icons/hicolor/256x256/apps/tidepaw.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install holds no ${file}")
  endif()
endforeach()

set(ENV{TIDEPAW_CONTENT} "")
execute_process(COMMAND ${PREFIX}/bin/tidepaw --check RESULT_VARIABLE failed OUTPUT_VARIABLE said
                ERROR_VARIABLE complained)
string(FIND "${said}" "content is fine: ${PREFIX}/share/tidepaw" found)
if(failed OR found EQUAL -1)
  message(FATAL_ERROR "the installed check did not pass on the installed content:\n${said}${complained}")
endif()

execute_process(COMMAND ${PREFIX}/bin/tidepaw --headless --reset --data-dir ${PREFIX}/data --script ${PLAY}
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(failed)
  message(FATAL_ERROR "the installed game failed the play ${PLAY}:\n${said}${complained}")
endif()
