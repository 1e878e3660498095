# The include rules the layers keep, checked on the sources as they stand:
# - nothing under engine/ includes from game/ or app/;
# - every header of engine/core compiles on its own and reaches nothing of the JSON library,
#   however indirectly, so the core stays cheap to include everywhere.
# Run with -DSOURCE_DIR=<repository> -DCXX=<compiler>.

set(faults "")

file(GLOB_RECURSE engine_files ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
foreach(file ${engine_files})
  file(STRINGS ${file} upward REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](game|app)/")
  if(upward)
    list(APPEND faults "${file}: the engine includes from above it: ${upward}")
  endif()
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
    list(APPEND faults "${header}: reaches the JSON library; keep it to engine/data sources")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
