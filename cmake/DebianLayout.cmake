# Run by cpack once the packages' files are staged (CPACK_PRE_BUILD_SCRIPTS): Debian keeps games
# in /usr/games, while `make install` puts henna in <prefix>/bin, where a ~/.local prefix has it
# on the PATH. The game finds its data from either folder (../share/games/henna).
file(GLOB_RECURSE _staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/henna")
foreach(_exe IN LISTS _staged)
  get_filename_component(_bin "${_exe}" DIRECTORY)
  get_filename_component(_usr "${_bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${_usr}/games")
  file(RENAME "${_exe}" "${_usr}/games/henna")
  file(REMOVE_RECURSE "${_bin}")
endforeach()
if(NOT _staged)
  message(FATAL_ERROR "package: no staged usr/bin/henna to move to usr/games")
endif()
