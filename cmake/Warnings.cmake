# Warnings on for every target of ours; errors in the sanitizer preset.
function(detective_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 optimising `"text" + std::string` sees an overlapping copy where there is none
  # (its bug 105651, mended in GCC 13); the warning would only ever say that.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(DETECTIVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(DETECTIVE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Each library's test program links the whole game; with its debug information as it comes,
# each would weigh some 400 MB. Compressed, the symbols read the same in the debugger and in
# the sanitizers' reports.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# The fuzz build instruments every file, not only the targets' own, or the fuzzer would be
# blind to the branches of the code it feeds; libFuzzer's main is linked into the targets.
if(DETECTIVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz build needs clang (the fuzz preset)")
  endif()
  # clang 14 cannot emit the function-type check of UBSan in coroutines ("Cannot represent a
  # difference across sections"), so that one check stays off.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
