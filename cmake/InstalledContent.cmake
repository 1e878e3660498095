# TIDEPAW_INSTALLED_CONTENT: the path from the installed program's folder to its content, such as
# ../share/tidepaw, or ../share/games/tidepaw in a games layout. The program looks there first, so
# a packager's layout needs no patch, and no absolute path goes into the program.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE tidepaw_data_from_bin)
cmake_path(APPEND tidepaw_data_from_bin tidepaw OUTPUT_VARIABLE TIDEPAW_INSTALLED_CONTENT)
