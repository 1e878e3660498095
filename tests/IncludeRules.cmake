# The include rules the layers keep, checked on the sources as they stand:
# - nothing under engine/ includes from game/ or app/;
# - the folders of engine/ go one way: the table "Folders and their order" of engine/README.md
#   gives each folder a floor and the folders it may include, all on lower floors; a file may
#   include its own folder and those only, and every folder of engine/ has its row;
# - every header of engine/core compiles on its own and reaches nothing of the JSON library,
#   however indirectly, so the core stays cheap to include everywhere;
# - with -DCHECK_GAME_FOLDERS=ON (as the test command runs it), no two folders of game/ include
#   each other; it names every pair that does.
# Run with -DSOURCE_DIR=<repository> -DCXX=<compiler>.
cmake_minimum_required(VERSION 3.25)

set(faults "")

# The folder of engine/ or game/ a path names ("engine/ui/UiText.h" -> "ui"), in `out`; empty for
# a file directly in the layer's own folder.
function(folder_of layer path out)
  set(folder "")
  if(path MATCHES "^${layer}/([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The project folders of `layer` that `file` includes, in `out`.
function(included_folders file layer out)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${layer}/[^/]+/")
  set(folders "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"](${layer}/[^\">]+)[\">].*$" "\\1" included "${line}")
    folder_of(${layer} ${included} folder)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engine_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
foreach(file ${engine_files})
  file(STRINGS ${SOURCE_DIR}/${file} upward REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](game|app)/")
  if(upward)
    list(APPEND faults "${file}: the engine includes from above it: ${upward}")
  endif()
endforeach()

# The table: "| floor | `folder` | what it holds | `below`, `below` |", one row a folder.
file(STRINGS ${SOURCE_DIR}/engine/README.md rows REGEX "^\\| [0-9]+ \\| `[a-z]+` \\|")
set(table_folders "")
foreach(row ${rows})
  string(REGEX MATCH "^\\| ([0-9]+) \\| `([a-z]+)` \\|.*\\|([^|]*)\\|$" matched "${row}")
  if(NOT matched)
    list(APPEND faults "engine/README.md: a row of the folder table has no column of what it may include: ${row}")
    continue()
  endif()
  set(folder ${CMAKE_MATCH_2})
  set(floor_${folder} ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "`[a-z]+`" allowed "${CMAKE_MATCH_3}")
  string(REPLACE "`" "" allowed "${allowed}")
  set(allowed_${folder} ${allowed})
  list(APPEND table_folders ${folder})
endforeach()
if(NOT table_folders)
  list(APPEND faults "engine/README.md: no folder table found (rows \"| floor | `folder` | holds | may include |\")")
endif()
foreach(folder ${table_folders})
  foreach(below ${allowed_${folder}})
    if(NOT DEFINED floor_${below})
      list(APPEND faults "engine/README.md: `${folder}` may include `${below}`, which has no row")
    elseif(NOT floor_${below} LESS floor_${folder})
      list(APPEND faults "engine/README.md: `${folder}` (floor ${floor_${folder}}) may include `${below}` \
(floor ${floor_${below}}), but a folder may include only folders on floors below its own")
    endif()
  endforeach()
endforeach()

file(GLOB engine_entries RELATIVE ${SOURCE_DIR}/engine ${SOURCE_DIR}/engine/*)
foreach(entry ${engine_entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/engine/${entry} AND NOT entry IN_LIST table_folders)
    list(APPEND faults "engine/${entry}: has no row in the folder table of engine/README.md")
  endif()
endforeach()

foreach(file ${engine_files})
  folder_of(engine ${file} folder)
  if(NOT folder OR NOT folder IN_LIST table_folders)
    continue()
  endif()
  included_folders(${SOURCE_DIR}/${file} engine included)
  foreach(target ${included})
    if(NOT target STREQUAL folder AND NOT target IN_LIST allowed_${folder})
      list(APPEND faults "${file}: includes engine/${target}, which `${folder}` may not include (engine/README.md, \
folder table): move the code to a folder that may, or the file up")
    endif()
  endforeach()
endforeach()

# A header is compiled, not only preprocessed, so that one missing an include it needs is caught
# here: the unity batches of the build put other sources' includes in front of it.
file(GLOB core_headers ${SOURCE_DIR}/engine/core/*.h)
set(dependency_file ${CMAKE_CURRENT_BINARY_DIR}/include_rules.d)
foreach(header ${core_headers})
  execute_process(COMMAND ${CXX} -std=c++20 -I${SOURCE_DIR} -fsyntax-only -MD -MF ${dependency_file} -include
                          ${header} -x c++ /dev/null ERROR_VARIABLE compile_errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(APPEND faults "${header}: does not compile on its own:\n${compile_errors}")
    continue()
  endif()
  file(READ ${dependency_file} dependencies)
  if(dependencies MATCHES "nlohmann")
    list(APPEND faults "${header}: reaches the JSON library, which only engine/data sources may")
  endif()
endforeach()

if(CHECK_GAME_FOLDERS)
  file(GLOB_RECURSE game_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
  set(game_folders "")
  foreach(file ${game_files})
    folder_of(game ${file} folder)
    if(NOT folder)
      continue()
    endif()
    included_folders(${SOURCE_DIR}/${file} game included)
    list(REMOVE_ITEM included ${folder})
    list(APPEND uses_${folder} ${included})
    list(APPEND game_folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES game_folders)
  list(SORT game_folders)
  foreach(a ${game_folders})
    foreach(b ${game_folders})
      if(a STRLESS b AND b IN_LIST uses_${a} AND a IN_LIST uses_${b})
        list(APPEND faults "game/${a} and game/${b} include each other, and one of them must not")
      endif()
    endforeach()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
