# `cmake --install` and `cpack`: the game laid out as a freedesktop application, in two parts.
#
# The game (component `game`, Debian package henna):
#   bin/henna (games/henna in the package)          the executable
#   lib/games/henna/henna-sdl.so                    its window module, opened when a run
#                                                   needs a window or pictures
#   share/applications/org.hennagame.henna.desktop  the menu entry (category Game)
#   share/metainfo/org.hennagame.henna.metainfo.xml AppStream metadata for software centres
#   share/man/man6/henna.6.gz                       the manual page, made from --help
# Its data (component `data`, package henna-data, the same on every architecture):
#   share/games/henna/assets, share/games/henna/art scenes and the pictures rendered at build
#                                                   time (the game finds them from its own
#                                                   folder at run time)
#   share/locale/<code>/LC_MESSAGES/henna.mo        the compiled translations
#   share/icons/hicolor/<size>/apps/henna.png       the icon at the usual sizes, and as SVG
# Both carry share/doc/<package>/copyright and changelog.gz.
#
# The game's data never lies in the player's data folder, not even for a prefix of ~/.local:
# that is share/henna, the data is share/games/henna. The typefaces are not installed: an
# installed game reads DejaVu Sans from fonts-dejavu-core and Noto Sans Devanagari from
# fonts-noto-core.
include(GNUInstallDirs)

set(HENNA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/games/henna")
# The window module, in the folder FHS keeps for games' architecture-dependent files; the game
# looks for it there from its own folder (app/SdlModuleLoader.h).
set(HENNA_INSTALL_MODULEDIR "lib/games/henna")
target_compile_definitions(henna PRIVATE HENNA_INSTALL_MODULEDIR="${HENNA_INSTALL_MODULEDIR}")
set(HENNA_DOC_SOURCE "${CMAKE_SOURCE_DIR}/packaging/debian")

install(TARGETS henna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
set(_stripped "${CMAKE_INSTALL_BINDIR}/henna")
if(TARGET henna_sdl_module)
  # A private library of the game, not one for other programs: not executable, as Debian wants
  # shared objects.
  install(TARGETS henna_sdl_module LIBRARY DESTINATION ${HENNA_INSTALL_MODULEDIR}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ COMPONENT game)
  list(APPEND _stripped "${HENNA_INSTALL_MODULEDIR}/henna-sdl.so")
endif()
# A stripped install (cpack, `cmake --install --strip`) also drops the compiler's notes, as
# Debian's own packages do.
foreach(_file IN LISTS _stripped)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_file}\")
    endif()" COMPONENT game)
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/org.hennagame.henna.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/org.hennagame.henna.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
if(HENNA_MAN_PAGE)
  install(FILES "${HENNA_MAN_PAGE}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

# The SVG sources of the pictures and the bundled fonts stay behind.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${HENNA_INSTALL_DATADIR}/assets
        COMPONENT data PATTERN "art" EXCLUDE PATTERN "fonts" EXCLUDE)
if(TARGET henna_art)
  install(DIRECTORY "${HENNA_ART_DIR}/" DESTINATION ${HENNA_INSTALL_DATADIR}/art COMPONENT data)
  install(DIRECTORY "${HENNA_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          COMPONENT data)
else()
  message(STATUS "install: no rendered art (rsvg-convert missing); the game would draw placeholders")
endif()
# The compiled catalogues where gettext's own tools would look for them too.
install(DIRECTORY "${HENNA_LOCALE_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/locale
        COMPONENT data)
install(FILES "${CMAKE_SOURCE_DIR}/assets/art/svg/app_icon.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME henna.svg
        COMPONENT data)

# Debian keeps a copyright file and a compressed changelog beside every package.
set(HENNA_CHANGELOG_GZ "${CMAKE_BINARY_DIR}/doc/changelog.gz")
add_custom_command(
  OUTPUT "${HENNA_CHANGELOG_GZ}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/doc"
  COMMAND gzip -9n -c "${HENNA_DOC_SOURCE}/changelog" > "${HENNA_CHANGELOG_GZ}"
  DEPENDS "${HENNA_DOC_SOURCE}/changelog"
  COMMENT "Compressing the changelog")
add_custom_target(henna_changelog ALL DEPENDS "${HENNA_CHANGELOG_GZ}")
install(FILES "${HENNA_DOC_SOURCE}/copyright" "${HENNA_CHANGELOG_GZ}"
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)
# Only the data package's own files go under its name, so a plain install has one doc folder.
install(FILES "${HENNA_DOC_SOURCE}/copyright" "${HENNA_CHANGELOG_GZ}"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/henna-data COMPONENT data EXCLUDE_FROM_ALL)

# ---- Debian packages (make package): henna and henna-data ---------------------------------
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "henna")
set(CPACK_PACKAGE_VENDOR "Henna developers")
set(CPACK_PACKAGE_CONTACT "Henna developers <developers@hennagame.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hennagame.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake")

# Each package's description: the first line is its synopsis.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME "henna")
set(CPACK_COMPONENT_GAME_DESCRIPTION "wedding makeover and dress-up game
Prepare a bride and a groom for their wedding, scene by scene: spa and
haldi treatments with tools you drag or tap, then makeup, jewelry and
dressing chosen from item lists, and a wedding photo to keep. Beside the
story, Wedding Guard is a short arcade game with levels.")
# The shared libraries the executable links (SDL2 and its helpers, libcrypto ...) become its
# dependencies, found by dpkg-shlibdeps; the data, the typefaces (Noto Sans Devanagari for
# Hindi) and the folder lookup too.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "henna-data (= ${PROJECT_VERSION}), fonts-dejavu-core, fonts-noto-core, xdg-user-dirs")
# Links (the store, the studio's pages) open with xdg-open.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME "henna-data")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE "all")
set(CPACK_COMPONENT_DATA_DESCRIPTION "data of the wedding makeover game Henna
The scenes, pictures and icons of Henna, a wedding makeover and dress-up
game: they are the same on every architecture.")
include(CPack)
