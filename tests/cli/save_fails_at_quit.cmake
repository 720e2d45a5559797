# A save that fails when the game quits is no silent success: the reason on standard error
# and exit status 1. Here the progress file is a link into a folder that is gone, so every
# write of it fails (as a full disk would), whoever runs the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(CREATE_LINK ${WORK}/gone/product.sav ${WORK}/data/product.sav SYMBOLIC)

execute_process(COMMAND ${GAME} --headless --frames 30 --data-dir ${WORK}/data --log-level none
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit status ${rc}, expected 1\n${out}${err}")
endif()
if(NOT err MATCHES "detective: the progress could not be saved: cannot write ${WORK}/gone/product.sav")
  message(FATAL_ERROR "expected the failed save on stderr, got:\n${err}")
endif()
