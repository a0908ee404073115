# The browser build links SDL2, SDL2_image, SDL2_ttf (with FreeType), SDL2_mixer and pugixml
# as built with emscripten by tools/web/build-deps, under the same target names the desktop
# build gets from pkg-config and pugixml's package.
set(GILLCREST_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "The emscripten-built libraries")

function(gillcrest_web_library target)
  set(archives)
  foreach(name ${ARGN})
    set(archive ${GILLCREST_WEB_DEPS}/lib/lib${name}.a)
    if(NOT EXISTS ${archive})
      message(FATAL_ERROR "${archive} is missing: run tools/web/build-deps (tools/web/build does)")
    endif()
    list(APPEND archives ${archive})
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  # -I, not -isystem: emcc puts its own SDL 1 headers on the system path, ahead of ours.
  set_target_properties(${target} PROPERTIES IMPORTED_NO_SYSTEM TRUE)
  target_include_directories(${target} INTERFACE ${GILLCREST_WEB_DEPS}/include ${GILLCREST_WEB_DEPS}/include/SDL2)
  target_link_libraries(${target} INTERFACE ${archives})
endfunction()

gillcrest_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype SDL2)
gillcrest_web_library(pugixml::pugixml pugixml)
# SDL's audio calls two of emscripten's JS helpers, which are linked only when asked for (the
# helper resumes the page's sound at the first touch, click or key, as browsers require).
# Their names start with '$', so they are read from a file rather than the command line.
target_link_options(PkgConfig::SDL2 INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebSdlJsHelpers.json")

# Fills in what the emscripten libc++ lacks (floating-point charconv), for every C++ file.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/FloatCharconv.h")
# emcc is clang, whose -Wall also flags an init(args) that hides Node::init(): the engine's
# create/init pattern does that on purpose, and the desktop's gcc -Wall does not flag it.
target_compile_options(gillcrest_warnings INTERFACE -Wno-overloaded-virtual)
