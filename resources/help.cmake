# The help pages: the whole tree resources/help/ is laid out beside the program as
# build/bin/Help/, so pages that the plug-ins add there come along without being listed.
set(HELP_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/help)
file(GLOB_RECURSE HELP_FILES CONFIGURE_DEPENDS LIST_DIRECTORIES false ${HELP_SOURCE_DIR}/*)
set(HELP_STAMP ${CMAKE_CURRENT_BINARY_DIR}/help.stamp)
add_custom_command(OUTPUT ${HELP_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${HELP_SOURCE_DIR} ${SPIREX_BIN_DIR}/Help
  COMMAND ${CMAKE_COMMAND} -E touch ${HELP_STAMP}
  DEPENDS ${HELP_FILES}
  COMMENT "Laying out the help pages in ${SPIREX_BIN_DIR}/Help"
  VERBATIM)
add_custom_target(spirex_help ALL DEPENDS ${HELP_STAMP})
