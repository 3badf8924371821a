# Install rules for a Linux desktop (programs, desktop entry, icons, AppStream
# metainfo, manual pages) and the Debian package built from them by CPack.

include(GNUInstallDirs)

set(KORVAN_APP_ID de.marbek.Korvan)
set(KORVAN_DIST_SOURCE ${PROJECT_SOURCE_DIR}/dist)
set(KORVAN_DIST_BINARY ${PROJECT_BINARY_DIR}/dist)

install(TARGETS korvan-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Loaded by the programs from ../lib/korvan when an update is first asked for.
install(TARGETS korvan-update LIBRARY DESTINATION lib/korvan)

set(korvan_manual_pages korvan-script)
if(KORVAN_BUILD_GUI)
  list(APPEND korvan_manual_pages Korvan361)
endif()
set(korvan_generated_files)
foreach(page IN LISTS korvan_manual_pages)
  set(page_file ${KORVAN_DIST_BINARY}/${page}.1)
  configure_file(${KORVAN_DIST_SOURCE}/${page}.1.in ${page_file} @ONLY)
  # -n leaves the time stamp out, so that the package builds reproducibly.
  add_custom_command(OUTPUT ${page_file}.gz
                     COMMAND gzip -9 -n -k -f ${page_file}
                     DEPENDS ${page_file}
                     VERBATIM)
  list(APPEND korvan_generated_files ${page_file}.gz)
  install(FILES ${page_file}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

if(KORVAN_BUILD_GUI)
  install(TARGETS Korvan361 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KORVAN_DIST_SOURCE}/${KORVAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KORVAN_DIST_SOURCE}/${KORVAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icon_svg ${KORVAN_DIST_SOURCE}/${KORVAN_APP_ID}.svg)
  install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # Panels and menus that cannot draw SVG pick the nearest bitmap size.
  find_program(KORVAN_RSVG_CONVERT rsvg-convert)
  if(NOT KORVAN_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found; it renders the program icon (Debian package librsvg2-bin, "
                        "installed by tools/setup.sh)")
  endif()
  foreach(size 48 256)
    set(png ${KORVAN_DIST_BINARY}/icons/${size}x${size}/${KORVAN_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVAN_DIST_BINARY}/icons/${size}x${size}
                       COMMAND ${KORVAN_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
                       DEPENDS ${icon_svg}
                       VERBATIM)
    list(APPEND korvan_generated_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
add_custom_target(korvan_dist_files ALL DEPENDS ${korvan_generated_files})

# The updater comes from another folder that may be added after this file;
# decide once every target of the project is known.
function(korvan_install_updater)
  if(TARGET Korvup1)
    install(TARGETS Korvup1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL korvan_install_updater)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvan)
set(CPACK_PACKAGE_VENDOR "Marbek Software")
set(CPACK_PACKAGE_CONTACT "Marbek Software" CACHE STRING "Maintainer of the Debian package (Name <mail>)")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for radio-frequency engineering")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop calculator for radio-frequency and radio-amateur engineering with a German user interface: "
    "levels in dB, dBm and dBµV, reactances, RLC, LC and RC networks, parallel/series transforms, "
    "L, Pi, T and resistive matching networks, Pi and T attenuators and VSWR. "
    "korvan-script drives the same calculator from a script without a display.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(KORVAN_BUILD_GUI)
  # Qt loads its window-system plugins at run time, so no library dependency
  # names them; without one of them the calculator does not start. Qt's own
  # texts come in German from Qt's translations.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()
include(CPack)
