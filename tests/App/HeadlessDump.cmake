# harvest_headless_dump(WHAT DUMP VAR ARGS...): runs ${HARVEST} --headless ARGS --dump-state DUMP, fails the
# test naming WHAT when the run does not exit 0, and reads the dump into VAR.
function(harvest_headless_dump what dumpPath outVar)
    execute_process(COMMAND ${HARVEST} --headless ${ARGN} --dump-state ${dumpPath}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${what} exited with ${code}: ${err}")
    endif()
    file(READ ${dumpPath} dump)
    set(${outVar} "${dump}" PARENT_SCOPE)
endfunction()

# harvest_check_counts_stored(DUMP RELOADED): fails unless the five counts a second start loaded are the
# counts at the first run's quit plus what its drops in flight carried, which the quit stores as arrived.
function(harvest_check_counts_stored dump reloaded)
    foreach(kind Gold Eggplant Tomato Wheat Corn)
        string(JSON held GET "${dump}" resources ${kind})
        string(JSON carried GET "${dump}" crops carried ${kind})
        math(EXPR saved "${held} + ${carried}")
        string(JSON loaded GET "${reloaded}" resources ${kind})
        if(NOT saved EQUAL loaded)
            message(FATAL_ERROR "${kind}: ${held} held and ${carried} in flight at quit, ${loaded} after the restart")
        endif()
    endforeach()
endfunction()
