# The game's display font comes from Debian's fonts-cherrybomb package (SIL Open
# Font License). Configuring copies it into Resources/fonts/ under the name the
# game asks for, with its licence beside it; SDL_ttf reads the OpenType file
# whatever it is called. That copy is for the build tree only: an installed game carries no
# font and reads the font package's file, found here (GILLCREST_SYSTEM_GAME_FONT). Without the
# package the game falls back to DejaVu.

find_file(GILLCREST_GAME_FONT
  NAMES CherryBomb-Regular.otf CherryBomb-Regular.ttf
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/cherrybomb truetype/cherrybomb opentype truetype
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH  # a file of this machine, also when cross-building for the browser
  DOC "The Cherry Bomb font copied to Resources/fonts/cherrybombone.ttf")
find_file(GILLCREST_GAME_FONT_LICENSE
  NAMES copyright
  PATHS /usr/share/doc/fonts-cherrybomb
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The font's copyright and licence text")

if(GILLCREST_GAME_FONT)
  configure_file("${GILLCREST_GAME_FONT}" "${GILLCREST_RESOURCES_DIR}/fonts/cherrybombone.ttf" COPYONLY)
else()
  message(WARNING "The game font was not found (install the Debian package fonts-cherrybomb); "
                  "the game will fall back to a DejaVu font.")
endif()

if(GILLCREST_GAME_FONT_LICENSE)
  configure_file("${GILLCREST_GAME_FONT_LICENSE}" "${GILLCREST_RESOURCES_DIR}/fonts/cherrybombone-LICENSE.txt" COPYONLY)
elseif(GILLCREST_GAME_FONT)
  message(WARNING "The licence of the game font was not found (/usr/share/doc/fonts-cherrybomb/copyright); "
                  "Resources/fonts/cherrybombone-LICENSE.txt is missing.")
endif()

# The installed game's font: the font package's file where this machine has it.
if(GILLCREST_GAME_FONT)
  set(GILLCREST_SYSTEM_GAME_FONT "${GILLCREST_GAME_FONT}")
else()
  set(GILLCREST_SYSTEM_GAME_FONT "")
endif()
