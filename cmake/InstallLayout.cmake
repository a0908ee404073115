# Where `cmake --install` puts the game below its prefix, as a distribution's games are laid
# out: the program in games/, its Resources in share/games/gillcrest/. The program finds them
# relative to its own folder, so a prefix that is moved elsewhere still works.
include(GNUInstallDirs)
set(GILLCREST_INSTALL_PROGRAM_DIR "games" CACHE STRING "The program's folder, below the install prefix")
set(GILLCREST_INSTALL_DATA_DIR "share/games/gillcrest" CACHE STRING
    "The Resources folder of an installed game, below the install prefix")
foreach(folder GILLCREST_INSTALL_PROGRAM_DIR GILLCREST_INSTALL_DATA_DIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} must be relative to the prefix, so that a moved prefix still works")
  endif()
endforeach()
file(RELATIVE_PATH GILLCREST_RESOURCES_FROM_PROGRAM "/prefix/${GILLCREST_INSTALL_PROGRAM_DIR}"
     "/prefix/${GILLCREST_INSTALL_DATA_DIR}")
