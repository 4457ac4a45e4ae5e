# The web build (emcmake, tools/web/build.sh): the libraries the desktop takes from Debian's
# packages come from tools/web/deps.sh, built for WebAssembly, and are linked by their archives'
# paths. A bare -lSDL2 would make emscripten fetch its own port from the internet.
set(DINER_WEB_PREFIX "" CACHE PATH "Folder of the web build's libraries (tools/web/deps.sh)")
if(NOT EXISTS "${DINER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "DINER_WEB_PREFIX must name the folder tools/web/deps.sh prints")
endif()

# Stands for the pkg-config target of the desktop build of the same name.
function(diner_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  list(TRANSFORM ARGN PREPEND ${DINER_WEB_PREFIX}/lib/)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
  target_include_directories(PkgConfig::${name} INTERFACE
    ${DINER_WEB_PREFIX}/include ${DINER_WEB_PREFIX}/include/SDL2 ${DINER_WEB_PREFIX}/include/freetype2)
endfunction()
diner_web_library(SDL2 libSDL2_ttf.a libSDL2_image.a libfreetype.a libSDL2.a)
# Linked in the browser, which opens no library while it runs; the desktop opens it late.
diner_web_library(SDL2_MIXER libSDL2_mixer.a)
diner_web_library(NETTLE libnettle.a)

# The JSON library is headers only, but its folder is the system's /usr/include, whose C headers
# are glibc's: the build sees it through a folder that holds nothing else.
set(DINER_WEB_JSON ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${DINER_WEB_JSON})
file(CREATE_LINK /usr/include/nlohmann ${DINER_WEB_JSON}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${DINER_WEB_JSON})

# The game throws and catches (the JSON reader, for one); emscripten leaves that off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
