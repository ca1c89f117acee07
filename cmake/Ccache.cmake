# The compiler cache. Included before project(), so that every target compiles through it.
#
# - Precompiled headers: ccache can only tell what a precompiled header holds when it is named with
#   -include (CMake does so) and when it may ignore the defines and time macros inside it.
# - A fresh clone in another folder hits what this one filled: paths below the common folder of the
#   sources and the build are written relative to the build folder, and the build folder's own path is
#   left out of the hash. The clone's build folder then has to sit at the same place relative to its
#   sources (as the standard build/ inside the checkout does).
# - Every compile that uses a precompiled header hashes it (some 160 MB) before it can look up the cache;
#   the inode cache keeps the hashes of unchanged files, so that cost is paid once per header, not once
#   per compile (a hit takes half a second instead of ten on a busy machine).
option(KR7_CCACHE_ENABLED "Compile through ccache when it is installed" ON)
if(NOT KR7_CCACHE_ENABLED)
  return()
endif()
find_program(KR7_CCACHE ccache)
find_program(KR7_ENV env)
if(NOT KR7_CCACHE OR NOT KR7_ENV)
  return()
endif()

# The deepest folder that holds both the sources and the build folder; the sources when that is the
# root (a base folder of / would rewrite the system headers' paths too).
function(_kr7_common_folder a b out)
  file(REAL_PATH "${a}" a)
  file(REAL_PATH "${b}" b)
  string(REPLACE "/" ";" pa "${a}")
  string(REPLACE "/" ";" pb "${b}")
  set(common "")
  list(LENGTH pa na)
  list(LENGTH pb nb)
  set(n ${na})
  if(nb LESS n)
    set(n ${nb})
  endif()
  math(EXPR last "${n} - 1")
  foreach(i RANGE 1 ${last})
    list(GET pa ${i} xa)
    list(GET pb ${i} xb)
    if(NOT xa STREQUAL xb)
      break()
    endif()
    string(APPEND common "/${xa}")
  endforeach()
  if(common STREQUAL "")
    set(common "${a}")
  endif()
  set(${out} "${common}" PARENT_SCOPE)
endfunction()

_kr7_common_folder("${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}" KR7_CCACHE_BASEDIR)
set(CMAKE_CXX_COMPILER_LAUNCHER
    "${KR7_ENV}"
    "CCACHE_BASEDIR=${KR7_CCACHE_BASEDIR}"
    "CCACHE_NOHASHDIR=1"
    "CCACHE_INODECACHE=1"
    "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "${KR7_CCACHE}")
