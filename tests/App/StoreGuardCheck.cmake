# The store and the run's ends never destroy or fake progress: a store path that is no regular file is
# refused and left as it is; an output FIFO is refused at once; a second copy on a store in use refuses
# to start; a session whose saves never reached the disk says so and exits 1, and its trace shows no
# save; a reader of standard output that goes away is one line and exit 1, not a kill by SIGPIPE.
# -DHARVEST=path -DSCRATCH=dir
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/folder)
set(forever --frames 1000000000)

# Runs harvest headless with ARGN; fails unless it exits with `code` and standard error ends with one
# line matching `pattern`.
function(expect_exit what code pattern)
    execute_process(COMMAND ${HARVEST} --headless ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 30)
    if(NOT got STREQUAL "${code}" OR NOT err MATCHES "harvest: ${pattern}\n$")
        message(FATAL_ERROR "${what}: exit '${got}', expected ${code} and a last line matching '${pattern}', "
                            "got:\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

# Kinds of file a store path may name; `test` tells them apart afterwards.
execute_process(COMMAND mkfifo ${SCRATCH}/fifo RESULT_VARIABLE fifo_code)
execute_process(COMMAND mknod ${SCRATCH}/zero c 1 5 RESULT_VARIABLE zero_code ERROR_QUIET)
set(stores "fifo|-p|a FIFO" "folder|-d|a folder")
if(zero_code EQUAL 0) # a copy of /dev/zero needs root
    list(APPEND stores "zero|-c|a device")
endif()
if(NOT fifo_code EQUAL 0)
    message(FATAL_ERROR "cannot make a FIFO in ${SCRATCH}")
endif()
foreach(store ${stores})
    string(REPLACE "|" ";" fields "${store}")
    list(GET fields 0 name)
    list(GET fields 1 kind)
    list(GET fields 2 words)
    expect_exit("store ${name}" 2 "the progress store .*/${name} is ${words}, not a regular file; choose another with --save"
                ${forever} --save ${SCRATCH}/${name})
    execute_process(COMMAND test ${kind} ${SCRATCH}/${name} RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        message(FATAL_ERROR "the store path ${name} is no longer ${words}")
    endif()
endforeach()
file(GLOB moved ${SCRATCH}/*.corrupt-*)
if(moved)
    message(FATAL_ERROR "files were moved aside: ${moved}")
endif()

expect_exit("dump into a FIFO" 2 "--dump-state cannot write .*/fifo: it is a FIFO"
            ${forever} --save ${SCRATCH}/dump.db --dump-state ${SCRATCH}/fifo)

# flock holds the store's lock while the second copy starts.
set(store ${SCRATCH}/progress.db)
execute_process(COMMAND ${HARVEST} --headless --frames 3 --save ${store} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the run that makes the store exited with ${code}")
endif()
file(SHA256 ${store} before)
execute_process(COMMAND flock ${store}.lock ${HARVEST} --headless ${forever} --save ${store}
                RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 30)
if(NOT code STREQUAL "1" OR NOT err MATCHES "^harvest: the progress store .* is in use by another copy of the game\n$")
    message(FATAL_ERROR "a store in use: exit '${code}', expected 1 and one line, got:\n${err}")
endif()
file(SHA256 ${store} after)
if(NOT after STREQUAL before)
    message(FATAL_ERROR "the store in use was changed")
endif()

# A file where the store's folder should be: no save can reach the disk.
file(WRITE ${SCRATCH}/blocker "a file where the folder should be")
set(ENV{HARVEST_SAVE_TRACE} 1)
expect_exit("no save reaches the disk" 1 "the progress of this session could not be saved to .*/blocker/progress.db \\(.*\\)"
            --frames 30 --save ${SCRATCH}/blocker/progress.db)
if(NOT out MATCHES "play [0-9.]+\n" OR out MATCHES "saved ")
    message(FATAL_ERROR "the trace must show play and no save, got:\n${out}")
endif()

# The trace writes every frame; the reader is gone before the first line.
execute_process(COMMAND ${HARVEST} --headless --frames 120 --save ${SCRATCH}/pipe.db
                COMMAND ${CMAKE_COMMAND} -E true
                RESULTS_VARIABLE codes ERROR_VARIABLE err TIMEOUT 60)
unset(ENV{HARVEST_SAVE_TRACE})
list(GET codes 0 code)
if(NOT code STREQUAL "1" OR NOT err MATCHES "^harvest: cannot write to standard output[^\n]*\n$")
    message(FATAL_ERROR "a reader that went away: exit '${code}', expected 1 and one line, got:\n${err}")
endif()
