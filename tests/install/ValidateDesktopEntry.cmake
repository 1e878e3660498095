# Runs desktop-file-validate on ENTRY. A validator of desktop entry version 1.4 or older does
# not know SingleMainWindow (added in 1.5, which desktops honour), so that one complaint is
# expected from it; anything else fails.
#   cmake -DVALIDATE=desktop-file-validate -DENTRY=... -P ValidateDesktopEntry.cmake
execute_process(COMMAND ${VALIDATE} --help OUTPUT_VARIABLE help)
execute_process(COMMAND ${VALIDATE} ${ENTRY} OUTPUT_VARIABLE said ERROR_VARIABLE complained)
string(REPLACE "\n" ";" lines "${said}${complained}")
foreach(line ${lines})
  if(help MATCHES "Entry [a-z]+ 1\\.[0-4]\\." AND line MATCHES "key \"SingleMainWindow\"")
    continue()
  endif()
  if(line MATCHES "error|warning")
    message(FATAL_ERROR "desktop-file-validate: ${line}")
  endif()
endforeach()
