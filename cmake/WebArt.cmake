# The browser's pictures: the same renders as the desktop's (cmake/Art.cmake, at twice the
# canvas size so they stay sharp on a phone's dense screen), each reduced to a palette of at
# most 256 colours with alpha by pngquant. That more than halves the download; the browser
# test compares every reduced picture with its full render. A picture pngquant cannot make
# smaller, or one it cannot reduce well enough, is kept as rendered.

set(HENNA_ART_DIR "${CMAKE_BINARY_DIR}/art")
include(cmake/Art.cmake)
if(NOT TARGET henna_art)
  message(FATAL_ERROR "the browser build needs the rendered art (install librsvg2-bin)")
endif()
find_program(PNGQUANT pngquant REQUIRED)

set(HENNA_WEB_PACKED_ART "${CMAKE_BINARY_DIR}/art-web")
set(_webArt)
foreach(_png IN LISTS HENNA_ART_PNGS)
  file(RELATIVE_PATH _rel "${HENNA_ART_DIR}" "${_png}")
  set(_out "${HENNA_WEB_PACKED_ART}/${_rel}")
  get_filename_component(_outDir "${_out}" DIRECTORY)
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${_outDir}"
    COMMAND sh "${CMAKE_SOURCE_DIR}/tools/web/quantise_png.sh" "${PNGQUANT}" "${_png}" "${_out}"
    DEPENDS "${_png}" "${CMAKE_SOURCE_DIR}/tools/web/quantise_png.sh"
    COMMENT "web art ${_rel}"
    VERBATIM)
  list(APPEND _webArt "${_out}")
endforeach()
add_custom_command(
  OUTPUT "${HENNA_WEB_PACKED_ART}/manifest.json"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${HENNA_ART_DIR}/manifest.json"
          "${HENNA_WEB_PACKED_ART}/manifest.json"
  DEPENDS "${HENNA_ART_DIR}/manifest.json"
  VERBATIM)
add_custom_target(henna_web_art ALL DEPENDS ${_webArt} "${HENNA_WEB_PACKED_ART}/manifest.json")
add_dependencies(henna_web_art henna_art)
