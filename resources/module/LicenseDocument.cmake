# Writes the about window's "Conditions for use" document from LICENSE, so that the two never say
# different things:  cmake -DLICENSE=<LICENSE> -DOUTPUT=<3.html> -P LicenseDocument.cmake
#
# LICENSE is plain text in paragraphs separated by empty lines. A paragraph whose last line is a
# rule of "=" or "-" is a heading; one that begins "1. " is an item of a numbered list, whose first
# sentence is set in bold; any other is a paragraph of running text.
file(READ "${LICENSE}" text)
string(REPLACE "\r" "" text "${text}")
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ">" "&gt;" text "${text}")
# Characters that CMake's lists read as separators or escapes stand in as tokens meanwhile.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "[" "@LBRACKET@" text "${text}")
string(REPLACE "]" "@RBRACKET@" text "${text}")
string(REPLACE "\\" "@BACKSLASH@" text "${text}")

string(STRIP "${text}" text)
string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" ";" paragraphs "${text}")

set(html "<html><body>\n")
foreach(paragraph IN LISTS paragraphs)
  string(REGEX REPLACE "[ \t]*\n[ \t]*" " " paragraph "${paragraph}")
  if(paragraph MATCHES "^[0-9]+\\. ([^.]+\\.) (.*)$")
    string(APPEND html "<ol>\n<li><b>${CMAKE_MATCH_1}</b> ${CMAKE_MATCH_2}</li>\n</ol>\n")
  elseif(paragraph MATCHES "^(.+) ==+$")
    string(APPEND html "<h3>${CMAKE_MATCH_1}</h3>\n")
  elseif(paragraph MATCHES "^(.+) --+$")
    string(APPEND html "<h4>${CMAKE_MATCH_1}</h4>\n")
  else()
    string(APPEND html "<p>${paragraph}</p>\n")
  endif()
endforeach()
# Items that follow each other make one list.
string(REPLACE "</ol>\n<ol>\n" "" html "${html}")
string(APPEND html "</body></html>\n")

string(REPLACE "@SEMICOLON@" ";" html "${html}")
string(REPLACE "@LBRACKET@" "[" html "${html}")
string(REPLACE "@RBRACKET@" "]" html "${html}")
string(REPLACE "@BACKSLASH@" "\\" html "${html}")
# The command runs only when LICENSE or this script changes.
file(WRITE "${OUTPUT}" "${html}")
