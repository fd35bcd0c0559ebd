# The Windows programs (cross-compiled with cmake/mingw-w64.cmake): the
# window, the command line and the tests that run under Wine.
add_subdirectory(cli)
add_subdirectory(app-win)

enable_testing()
