# Include layering: every header is included by its path from the project root ("engine/_const.h",
# "plugins/ferrite/_calculate.h"), but a target sees a folder only when it links the library that
# owns it. Each library gets an include root of its own in the build tree holding nothing but links
# to what it exposes, so an include against the layers fails to compile instead of slipping in.
#
#   spirex_expose_headers(<target> <PUBLIC|PRIVATE|INTERFACE> <path>...)
#
# <path> is a folder or a single header, written from the project root (engine, plugins/frame,
# plugins/PluginMath.h, tests/engine ...).
function(spirex_expose_headers target scope)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "spirex_expose_headers: no target ${target}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(path ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "spirex_expose_headers(${target}): no ${PROJECT_SOURCE_DIR}/${path}")
    endif()
    set(link ${root}/${path})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
