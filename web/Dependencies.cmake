# The libraries of the browser build, built by web/build-deps into one prefix folder
# (TIDEPAW_WEB_DEPS), under the same target names as the desktop's.
if(NOT TIDEPAW_WEB_DEPS)
  message(FATAL_ERROR "TIDEPAW_WEB_DEPS names the folder web/build-deps printed; scripts/web sets it")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${TIDEPAW_WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${TIDEPAW_WEB_DEPS})

find_package(SQLite3 REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image reads PNG with its own stb_image and SVG with its own nanosvg here, but its package
# file still asks for libpng, so it is named by hand.
add_library(SDL2_image::SDL2_image-static STATIC IMPORTED)
set_target_properties(SDL2_image::SDL2_image-static PROPERTIES
                      IMPORTED_LOCATION ${TIDEPAW_WEB_DEPS}/lib/libSDL2_image.a
                      INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

# Header-only libraries, copied into the prefix from the system's own packages.
foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED)
  target_include_directories(${header_only} SYSTEM INTERFACE ${TIDEPAW_WEB_DEPS}/include)
endforeach()

# The browser build runs on one thread; the engine's workers have a backend for that.
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
                                                SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${TIDEPAW_WEB_DEPS}/include/SDL2)

# C++ exceptions are caught where the content and saves are read, so the browser build keeps them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# <coroutine> under its standard name (see web/compat/coroutine).
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
