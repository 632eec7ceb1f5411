# The page around the browser game, beside henna.js: index.html, the web app manifest, the
# service worker (stamped with a digest of this build's files, so a new build replaces the
# cached one) and the app icon at the sizes the manifest names. Then the site: those files
# and the program, put in a folder of their own (HENNA_WEB_SITE_DIR) apart from the build's.

set(_page "${CMAKE_SOURCE_DIR}/app/web/page")
set(_pageFiles)
foreach(_file IN ITEMS index.html manifest.webmanifest)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/${_file}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_page}/${_file}" "${CMAKE_BINARY_DIR}/${_file}"
    DEPENDS "${_page}/${_file}"
    VERBATIM)
  list(APPEND _pageFiles "${CMAKE_BINARY_DIR}/${_file}")
endforeach()
foreach(_size IN ITEMS 192 512)
  set(_icon "${CMAKE_BINARY_DIR}/icons/henna-${_size}.png")
  add_custom_command(
    OUTPUT "${_icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons"
    COMMAND "${RSVG_CONVERT}" -w ${_size} -h ${_size} -o "${_icon}"
            "${CMAKE_SOURCE_DIR}/assets/art/svg/app_icon.svg"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/svg/app_icon.svg"
    VERBATIM)
  list(APPEND _pageFiles "${_icon}")
endforeach()
add_custom_target(henna_web_page ALL DEPENDS ${_pageFiles})

# The worker is stamped after every link of the program.
add_custom_command(TARGET henna POST_BUILD
  COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/web/stamp_worker.py" "${_page}/sw.js"
          "${CMAKE_BINARY_DIR}/sw.js" "${CMAKE_BINARY_DIR}"
  VERBATIM)
add_dependencies(henna henna_web_page)

set(HENNA_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH
  "The folder the browser game's site is put in (only the files a web server serves)")
add_custom_target(henna_web_site ALL
  COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/web/publish_site.py" "${CMAKE_BINARY_DIR}"
          "${HENNA_WEB_SITE_DIR}"
  VERBATIM)
add_dependencies(henna_web_site henna henna_web_page)
