# Runs a scenario script on a copy of a committed data folder, so that what the game writes
# never reaches the committed files:
#   cmake -DDINER=path/to/diner -DSCRIPT=script.scn -DSTORE=committed/folder -DWORK=scratch/folder
#         -P OnCopy.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${STORE}/" DESTINATION "${WORK}")
execute_process(COMMAND "${DINER}" --script "${SCRIPT}" --data-dir "${WORK}" --quiet
  RESULT_VARIABLE status ERROR_VARIABLE err)
file(REMOVE_RECURSE "${WORK}")
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${SCRIPT} on a copy of ${STORE}: exit status ${status}\n${err}")
endif()
