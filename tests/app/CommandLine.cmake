# The program's own command line as a user meets it in a terminal.
#   cmake -DTIDEPAW=... -DWORK=... -P CommandLine.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY ${WORK})
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A bad command line: exit 2, one line that names the program and points at --help.
foreach(words "--no-such-option" "--frames;10" "--seconds;1;--frames;2" "stray")
  run(${TIDEPAW} ${words})
  if(NOT code EQUAL 2 OR NOT err MATCHES "^tidepaw: [^\n]*--help[^\n]*\n$")
    message(FATAL_ERROR "'${words}' gave ${code} and: ${err}")
  endif()
endforeach()

# Export: a folder without a save says so and makes nothing; "-" is standard output.
run(${TIDEPAW} --data-dir nothing-here --export-save out.json)
if(code EQUAL 0 OR EXISTS ${WORK}/nothing-here OR EXISTS ${WORK}/out.json OR NOT err MATCHES "^tidepaw: no save")
  message(FATAL_ERROR "export of no save gave ${code} and: ${err}")
endif()
run(${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ${TIDEPAW} --headless --frames 2 --data-dir saved)
run(${TIDEPAW} --data-dir saved --export-save -)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"format\": \"tidepaw-save\"" OR EXISTS ${WORK}/-)
  message(FATAL_ERROR "export to standard output gave ${code} and: ${out}${err}")
endif()

# Without HOME the data folder is under the account's home, never the working folder; a relative
# XDG_DATA_HOME is ignored.
run(${CMAKE_COMMAND} -E env --unset=HOME --unset=XDG_DATA_HOME ${TIDEPAW} --help)
if(NOT out MATCHES "data folder +/[^\n]*/\\.local/share/tidepaw")
  message(FATAL_ERROR "without HOME the help shows: ${out}")
endif()
run(${CMAKE_COMMAND} -E env XDG_DATA_HOME=relative HOME=${WORK}/home ${TIDEPAW} --help)
if(NOT out MATCHES "data folder +${WORK}/home/\\.local/share/tidepaw")
  message(FATAL_ERROR "a relative XDG_DATA_HOME was used: ${out}")
endif()

# A first start follows the system's language, as gettext reads it: LC_ALL alone is enough.
run(${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_MESSAGES --unset=LANG LC_ALL=ru_RU.UTF-8
    SDL_VIDEODRIVER=dummy ${TIDEPAW} --headless --frames 2 --data-dir russian)
run(${TIDEPAW} --data-dir russian --export-save -)
if(NOT out MATCHES "\"Locale\": {[ \n]*\"int\": 1")
  message(FATAL_ERROR "LC_ALL=ru_RU.UTF-8 did not start in Russian: ${out}")
endif()

# Every line the game writes begins with its name.
run(${TIDEPAW} --headless --frames 2 --data-dir saved --content ${WORK})
string(REGEX MATCHALL "[^\n]+" lines "${err}")
foreach(line ${lines})
  if(NOT line MATCHES "^tidepaw: " AND NOT line MATCHES "^  ")
    message(FATAL_ERROR "a line without the program's name: ${line}")
  endif()
endforeach()
