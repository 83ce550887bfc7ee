# The browser's fonts: DejaVu cut down to the characters the game can show (tools/web-fonts), made
# again when the catalogue or a game source changes. Sets SNAILBRAIN_WEB_FONT_REGULAR and _BOLD.
# Debian's python, where Debian's fonttools is.
find_program(SNAILBRAIN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(_fonts_dir ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE _font_texts CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/*.xml
  ${PROJECT_SOURCE_DIR}/catalogue/*.cpp ${PROJECT_SOURCE_DIR}/flow/*.cpp ${PROJECT_SOURCE_DIR}/staging/*.cpp
  ${PROJECT_SOURCE_DIR}/levels/*.cpp ${PROJECT_SOURCE_DIR}/screens/*.cpp ${PROJECT_SOURCE_DIR}/scene/*.cpp
  ${PROJECT_SOURCE_DIR}/engine/*.cpp)
set(SNAILBRAIN_WEB_FONT_REGULAR ${_fonts_dir}/DejaVuSans.ttf)
set(SNAILBRAIN_WEB_FONT_BOLD ${_fonts_dir}/DejaVuSans-Bold.ttf)
add_custom_command(OUTPUT ${SNAILBRAIN_WEB_FONT_REGULAR} ${SNAILBRAIN_WEB_FONT_BOLD}
  COMMAND ${SNAILBRAIN_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/web-fonts ${_fonts_dir}
          ${SNAILBRAIN_FONT_REGULAR} ${SNAILBRAIN_FONT_BOLD} -- ${_font_texts}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web-fonts ${SNAILBRAIN_FONT_REGULAR} ${SNAILBRAIN_FONT_BOLD} ${_font_texts}
  COMMENT "Cutting the fonts down to the game's characters" VERBATIM)
add_custom_target(snailbrain_web_fonts DEPENDS ${SNAILBRAIN_WEB_FONT_REGULAR} ${SNAILBRAIN_WEB_FONT_BOLD})
