# One place for the build settings every Kelvarn target shares: an interface
# target with the warnings, and the sanitizers of a checked build. Every
# target links it privately.
option(KELVARN_WERROR "Treat compiler warnings as errors" OFF)
option(KELVARN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KELVARN_FUZZ "Also build the libFuzzer targets (clang; sanitized, the core built for their coverage)" OFF)
option(KELVARN_SUITES_ONLY "Build the core, the command line, the windows' shared form, the results and their test suites only" OFF)

set(KELVARN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(KELVARN_FUZZ)
  set(KELVARN_SANITIZE ON)
endif()

add_library(kelvarn_build_settings INTERFACE)
target_compile_options(kelvarn_build_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wconversion -Wsign-conversion)
if(KELVARN_WERROR)
  target_compile_options(kelvarn_build_settings INTERFACE -Werror)
endif()
if(KELVARN_SANITIZE)
  target_compile_options(kelvarn_build_settings INTERFACE ${KELVARN_SANITIZER_FLAGS})
  target_link_options(kelvarn_build_settings INTERFACE ${KELVARN_SANITIZER_FLAGS})
endif()
