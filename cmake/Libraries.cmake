# The header-only libraries every build uses: fmt, CLI11, nlohmann-json.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsLibraries.cmake)
  return()
endif()
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
