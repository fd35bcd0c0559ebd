# One place for the build settings every Kelvarn target shares: warnings, and
# the sanitizers of a checked build.
option(KELVARN_WERROR "Treat compiler warnings as errors" OFF)
option(KELVARN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KELVARN_FUZZ "Build the core and the libFuzzer targets only (clang)" OFF)
option(KELVARN_SUITES_ONLY "Build the core, the command line, the wording and their test suites only" OFF)

set(KELVARN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(KELVARN_FUZZ)
  list(APPEND KELVARN_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
  set(KELVARN_SANITIZE ON)
endif()

function(kelvarn_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KELVARN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(KELVARN_SANITIZE)
    target_compile_options(${target} PRIVATE ${KELVARN_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${KELVARN_SANITIZER_FLAGS})
  endif()
endfunction()
