# The header-only libraries for the Windows cross build, taken from the
# build machine's /usr/include. Only their own folders are put on the include
# path (through links in the build tree): /usr/include itself holds glibc's
# headers, which would shadow mingw's.
find_package(Threads REQUIRED)

set(KELVARN_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(folder fmt CLI nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY ${KELVARN_HOST_HEADERS})
  file(CREATE_LINK /usr/include/${folder} ${KELVARN_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(kelvarn_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KELVARN_HOST_HEADERS} ${ARGN})
endfunction()

kelvarn_header_library(fmt::fmt-header-only INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
kelvarn_header_library(CLI11::CLI11)
kelvarn_header_library(nlohmann_json::nlohmann_json)

# GoogleTest built for Windows from the sources Debian's googletest package
# installs (it names its targets GTest::gtest and GTest::gtest_main).
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
