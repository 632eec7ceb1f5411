# The manual page henna.6, written at build time by help2man from `henna --help` and
# `henna --version`, so it lists exactly the options the game takes. What --help cannot say
# (exit codes, files, environment) comes from packaging/linux/henna.h2m.

# A cross build (the browser's) makes a program this machine cannot run, so it has no page.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(STATUS "help2man not found: no manual page (install help2man)")
  return()
endif()

set(HENNA_MAN_PAGE "${CMAKE_BINARY_DIR}/man/henna.6")
set(_manExtras "${CMAKE_SOURCE_DIR}/packaging/linux/henna.h2m")
add_custom_command(
  OUTPUT "${HENNA_MAN_PAGE}" "${HENNA_MAN_PAGE}.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/man"
  COMMAND "${HELP2MAN}" --no-info --section=6 --manual=Games
          "--name=wedding makeover and dress-up game" "--include=${_manExtras}"
          "--output=${HENNA_MAN_PAGE}" "$<TARGET_FILE:henna>"
  COMMAND gzip -9n -f -k "${HENNA_MAN_PAGE}"
  DEPENDS henna "${_manExtras}"
  COMMENT "Writing the manual page from henna --help")
add_custom_target(henna_man_page ALL DEPENDS "${HENNA_MAN_PAGE}" "${HENNA_MAN_PAGE}.gz")
