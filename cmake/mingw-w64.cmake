# Cross-compiles Kelvarn for 64-bit Windows with mingw-w64 (posix thread
# model: std::mutex and std::jthread need it) and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELVARN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVARN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVARN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVARN_MINGW_PREFIX}-windres)
set(CMAKE_STRIP ${KELVARN_MINGW_PREFIX}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${KELVARN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only system DLLs are needed at run time: the C++ runtime and winpthreads go in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# GCC 12 warns of an overlapping memcpy inside std::string's own code at -O2
# where there is none (GCC bug 105651); with warnings as errors that would stop
# the build.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")
