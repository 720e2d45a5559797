# Values the game cannot store or finish are refused at once: exit status 2 and one line.
# Times are read in the machine's zone; UTC here, so the limits are exact.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_refused)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GAME} --headless --frames 1 --data-dir ${WORK}/data ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${ARGN}: exit status ${rc}, expected 2\n${out}${err}")
  endif()
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1 OR NOT err MATCHES "^detective: ")
    message(FATAL_ERROR "${ARGN}: expected one line on stderr, got:\n${err}")
  endif()
  if(EXISTS ${WORK}/data)
    message(FATAL_ERROR "${ARGN}: a refused start touched the data folder")
  endif()
endfunction()

function(expect_accepted)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GAME} --headless --frames 1 --data-dir ${WORK}/ok ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit status ${rc}, expected 0\n${err}")
  endif()
endfunction()

expect_refused(--now 1969-12-31T23:59:59)
expect_refused(--now 2106-02-07T06:28:16)
expect_refused(--now 2200-01-01T00:00:00)
expect_refused(--fixed-dt 1e-9 --seconds 1)
expect_refused(--fixed-dt 0.00009)
expect_accepted(--now 1970-01-01T00:00:00)
expect_accepted(--now 2106-02-07T00:00:00)
expect_accepted(--fixed-dt 0.0001)
