# The demonstration scene run headless twice for the same number of frames leaves the
# same picture of its last frame, byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(DATA ${WORK}/data)

function(take_picture name)
  execute_process(COMMAND ${GAME} --headless --scene DemoScene --frames 90 --data-dir ${DATA}
                          --screenshot ${DATA}/${name}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the headless demonstration run exited ${rc}")
  endif()
  if(NOT EXISTS ${DATA}/${name})
    message(FATAL_ERROR "no picture written to ${DATA}/${name}")
  endif()
endfunction()

take_picture(a.png)
take_picture(b.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATA}/a.png ${DATA}/b.png RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs of the demonstration scene drew different pictures")
endif()
