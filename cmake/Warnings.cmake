# Warnings on for every target of ours; errors in the sanitizer preset.
function(detective_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(DETECTIVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(DETECTIVE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
