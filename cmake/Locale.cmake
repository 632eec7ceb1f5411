# The translations: po/<code>.po checked by msgfmt and compiled to
# HENNA_LOCALE_DIR/<code>/LC_MESSAGES/henna.mo, which the game reads with its own reader.
# A catalogue with a broken header, a plural without its forms or a wrong format fails the
# build, not the player's game.
find_program(HENNA_MSGFMT msgfmt REQUIRED)
file(GLOB _poFiles CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/po/*.po")
set(_moFiles)
foreach(_po IN LISTS _poFiles)
  get_filename_component(_code "${_po}" NAME_WE)
  set(_mo "${HENNA_LOCALE_DIR}/${_code}/LC_MESSAGES/henna.mo")
  add_custom_command(
    OUTPUT "${_mo}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${HENNA_LOCALE_DIR}/${_code}/LC_MESSAGES"
    COMMAND "${HENNA_MSGFMT}" --check -o "${_mo}" "${_po}"
    DEPENDS "${_po}"
    COMMENT "msgfmt --check po/${_code}.po"
    VERBATIM)
  list(APPEND _moFiles "${_mo}")
endforeach()
file(MAKE_DIRECTORY "${HENNA_LOCALE_DIR}")
add_custom_target(henna_locale ALL DEPENDS ${_moFiles})
