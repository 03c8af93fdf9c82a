# Include layering: every header is included by its path from the project root ("engine/_const.h",
# "plugins/ferrite/_calculate.h"), but a target sees a folder only when it links the library that
# owns it. Each library gets an include root of its own in the build tree that holds nothing but a
# link to its folder, so an include against the layers fails to compile instead of slipping in.
#
#   spirex_include_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
#
# <folder> is a path from the project root (engine, plugins/frame, tests/engine ...).
function(spirex_include_folder target scope)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "spirex_include_folder: no target ${target}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "spirex_include_folder(${target}): no folder ${PROJECT_SOURCE_DIR}/${folder}")
    endif()
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
