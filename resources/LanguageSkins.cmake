# The language files and skins, laid beside the program in Language/ and Skins/.
foreach(kind lang:Language skins:Skins)
  string(REPLACE ":" ";" pair ${kind})
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${from}/*)
  foreach(source ${files})
    get_filename_component(name ${source} NAME)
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
