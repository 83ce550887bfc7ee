# What `cmake --install` puts where, for any layout GNUInstallDirs is given: the executable in BINDIR,
# the game's data (assets, fonts included) in DATADIR/snailbrain/assets, which the installed game
# finds relative to itself, and the desktop's files (menu entry, AppStream metainfo, icons, man page,
# licences) under DATAROOTDIR, where desktops look whatever DATADIR is (Debian's games layout puts
# the data in share/games but the menu entry in share/applications).
set(SNAILBRAIN_APP_ID "org.snailbrain.Snailbrain" CACHE STRING "The reverse-DNS id of the menu entry, icon and metainfo")
set(SNAILBRAIN_HOMEPAGE "https://snailbrain.example.org/" CACHE STRING "The game's home page (the metainfo's)")
set(SNAILBRAIN_RELEASE_DATE "2026-12-26")  # the date of this version's release, for the metainfo
set(_share ${CMAKE_INSTALL_DATAROOTDIR})

install(TARGETS snailbrain RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/snailbrain/assets
        PATTERN "*.md" EXCLUDE PATTERN "characters.txt" EXCLUDE)

set(_dist ${PROJECT_SOURCE_DIR}/dist)
set(_out ${PROJECT_BINARY_DIR}/dist)
configure_file(${_dist}/snailbrain.desktop.in ${_out}/${SNAILBRAIN_APP_ID}.desktop @ONLY)
configure_file(${_dist}/snailbrain.metainfo.xml.in ${_out}/${SNAILBRAIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_out}/${SNAILBRAIN_APP_ID}.desktop DESTINATION ${_share}/applications)
install(FILES ${_out}/${SNAILBRAIN_APP_ID}.metainfo.xml DESTINATION ${_share}/metainfo)

# The icon: the SVG itself, and PNGs of the theme's sizes drawn from it by the game's rasteriser.
set(SNAILBRAIN_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_icons ${_out}/icons)
add_executable(icon_png ${PROJECT_SOURCE_DIR}/tools/icon-png/main.cpp)
target_link_libraries(icon_png PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE snailbrain_warnings)
set(_pngs)
foreach(_size ${SNAILBRAIN_ICON_SIZES})
  list(APPEND _pngs ${_icons}/${_size}x${_size}/apps/${SNAILBRAIN_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${_pngs}
  COMMAND icon_png ${PROJECT_SOURCE_DIR}/assets/icon.svg ${_icons} ${SNAILBRAIN_APP_ID} ${SNAILBRAIN_ICON_SIZES}
  DEPENDS icon_png ${PROJECT_SOURCE_DIR}/assets/icon.svg
  COMMENT "Drawing the icon at the theme's sizes" VERBATIM)

# The man page, from the program's own --help, compressed as distributions ship them.
set(_man ${_out}/snailbrain.6)
add_custom_command(OUTPUT ${_man}.gz
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:snailbrain> -DOUT=${_man} -DDATE=${SNAILBRAIN_RELEASE_DATE}
          -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -n -9 -f ${_man}
  DEPENDS snailbrain ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the man page from --help" VERBATIM)
add_custom_target(snailbrain_desktop_files ALL DEPENDS ${_pngs} ${_man}.gz)

install(DIRECTORY ${_icons}/ DESTINATION ${_share}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${_share}/icons/hicolor/scalable/apps
        RENAME ${SNAILBRAIN_APP_ID}.svg)
install(FILES ${_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
