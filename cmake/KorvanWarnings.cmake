# Warnings are set on each of the project's own targets rather than for the
# whole directory tree, so that code the build generates (Qt resources) and
# third-party headers are not held to them, and -Werror can be switched on
# for our code alone.

option(KORVAN_WERROR "Treat compiler warnings as errors" OFF)

function(korvan_target_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall
    -Wextra
    # Field tables use designated initializers that name only the options a
    # field needs; the rest keep their defaults on purpose.
    -Wno-missing-field-initializers)
  if(KORVAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
