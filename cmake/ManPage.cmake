# Writes the man page snailbrain.6 from the program's own --help and --version, so the two never
# disagree. Run by the build: cmake -DGAME=PROGRAM -DOUT=FILE -DDATE=YYYY-MM-DD -P ManPage.cmake
#
# The help is read as: a "Usage:" line, a one-line description, then sections, each a line ending in
# ':' followed by "  TERM  TEXT" items (two spaces or more between them) (TEXT may go on in lines indented further) or by plain
# paragraphs.
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${status})")
endif()
execute_process(COMMAND ${GAME} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)

function(roff text out)  # escapes a line of text for roff
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(page ".TH SNAILBRAIN 6 \"${DATE}\" \"${version}\" \"Games\"\n.SH NAME\nsnailbrain \\- ")
set(state usage)
foreach(line IN LISTS lines)
  if(state STREQUAL "usage")
    if(line MATCHES "^Usage: (.*)$")
      set(synopsis "${CMAKE_MATCH_1}")
      set(state description)
    endif()
  elseif(state STREQUAL "description")
    if(NOT line STREQUAL "")
      roff("${line}" text)
      roff("${synopsis}" synopsis)
      # The whatis line: "snailbrain - a trick-quiz game: ...", lower case and without the full stop.
      string(SUBSTRING "${text}" 0 1 first)
      string(TOLOWER "${first}" first)
      string(REGEX REPLACE "^.(.*[^.])\\.?$" "${first}\\1" whatis "${text}")
      string(APPEND page "${whatis}\n.SH SYNOPSIS\n.B ${synopsis}\n.SH DESCRIPTION\n${text}\n")
      set(state sections)
    endif()
  elseif(line MATCHES "^([A-Z][A-Za-z ]*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    string(APPEND page ".SH ${heading}\n")
  elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)  +([^ ].*)$")  # an item: its term, two spaces, its text
    roff("${CMAKE_MATCH_1}" term)
    roff("${CMAKE_MATCH_3}" text)
    string(APPEND page ".TP\n.B ${term}\n${text}\n")
  elseif(line MATCHES "^      +([^ ].*)$")  # an item's text going on
    roff("${CMAKE_MATCH_1}" text)
    string(APPEND page "${text}\n")
  elseif(line STREQUAL "")
    string(APPEND page ".PP\n")
  else()
    roff("${line}" text)
    string(APPEND page "${text}\n")
  endif()
endforeach()
string(REGEX REPLACE "(\\.PP\n)+(\\.SH|\\.TP|$)" "\\2" page "${page}")
file(WRITE ${OUT} "${page}")
