# Every compilation of every build (normal, sanitized, Windows) goes through
# ccache when it is installed, in the user's own cache, set up so that another
# clone on the same machine reuses what this one compiled:
# - base_dir is the source tree: absolute paths below it (sources, include
#   folders, build folders inside it) are hashed, and given to the compiler,
#   relative to the folder it runs in, so they read the same in any clone;
# - hash_dir off: the folder the compiler runs in is not hashed (it only names
#   the folder in the debug info, which then names the clone that compiled first);
# - a cache that holds all the builds at once, so that none evicts another.
# Must be included before the first target: targets take the launcher when made.
option(KELVARN_COMPILER_CACHE "Compile through ccache when it is installed" ON)
set(KELVARN_COMPILER_CACHE_SIZE 20G CACHE STRING "The most the compiler cache may hold")

find_program(KELVARN_CCACHE ccache)
if(KELVARN_COMPILER_CACHE AND KELVARN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_MAXSIZE=${KELVARN_COMPILER_CACHE_SIZE} ${KELVARN_CCACHE})
endif()
