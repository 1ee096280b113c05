# Warnings for the project's own targets, per compiler. The ci preset turns them into errors
# through CMAKE_COMPILE_WARNING_AS_ERROR, which knows each compiler's flag.
function(vr_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  endif()
endfunction()
