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
