# The Windows programs (cross-compiled with cmake/mingw-w64.cmake): the
# command line, the window and their tests, run under Wine in a prefix of the
# build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
enable_language(RC)

# Gives the program target the version resource Windows shows in its properties.
function(kelvarn_version_info target description)
  set(KELVARN_FILE_DESCRIPTION "${description}")
  get_target_property(KELVARN_FILE_NAME ${target} OUTPUT_NAME)
  if(NOT KELVARN_FILE_NAME)
    set(KELVARN_FILE_NAME ${target})
  endif()
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()

add_subdirectory(cli)
add_subdirectory(form)
add_subdirectory(results)
add_subdirectory(app-win)

enable_testing()
add_subdirectory(tests)
add_subdirectory(tests/windows)
