# Runs a scenario script and checks how it ends: with the exit status its first line names
# ("# exit: 0", "# exit: 1" for a failed expectation, "# exit: 2" for a script error). A
# failing script must fail at its last command, and standard error must name that line. Each
# comment line "# prints: TEXT" of the script asks for TEXT on standard output.
#   cmake -DDINER=path/to/diner -DSCRIPT=path/to/script.scn -P ExpectExit.cmake
file(READ "${SCRIPT}" text)
if(NOT text MATCHES "^# exit: ([012])\n")
  message(FATAL_ERROR
    "${SCRIPT}: the first line must be \"# exit: 0\", \"# exit: 1\" or \"# exit: 2\"")
endif()
set(expected ${CMAKE_MATCH_1})

get_filename_component(folder "${SCRIPT}" DIRECTORY)
execute_process(COMMAND "${DINER}" --script "${SCRIPT}" --quiet WORKING_DIRECTORY "${folder}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${expected}\n${err}")
endif()

if(NOT expected STREQUAL "0")
  if(expected STREQUAL "1")
    set(kind "expectation failed")
  else()
    set(kind "script error")
  endif()
  string(REGEX REPLACE "\n+$" "" commands "${text}")
  string(REGEX MATCHALL "\n" breaks "${commands}")
  list(LENGTH breaks lastLine)
  math(EXPR lastLine "${lastLine} + 1")
  string(FIND "${err}" "${SCRIPT}:${lastLine}: ${kind}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR
      "${SCRIPT}: standard error does not say \"${SCRIPT}:${lastLine}: ${kind}\":\n${err}")
  endif()
endif()

string(REGEX MATCHALL "\n# prints: [^\n]*" wanted "${text}")
foreach(line ${wanted})
  string(REPLACE "\n# prints: " "" line "${line}")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: standard output lacks \"${line}\":\n${out}")
  endif()
endforeach()
