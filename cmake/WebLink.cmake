# How the web build's game (build-web/diner.js and diner.wasm) is linked: the page
# (web/index.html) loads the data package first, then this.
target_link_options(diner PRIVATE
  # The page starts the game itself, once the saves are read back from IndexedDB.
  -sMODULARIZE=0 -sINVOKE_RUN=1 -sEXIT_RUNTIME=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=96MB -sTOTAL_STACK=1MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency']"
  # Without these the page throws: SDL's audio and main loop call them by name. Named in a file,
  # since a "$" on the command line would meet the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json)
