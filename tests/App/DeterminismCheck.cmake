# Two bot runs with the same seed and frame time end in the same state, to the last digit.
# -DHARVEST=path -DSCRATCH=dir
foreach(run a b)
    file(REMOVE ${SCRATCH}/same-seed-${run}.db)
    execute_process(COMMAND ${HARVEST} --headless --autoplay --seed 7 --frames 1500
                            --save ${SCRATCH}/same-seed-${run}.db --dump-state ${SCRATCH}/same-seed-${run}.json
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "harvest exited with ${code}: ${err}")
    endif()
endforeach()
file(READ ${SCRATCH}/same-seed-a.json first)
file(READ ${SCRATCH}/same-seed-b.json second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "same seed, different states:\n${first}\n---\n${second}")
endif()
