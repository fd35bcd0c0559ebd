# Every compilation of every build (normal, sanitized, Windows) goes through
# ccache when it is installed, in the user's own cache, set up so that another
# clone on the same machine reuses what this one compiled:
# - base_dir is the source tree: absolute paths below it (sources, include
#   folders, build folders inside it) are hashed, and given to the compiler,
#   relative to the folder it runs in, so they read the same in any clone;
# - hash_dir off: the folder the compiler runs in is not hashed (it only names
#   the folder in the debug info, which then names the clone that compiled first);
# - a cache that holds all the builds of a few versions at once (about half a
#   gigabyte each), so that one build does not evict another: at least
#   KELVARN_COMPILER_CACHE_MB; the user's own limit stands when it is larger.
# Must be included before the first target: targets take the launcher when made.
option(KELVARN_COMPILER_CACHE "Compile through ccache when it is installed" ON)
set(KELVARN_COMPILER_CACHE_MB 10000 CACHE STRING "The least room the compiler cache is given, in megabytes")

find_program(KELVARN_CCACHE ccache)

# True when ccache's own limit (its max_size: "5.0G", "500M", "2Gi"; "0" for
# none) is below KELVARN_COMPILER_CACHE_MB. Fractions of a unit are dropped.
function(kelvarn_ccache_below_floor out_var)
  execute_process(COMMAND ${KELVARN_CCACHE} --get-config max_size
                  OUTPUT_VARIABLE size OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(below FALSE)
  if(NOT size MATCHES "^0+(\\.0*)?[kKMGT]?i?$" AND size MATCHES "^([0-9]+)(\\.[0-9]*)?([kKMGT]?)i?$")
    string(TOUPPER "_${CMAKE_MATCH_3}" unit)
    set(mb_per_unit_ 0)
    set(mb_per_unit_K 0)
    set(mb_per_unit_M 1)
    set(mb_per_unit_G 1000)
    set(mb_per_unit_T 1000000)
    math(EXPR mb "${CMAKE_MATCH_1} * ${mb_per_unit${unit}}")
    if(mb LESS KELVARN_COMPILER_CACHE_MB)
      set(below TRUE)
    endif()
  endif()
  set(${out_var} ${below} PARENT_SCOPE)
endfunction()

if(KELVARN_COMPILER_CACHE AND KELVARN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(settings CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
  kelvarn_ccache_below_floor(too_small)
  if(too_small)
    list(APPEND settings CCACHE_MAXSIZE=${KELVARN_COMPILER_CACHE_MB}M)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${settings} ${KELVARN_CCACHE})
endif()
