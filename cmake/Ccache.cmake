# Shared by the game's build and the fuzz build (fuzz/).
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH DINER_SOURCE_ROOT)
# ccache keeps its cache outside the clone; paths below the source tree are hashed relative to
# it and the build folder is not hashed, so every clone and build folder shares one cache. With a
# precompiled header ccache cannot see macros or the time macros inside it, nor trust the mtime
# of a header just written; the sloppiness allows it to cache those compilations all the same.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(DINER_CCACHE_SLOPPINESS CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${DINER_SOURCE_ROOT} CCACHE_NOHASHDIR=1 ${DINER_CCACHE_SLOPPINESS} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${DINER_SOURCE_ROOT} CCACHE_NOHASHDIR=1 ${DINER_CCACHE_SLOPPINESS} ${CCACHE_PROGRAM})
endif()
