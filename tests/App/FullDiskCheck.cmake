# A full disk and a read-only mount, made from a small tmpfs (root only; skipped otherwise):
# - an output that cannot be written at the end is one line and exit 1;
# - a store there is read (the play time goes on from the stored one), every save fails, the trace shows
#   none, and the quit says the session was not saved, with exit 1; nothing is moved aside.
# -DHARVEST=path -DSCRATCH=dir [-DXVFB_RUN=path: also a screenshot, under a virtual display]
set(disk ${SCRATCH}/disk)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    message("skipped: a small disk of its own needs root")
    return()
endif()
execute_process(COMMAND umount -l ${disk} OUTPUT_QUIET ERROR_QUIET) # left by an interrupted run
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${disk})
execute_process(COMMAND mount -t tmpfs -o size=512k tmpfs ${disk} RESULT_VARIABLE code ERROR_QUIET)
if(NOT code EQUAL 0)
    message("skipped: cannot mount a tmpfs here")
    return()
endif()

# Failures are gathered, so that the disk is unmounted whatever happens.
set(failures "")
function(expect_exit what code pattern)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(NOT got STREQUAL "${code}" OR NOT err MATCHES "harvest: ${pattern}[^\n]*\n$")
        set(failures "${failures}\n${what}: exit '${got}', expected ${code} and a last line matching '${pattern}', got:\n${err}"
            PARENT_SCOPE)
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# A store on the disk with two seconds of play in it, then nothing left of the disk.
set(store ${disk}/progress.db)
execute_process(COMMAND ${HARVEST} --headless --frames 120 --save ${store} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    set(failures "${failures}\nthe run that makes the store exited with ${code}")
endif()
execute_process(COMMAND dd if=/dev/zero of=${disk}/filler bs=4096 OUTPUT_QUIET ERROR_QUIET)

set(elsewhere --save ${SCRATCH}/elsewhere.db)
expect_exit("state dump" 1 "cannot write the state dump to .*/dump.json: .*No space left"
            ${HARVEST} --headless --frames 3 ${elsewhere} --dump-state ${disk}/dump.json)
expect_exit("recording" 1 "Cannot write the input recording to .*/run.txt"
            ${HARVEST} --headless --frames 3 ${elsewhere} --record ${disk}/run.txt)
expect_exit("report" 1 "cannot write the report to .*/report.html: .*No space left"
            ${HARVEST} --headless --frames 3 ${elsewhere} --report ${disk}/report.html)
if(XVFB_RUN)
    expect_exit("screenshot" 1 "Cannot save a screenshot to .*/shot.png: .*No space left"
                ${CMAKE_COMMAND} -E env --unset=DISPLAY ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                ${HARVEST} --frames 3 ${elsewhere} --screenshot ${disk}/shot.png)
endif()

foreach(place "full disk" "read-only mount")
    if(place STREQUAL "read-only mount")
        file(REMOVE ${disk}/filler)
        execute_process(COMMAND mount -o remount,ro ${disk} RESULT_VARIABLE code)
    endif()
    expect_exit("a store on a ${place}" 1 "the progress of this session could not be saved to .*/progress.db"
                ${CMAKE_COMMAND} -E env HARVEST_SAVE_TRACE=1 ${HARVEST} --headless --frames 30 --save ${store})
    if(NOT out MATCHES "^play 2\\.0" OR out MATCHES "saved ")
        set(failures "${failures}\non a ${place} the stored play time must go on and no save be traced, got:\n${out}")
    endif()
    if(err MATCHES "cannot read")
        set(failures "${failures}\non a ${place} the store must be read, got:\n${err}")
    endif()
endforeach()
file(GLOB moved ${disk}/*.corrupt-*)
if(moved)
    set(failures "${failures}\nfiles were moved aside: ${moved}")
endif()

execute_process(COMMAND umount ${disk})
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
