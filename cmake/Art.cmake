# Turns the committed SVG art (assets/art/svg, written by tools/art/generate_art.py)
# into PNGs in HENNA_ART_DIR at twice the size the manifest gives each sprite.
# One custom command per picture, so a changed SVG re-renders only itself and
# Ninja spreads the work over all cores.

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(STATUS "rsvg-convert not found: the art is not rendered (install librsvg2-bin)")
  return()
endif()

set(HENNA_ART_SRC "${CMAKE_SOURCE_DIR}/assets/art")
set(HENNA_ART_MANIFEST "${HENNA_ART_SRC}/manifest.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${HENNA_ART_MANIFEST}")
file(READ "${HENNA_ART_MANIFEST}" _artManifest)
string(JSON _artScale ERROR_VARIABLE _artNoScale GET "${_artManifest}" scale)
if(_artNoScale)
  set(_artScale 2)
endif()

# One rule: `svg` rendered as HENNA_ART_DIR/<name>.png at the manifest's size for `name` times
# the scale; `label` names the drawing when the manifest has no entry for it.
function(henna_art_png svg name label)
  string(JSON _w ERROR_VARIABLE _artErr GET "${_artManifest}" sprites ${name} w)
  if(_artErr)
    message(WARNING "art: ${label} has no entry in manifest.json; skipped")
    return()
  endif()
  string(JSON _h GET "${_artManifest}" sprites ${name} h)
  math(EXPR _pw "${_w} * ${_artScale}")
  math(EXPR _ph "${_h} * ${_artScale}")
  set(_png "${HENNA_ART_DIR}/${name}.png")
  get_filename_component(_pngDir "${_png}" DIRECTORY)
  set(_makeDir)
  if(NOT _pngDir STREQUAL HENNA_ART_DIR)
    set(_makeDir COMMAND ${CMAKE_COMMAND} -E make_directory "${_pngDir}")
  endif()
  add_custom_command(
    OUTPUT "${_png}"
    ${_makeDir}
    COMMAND "${RSVG_CONVERT}" -w ${_pw} -h ${_ph} -o "${_png}" "${svg}"
    DEPENDS "${svg}"
    COMMENT "art ${name}.png"
    VERBATIM)
  set(_artPngs ${_artPngs} "${_png}" PARENT_SCOPE)
endfunction()

file(GLOB _artSvgs CONFIGURE_DEPENDS "${HENNA_ART_SRC}/svg/*.svg")
set(_artPngs)
foreach(_svg IN LISTS _artSvgs)
  get_filename_component(_name "${_svg}" NAME_WE)
  henna_art_png("${_svg}" "${_name}" "${_name}.svg")
endforeach()

# The cross-promotion icons live beside their lists (assets/CrossPromotion/Icons/<account>/
# <bundleid>.svg); their sprite name is that path without ".svg", and so is the PNG's.
file(GLOB_RECURSE _promoSvgs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/CrossPromotion/Icons/*.svg")
foreach(_svg IN LISTS _promoSvgs)
  file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}/assets" "${_svg}")
  string(REGEX REPLACE "\\.svg$" "" _name "${_rel}")
  henna_art_png("${_svg}" "${_name}" "${_rel}")
endforeach()

# The renderer reads sizes and character layouts from the manifest beside the pictures.
add_custom_command(
  OUTPUT "${HENNA_ART_DIR}/manifest.json"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${HENNA_ART_MANIFEST}" "${HENNA_ART_DIR}/manifest.json"
  DEPENDS "${HENNA_ART_MANIFEST}"
  COMMENT "art manifest.json"
  VERBATIM)

file(MAKE_DIRECTORY "${HENNA_ART_DIR}")
# Every rendered picture, for builds that derive other encodings from them (the browser's).
set(HENNA_ART_PNGS ${_artPngs})
add_custom_target(henna_art ALL DEPENDS ${_artPngs} "${HENNA_ART_DIR}/manifest.json")

# The desktop icon at the sizes desktops look for, from the same drawing (app_icon.svg).
set(HENNA_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(_iconPngs)
foreach(_size IN ITEMS 16 24 32 48 64 128 256 512)
  set(_icon "${HENNA_ICON_DIR}/hicolor/${_size}x${_size}/apps/henna.png")
  file(MAKE_DIRECTORY "${HENNA_ICON_DIR}/hicolor/${_size}x${_size}/apps")
  add_custom_command(
    OUTPUT "${_icon}"
    COMMAND "${RSVG_CONVERT}" -w ${_size} -h ${_size} -o "${_icon}" "${HENNA_ART_SRC}/svg/app_icon.svg"
    DEPENDS "${HENNA_ART_SRC}/svg/app_icon.svg"
    COMMENT "icon ${_size}x${_size}"
    VERBATIM)
  list(APPEND _iconPngs "${_icon}")
endforeach()
add_custom_target(henna_icons ALL DEPENDS ${_iconPngs})
