# Reads the command line's flag list (src/app/flags.txt) into the text `gillcrest --help`
# prints, C++ entries {flag, value name} for the parser, and the OPTIONS section of the man
# page, so the three never disagree.
#   gillcrest_read_flags(FILE HELP_VARIABLE ENTRIES_VARIABLE MAN_VARIABLE)
#   gillcrest_flags_header(TARGET FILE)   gives TARGET the header gillcrest_generated/CommandLineFlags.h
function(gillcrest_read_flags file help_variable entries_variable man_variable)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(STRINGS "${file}" lines)
  set(help "")
  set(man "")
  set(entries "")
  set(pending "")  # the flag whose first line of help is still to come
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    elseif(line MATCHES "^(--[a-z-]+)( ([A-Za-z]+))?$")
      set(pending "  ${line}")
      string(APPEND entries "    {\"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_3}\"},\n")
      string(REPLACE "-" "\\-" flag "${CMAKE_MATCH_1}")
      string(APPEND man ".TP\n.B ${flag}")
      if(NOT CMAKE_MATCH_3 STREQUAL "")
        string(APPEND man " \\fI${CMAKE_MATCH_3}\\fR")
      endif()
      string(APPEND man "\n")
    elseif(line MATCHES "^    (.+)$")
      set(text "${CMAKE_MATCH_1}")
      if(pending STREQUAL "")
        string(APPEND help "                      ${text}\n")
      else()
        string(LENGTH "${pending}" width)
        if(width GREATER 21)
          string(APPEND help "${pending}\n                      ${text}\n")
        else()
          math(EXPR gap "22 - ${width}")
          string(REPEAT " " ${gap} spaces)
          string(APPEND help "${pending}${spaces}${text}\n")
        endif()
        set(pending "")
      endif()
      # roff: a minus sign is \-, and a line must not start with a dot or a quote
      string(REGEX REPLACE "(^|[ (])--" "\\1\\\\-\\\\-" text "${text}")
      string(APPEND man "${text}\n")
    else()
      message(FATAL_ERROR "${file}: cannot read the line '${line}'")
    endif()
  endforeach()
  set(${help_variable} "${help}" PARENT_SCOPE)
  set(${entries_variable} "${entries}" PARENT_SCOPE)
  set(${man_variable} "${man}" PARENT_SCOPE)
endfunction()

function(gillcrest_flags_header target file)
  gillcrest_read_flags(${file} flags_help flags_entries flags_man)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${folder}/gillcrest_generated/CommandLineFlags.h CONTENT [=[
#pragma once
// Generated from src/app/flags.txt by cmake/CommandLineFlags.cmake; do not edit.

namespace gillcrest_generated {

struct CommandLineFlag {
    const char* name;
    const char* value;  // what its value is called, "" for a flag that takes none
};

inline constexpr CommandLineFlag kCommandLineFlags[] = {
@flags_entries@};

inline constexpr const char* kCommandLineHelp = R"flags(@flags_help@)flags";

}  // namespace gillcrest_generated
]=] @ONLY)
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
