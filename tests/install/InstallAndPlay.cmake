# Builds the program for a distribution's games layout from the already built libraries
# (tests/install/layout), installs it under DESTDIR with --prefix /usr, and plays the installed
# game from another folder, with no hint of the source tree: it must find its installed content
# by itself. Then uninstalls, which must leave nothing behind.
#   cmake -DBUILD_DIR=... -DWORK=... -DSOURCE_DIR=... -DGENERATOR=... -DCXX=... -DCXX_FLAGS=... -P InstallAndPlay.cmake
set(layout ${WORK}/layout)
set(stage ${WORK}/stage)
set(elsewhere ${WORK}/elsewhere)
file(REMOVE_RECURSE ${stage} ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere})
# A folder the system already had, holding another program's entry: uninstalling must keep it.
file(WRITE ${stage}/usr/share/applications/other.desktop "")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE complained
                  WORKING_DIRECTORY ${elsewhere})
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${said}${complained}")
  endif()
  set(said "${said}" PARENT_SCOPE)
endfunction()

run("configuring the games layout" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/layout -B ${layout} -G ${GENERATOR}
    -DTIDEPAW_BUILD=${BUILD_DIR} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games)
run("building the games layout" ${CMAKE_COMMAND} --build ${layout})
set(ENV{DESTDIR} ${stage})
run("installing" ${CMAKE_COMMAND} --install ${layout})
unset(ENV{DESTDIR})

set(root ${stage}/usr)
foreach(file games/tidepaw share/games/tidepaw/scene/index.json share/games/tidepaw/items.json share/games/tidepaw/icon.svg
             share/applications/io.github.tidepaw.Tidepaw.desktop share/metainfo/io.github.tidepaw.Tidepaw.metainfo.xml
             share/icons/hicolor/scalable/apps/tidepaw.svg share/icons/hicolor/48x48/apps/tidepaw.png
             share/icons/hicolor/256x256/apps/tidepaw.png share/man/man6/tidepaw.6)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the install holds no ${file}")
  endif()
endforeach()
foreach(misplaced share/games/applications share/games/icons share/games/metainfo)
  if(EXISTS ${root}/${misplaced})
    message(FATAL_ERROR "the install put ${misplaced} under DATADIR instead of DATAROOTDIR")
  endif()
endforeach()

set(ENV{TIDEPAW_CONTENT} "")
run("the installed --check" ${root}/games/tidepaw --check)
string(FIND "${said}" "content is fine: ${root}/share/games/tidepaw" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the installed check did not use the installed content:\n${said}")
endif()
run("the installed game" ${root}/games/tidepaw --headless --frames 30 --data-dir data --screenshot shot.png)
if(NOT EXISTS ${elsewhere}/shot.png OR NOT EXISTS ${elsewhere}/data/prefs.sqlite)
  message(FATAL_ERROR "the relative --screenshot and --data-dir did not land in the working folder")
endif()

set(ENV{DESTDIR} ${stage})
run("uninstalling" ${CMAKE_COMMAND} --build ${layout} --target uninstall)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${stage}/*)
if(NOT left STREQUAL "${stage}/usr;${stage}/usr/share;${stage}/usr/share/applications;${stage}/usr/share/applications/other.desktop")
  list(SUBLIST left 0 6 some)
  message(FATAL_ERROR "uninstalling left behind or took away too much: ${some}")
endif()
