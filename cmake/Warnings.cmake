# Shared by the game's build and the fuzz build (fuzz/).
add_compile_options(-Wall -Wextra)
# CI treats warnings as errors; a player's build on a newer compiler does not stop at a new one.
option(DINER_WERROR "Treat compiler warnings as errors" OFF)
if(DINER_WERROR)
  add_compile_options(-Werror)
endif()
