# The Windows programs (cross-compiled with cmake/mingw-w64.cmake): the
# command line, the window and their tests, run under Wine in a prefix of the
# build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine)

add_subdirectory(cli)
add_subdirectory(wording)
add_subdirectory(app-win)

enable_testing()
add_subdirectory(tests)
add_subdirectory(tests/windows)
