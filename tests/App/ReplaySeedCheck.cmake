# A recording keeps the seed of its run: replayed without --seed it ends in the recorded state, a
# different --seed is refused with exit 2, and a recording of the format before the seed still plays
# under the --seed given. Each run has a fresh store. -DHARVEST=path -DSCRATCH=dir
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(recording ${SCRATCH}/run.txt)

function(run what)
    execute_process(COMMAND ${HARVEST} --headless ${ARGN} RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 120)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${what} exited with ${code}: ${err}")
    endif()
endfunction()
function(expect_same_dump what dump)
    file(READ ${SCRATCH}/recorded.json recorded)
    file(READ ${dump} replayed)
    if(NOT recorded STREQUAL replayed)
        message(FATAL_ERROR "${what} ended elsewhere:\n${recorded}\n--- replayed ---\n${replayed}")
    endif()
endfunction()

run("the recorded run" --autoplay --seed 5 --frames 1800 --save ${SCRATCH}/recorded.db --record ${recording}
    --dump-state ${SCRATCH}/recorded.json)
run("the replay" --save ${SCRATCH}/replayed.db --replay ${recording} --dump-state ${SCRATCH}/replayed.json)
expect_same_dump("the replay without --seed" ${SCRATCH}/replayed.json)

execute_process(COMMAND ${HARVEST} --headless --seed 6 --save ${SCRATCH}/other.db --replay ${recording}
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "2" OR NOT err MATCHES "^harvest: --seed 6 differs from the seed 5 that .*/run.txt was recorded with\n$")
    message(FATAL_ERROR "another --seed: exit '${code}', expected 2 and one line, got:\n${err}")
endif()

# The same frames in the format without a seed.
file(STRINGS ${recording} lines)
list(REMOVE_AT lines 0 1)
list(JOIN lines "\n" frames)
file(WRITE ${SCRATCH}/unseeded.txt "harvest-input 2\n${frames}\n")
run("the unseeded replay" --seed 5 --save ${SCRATCH}/unseeded.db --replay ${SCRATCH}/unseeded.txt
    --dump-state ${SCRATCH}/unseeded.json)
expect_same_dump("the recording without its seed, under --seed 5" ${SCRATCH}/unseeded.json)
