# One place for the compiler warnings every Kelvarn target is built with.
function(kelvarn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(KELVARN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
