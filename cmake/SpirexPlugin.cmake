# Declares one calculator plug-in library.
#
#   spirex_add_plugin(<name>
#     SOURCES <files...>                   the library's sources (entry points, _main, _calculate)
#     RESOURCES <alias>=<file> ...          resources carried inside the library: "bitmap" (the
#                                           16 x 16 menu picture), "coil", "help", "appicon",
#                                           "strings" (the string table), documents ...
#     [LIBS <targets...>]                   more libraries to link
#     [VERSION <x.y.z.w>]                   the library's version block (default: the project's)
#     [OLDER]                               the older build: frame and shared units in their older
#                                           revision, SPIREX_PLUGIN_OLDER defined, target
#                                           <name>_older, written to bin-older/Plugins
#     [OLDER_STRINGS <file>                 also declares the older build from the same sources,
#      [OLDER_RESOURCES <alias>=<file> ...]])  resources and libraries, with its own string table
#                                           and any resources only it carries or carries in a
#                                           form of its own (an alias given here replaces the
#                                           current build's)
#
# The result is <bin>/Plugins/<name>.spm: a shared library without the "lib" prefix, built with
# hidden visibility and exporting only PluginName, PluginType, PluginExec and PluginInter.
# Relative resource files are taken from the calling directory.

set(SPIREX_HELP_SITE_EN "" CACHE STRING "English help site of the plug-ins (empty: Help/en beside the program)")
set(SPIREX_HELP_SITE_RU "" CACHE STRING "Russian help site of the plug-ins (empty: Help/ru beside the program)")
set(SPIREX_HELP_SITE_OLDER "" CACHE STRING "Help site of the older plug-in builds (empty: Help/older beside the program)")
set(SPIREX_PLUGIN_DIR ${SPIREX_BIN_DIR}/Plugins)
set(SPIREX_PLUGIN_OLDER_DIR ${PROJECT_BINARY_DIR}/bin-older/Plugins)
set(_spirex_plugin_cmake_dir ${CMAKE_CURRENT_LIST_DIR})

# A plug-in's calculation alone, free of widgets: spirex_<name>_calculate, exposing plugins/<name>.
# Both builds of the plug-in link it, and so do the tests.
function(spirex_add_plugin_calculation name)
  set(target spirex_${name}_calculate)
  add_library(${target} STATIC ${ARGN})
  spirex_expose_headers(${target} PUBLIC plugins/${name})
  target_link_libraries(${target} PUBLIC spirex_plugin_math)
endfunction()

function(spirex_add_plugin name)
  cmake_parse_arguments(P "OLDER" "VERSION;OLDER_STRINGS" "SOURCES;RESOURCES;LIBS;OLDER_RESOURCES" ${ARGN})
  if(P_OLDER_STRINGS)
    set(older_resources "")
    set(older_aliases "")
    foreach(entry ${P_OLDER_RESOURCES})
      string(REGEX REPLACE "=.*" "" alias "${entry}")
      list(APPEND older_aliases ${alias})
    endforeach()
    foreach(entry ${P_RESOURCES})
      string(REGEX REPLACE "=.*" "" alias "${entry}")
      if(alias STREQUAL "strings")
        list(APPEND older_resources "strings=${P_OLDER_STRINGS}")
      elseif(NOT alias IN_LIST older_aliases)
        list(APPEND older_resources "${entry}")
      endif()
    endforeach()
    list(APPEND older_resources ${P_OLDER_RESOURCES})
    set(older_version "")
    if(P_VERSION)
      set(older_version VERSION ${P_VERSION})
    endif()
    spirex_add_plugin(${name} OLDER ${older_version} SOURCES ${P_SOURCES}
      RESOURCES ${older_resources} LIBS ${P_LIBS})
  endif()
  if(P_OLDER)
    set(target ${name}_older)
    set(frame spirex_plugin_frame_older)
    set(outdir ${SPIREX_PLUGIN_OLDER_DIR})
  else()
    set(target ${name})
    set(frame spirex_plugin_frame)
    set(outdir ${SPIREX_PLUGIN_DIR})
  endif()

  add_library(${target} MODULE ${P_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ".spm"
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${outdir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE ${frame} ${P_LIBS})
  target_link_options(${target} PRIVATE
    "LINKER:--version-script=${_spirex_plugin_cmake_dir}/plugin_exports.map"
    "LINKER:--exclude-libs,ALL"
    "LINKER:--no-undefined")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_spirex_plugin_cmake_dir}/plugin_exports.map)
  if(P_VERSION)
    spirex_add_version_block(${target} VERSION ${P_VERSION})
  else()
    spirex_add_version_block(${target})
  endif()

  # The resources: a resource collection of aliases, compiled to one binary resource file and
  # linked into the library.
  set(qrc_entries "")
  set(files "")
  foreach(entry ${P_RESOURCES})
    if(NOT entry MATCHES "^([^=]+)=(.+)$")
      message(FATAL_ERROR "spirex_add_plugin(${name}): resource \"${entry}\" is not <alias>=<file>")
    endif()
    set(alias ${CMAKE_MATCH_1})
    get_filename_component(file "${CMAKE_MATCH_2}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(APPEND qrc_entries "    <file alias=\"${alias}\">${file}</file>\n")
    list(APPEND files ${file})
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.qrc)
  set(rcc ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rcc)
  set(embed ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  add_custom_command(OUTPUT ${rcc}
    COMMAND Qt6::rcc --binary --no-compress ${qrc} -o ${rcc}
    DEPENDS ${qrc} ${files}
    VERBATIM)
  add_custom_command(OUTPUT ${embed}
    COMMAND ${CMAKE_COMMAND} -DRCC=${rcc} -DOUT=${embed} -P ${_spirex_plugin_cmake_dir}/EmbedResources.cmake
    DEPENDS ${rcc} ${_spirex_plugin_cmake_dir}/EmbedResources.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${embed})
  set_source_files_properties(${embed} PROPERTIES OBJECT_DEPENDS ${rcc} SKIP_AUTOMOC ON)

  set_property(GLOBAL APPEND PROPERTY SPIREX_PLUGIN_TARGETS ${target})
endfunction()
