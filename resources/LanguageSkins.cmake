# The language files and skins, laid beside the program in Language/ and Skins/.
set(SPIREX_LANGUAGE_FILES ENGLISH.lng RUSSIAN.lng)
set(SPIREX_SKIN_FILES Default.asz Graphite.asz Olive.asz
  arrow-down-dark.svg arrow-up-dark.svg arrow-down-light.svg arrow-up-light.svg
  arrow-down-olive.svg arrow-up-olive.svg check-dark.svg check-light.svg check-olive.svg)
set(SPIREX_LANGUAGE_SKIN_FILES)
foreach(kind lang:Language:SPIREX_LANGUAGE_FILES skins:Skins:SPIREX_SKIN_FILES)
  string(REPLACE ":" ";" parts ${kind})
  list(GET parts 0 from)
  list(GET parts 1 to)
  list(GET parts 2 names)
  foreach(name ${${names}})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${from}/${name})
    set(target ${SPIREX_BIN_DIR}/${to}/${name})
    add_custom_command(OUTPUT ${target}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SPIREX_BIN_DIR}/${to}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
      DEPENDS ${source}
      VERBATIM)
    list(APPEND SPIREX_LANGUAGE_SKIN_FILES ${target})
  endforeach()
endforeach()
add_custom_target(spirex_language_skins ALL DEPENDS ${SPIREX_LANGUAGE_SKIN_FILES})
