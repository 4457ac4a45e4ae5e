# The libraries the game opens while it runs (docs/architecture.md, "Libraries opened late") must
# not be linked into BINARY: each one linked costs every start the time to bind it and the
# libraries it brings.
execute_process(COMMAND ${READELF} --dynamic ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${READELF} cannot read ${BINARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${BINARY} names no shared library: not the dynamic binary expected")
endif()
string(REGEX MATCHALL "\\[(libcurl|libSDL2_mixer)[^]]*\\]" linked "${needed}")
if(linked)
  list(JOIN linked " " linked)
  message(FATAL_ERROR "${BINARY} links ${linked}, which the game opens when it needs them")
endif()
