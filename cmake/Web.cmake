# The browser build (`make web`): the same engine, SDKs and game, compiled with emscripten and
# linked with the libraries tools/web/wasm-libs.sh builds from Debian's sources (found through
# CMAKE_PREFIX_PATH). What the browser does differently lives in engine/backends/web; the
# page, its web app manifest and service worker in web/. The output folder holds everything a
# static web server needs: index.html, henna.js, henna.wasm, henna.data (the packed scenes,
# fonts and pictures), the manifest, the service worker and the icons.

find_package(SDL2 REQUIRED CONFIG)
# SDL2_image reads PNGs with stb_image here, yet its package file still looks for libpng when
# PNG is on; an empty stand-in satisfies it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
# HarfBuzz's package file names the threads library it found when it was built, though the
# browser game runs on one thread, and an include folder without its prefix.
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED)
endif()
find_package(SDL2_ttf REQUIRED CONFIG)
find_path(HENNA_HARFBUZZ_INCLUDE hb.h PATH_SUFFIXES harfbuzz REQUIRED)
set_target_properties(harfbuzz::harfbuzz PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${HENNA_HARFBUZZ_INCLUDE}")
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
# nlohmann-json is header-only; the library script copies Debian's headers beside the rest.
find_path(HENNA_NLOHMANN_INCLUDE nlohmann/json.hpp REQUIRED)
add_library(henna_nlohmann_json INTERFACE)
target_include_directories(henna_nlohmann_json SYSTEM INTERFACE "${HENNA_NLOHMANN_INCLUDE}")

# Where the packed data is mounted in the browser's file system.
set(HENNA_WEB_ASSET_DIR "/assets")
set(HENNA_WEB_ART_DIR "/art")
set(HENNA_WEB_LOCALE_DIR "/locale")

# -O2: the trial builds' sizes and speeds were measured so; the whole game runs well within a frame.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# ---- engine, SDKs and game: the desktop's sources, less what only the desktop can do ----------
file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "engine/backends/sdl/|engine/testing/")
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "${HENNA_DESKTOP_ONLY_SOURCES}")
add_library(henna_engine STATIC ${WEB_ENGINE_SOURCES})
target_include_directories(henna_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(henna_engine PUBLIC henna_nlohmann_json PRIVATE box2d::box2d)
target_compile_definitions(henna_engine PUBLIC
  HENNA_ASSET_DIR="${HENNA_WEB_ASSET_DIR}" HENNA_ART_DIR="${HENNA_WEB_ART_DIR}"
  HENNA_LOCALE_DIR="${HENNA_WEB_LOCALE_DIR}" HENNA_SYSTEM_FONT_DIR="${HENNA_WEB_ASSET_DIR}/fonts")

file(GLOB_RECURSE WEB_SDK_SOURCES CONFIGURE_DEPENDS sdk/*.cpp)
add_library(henna_sdk STATIC ${WEB_SDK_SOURCES})
target_include_directories(henna_sdk PUBLIC ${CMAKE_SOURCE_DIR})

file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX "${HENNA_DESKTOP_ONLY_SOURCES}")
add_library(henna_game STATIC ${WEB_GAME_SOURCES})
target_link_libraries(henna_game PUBLIC henna_engine henna_sdk PRIVATE pugixml::pugixml)

file(GLOB_RECURSE WEB_SDL_SOURCES CONFIGURE_DEPENDS engine/backends/sdl/*.cpp)
# A page loads no modules: its program links the backend and uses it directly.
list(FILTER WEB_SDL_SOURCES EXCLUDE REGEX "engine/backends/sdl/module/")
add_library(henna_engine_sdl STATIC ${WEB_SDL_SOURCES})
target_link_libraries(henna_engine_sdl PUBLIC henna_engine
  PRIVATE SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
          SDL2_mixer::SDL2_mixer-static)
target_compile_definitions(henna_engine_sdl PUBLIC HENNA_HAVE_SDL=1)

# ---- the page's program -------------------------------------------------------------------------
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(henna ${WEB_APP_SOURCES})
target_link_libraries(henna PRIVATE henna_game henna_engine_sdl
  SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static)
set_target_properties(henna PROPERTIES SUFFIX ".js")

include(cmake/WebArt.cmake)
# The translations, compiled as for the desktop.
set(HENNA_LOCALE_DIR "${CMAKE_BINARY_DIR}/locale")
include(cmake/Locale.cmake)
add_dependencies(henna henna_locale)

set(HENNA_WEB_LIBRARY_JS "${CMAKE_SOURCE_DIR}/engine/backends/web/HennaWeb.js")
set(HENNA_WEB_PRE_JS "${CMAKE_SOURCE_DIR}/engine/backends/web/webPre.js")
# The page's own notices in every language, from the same catalogues as the game's texts.
set(HENNA_WEB_PAGE_TEXTS_JS "${CMAKE_BINARY_DIR}/pageTexts.js")
file(GLOB _pagePoFiles CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/*.po")
add_custom_command(OUTPUT "${HENNA_WEB_PAGE_TEXTS_JS}"
  COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/web/page_texts.py" "${HENNA_WEB_PAGE_TEXTS_JS}"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/page_texts.py" "${CMAKE_SOURCE_DIR}/po/henna.pot"
          ${_pagePoFiles}
  VERBATIM)
add_custom_target(henna_web_page_texts DEPENDS "${HENNA_WEB_PAGE_TEXTS_JS}")
add_dependencies(henna henna_web_page_texts)
target_link_options(henna PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "--js-library=${HENNA_WEB_LIBRARY_JS}"
  "--pre-js=${HENNA_WEB_PAGE_TEXTS_JS}"
  "--pre-js=${HENNA_WEB_PRE_JS}"
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\"]"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/scenes@${HENNA_WEB_ASSET_DIR}/scenes"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/prefabs@${HENNA_WEB_ASSET_DIR}/prefabs"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/fonts@${HENNA_WEB_ASSET_DIR}/fonts"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/CrossPromotion/Developers@${HENNA_WEB_ASSET_DIR}/CrossPromotion/Developers"
  # The icons' sources too: a listed game shows its icon (drawn from the art) only where its
  # source is there, as in the desktop's assets.
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/CrossPromotion/Icons@${HENNA_WEB_ASSET_DIR}/CrossPromotion/Icons"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/game.json@${HENNA_WEB_ASSET_DIR}/game.json"
  "--preload-file=${HENNA_WEB_PACKED_ART}@${HENNA_WEB_ART_DIR}"
  "--preload-file=${HENNA_LOCALE_DIR}@${HENNA_WEB_LOCALE_DIR}")
# Function names kept in the wasm, so the browser's profiler names what the game spends its time on.
option(HENNA_WEB_PROFILING "keep function names in henna.wasm for profiling" OFF)
if(HENNA_WEB_PROFILING)
  target_link_options(henna PRIVATE --profiling-funcs)
endif()
set_property(TARGET henna APPEND PROPERTY LINK_DEPENDS
  "${HENNA_WEB_LIBRARY_JS}" "${HENNA_WEB_PRE_JS}" "${HENNA_WEB_PAGE_TEXTS_JS}")
add_dependencies(henna henna_web_art)

# The page, the web app's manifest and service worker, and the icons, beside the program.
include(cmake/WebPage.cmake)
