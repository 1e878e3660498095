# Removes every file in MANIFEST (as `cmake --install` wrote it), under DESTDIR when that is set
# as it was for the install, then each
# folder listed in FOLDERS_RECORD (the folders installs made) together with the folders under it,
# as far as they are empty; a folder that holds anything else stays.
#   cmake -DMANIFEST=... -DFOLDERS_RECORD=... -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to uninstall: ${MANIFEST} does not exist (install first)")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(installed ${files})
  set(file "$ENV{DESTDIR}${installed}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

# The deepest folders first, so that a parent is empty by the time its turn comes.
function(remove_if_empty folder)
  file(GLOB children LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND NOT IS_SYMLINK "${child}")
      remove_if_empty("${child}")
    endif()
  endforeach()
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endfunction()

if(EXISTS "${FOLDERS_RECORD}")
  file(STRINGS "${FOLDERS_RECORD}" folders)
  foreach(folder ${folders})
    if(IS_DIRECTORY "${folder}")
      remove_if_empty("${folder}")
    endif()
  endforeach()
  file(REMOVE "${FOLDERS_RECORD}")
endif()
file(REMOVE "${MANIFEST}")
