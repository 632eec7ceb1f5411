# `cmake --install` and `cpack`: the game laid out as a freedesktop application.
#   bin/henna                                  the executable
#   share/henna/assets, share/henna/art        scenes, fonts, and the pictures rendered at build
#                                              time (the game finds them from bin/ at run time)
#   share/locale/<code>/LC_MESSAGES/henna.mo   the compiled translations
#   share/applications/henna.desktop           the menu entry (category Game)
#   share/icons/hicolor/<size>/apps/henna.png  the icon at the usual sizes, and as SVG
#   share/metainfo/org.hennagame.Henna.metainfo.xml  AppStream metadata for software centres
include(GNUInstallDirs)

install(TARGETS henna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The SVG sources of the pictures stay behind: the game reads the rendered PNGs.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/henna/assets
        PATTERN "art" EXCLUDE)
if(TARGET henna_art)
  install(DIRECTORY "${HENNA_ART_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/henna/art)
  install(DIRECTORY "${HENNA_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
else()
  message(STATUS "install: no rendered art (rsvg-convert missing); the game would draw placeholders")
endif()
# The compiled catalogues where gettext's own tools would look for them too.
install(DIRECTORY "${HENNA_LOCALE_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/locale)
install(FILES "${CMAKE_SOURCE_DIR}/assets/art/svg/app_icon.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME henna.svg)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/henna.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/linux/org.hennagame.Henna.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---- Debian package (make package) ------------------------------------------------------
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "henna")
set(CPACK_PACKAGE_VENDOR "Henna developers")
set(CPACK_PACKAGE_CONTACT "Henna developers <henna@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wedding makeover and dress-up game")
set(CPACK_PACKAGE_DESCRIPTION "Prepare a bride and a groom for their wedding: spa and haldi \
treatments with tools you drag or tap, then makeup, jewelry and dressing, and a wedding photo \
to keep.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shared libraries the executable links (SDL2 and its helpers, libcrypto ...) become
# the package's dependencies, found by dpkg-shlibdeps; the fonts and the folder lookup too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-user-dirs")
set(CPACK_STRIP_FILES ON)
include(CPack)
