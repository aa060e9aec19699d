# An output that leads to a file the run must keep (the progress store, a file of the store, its lock,
# the replay, a content file), however its path is spelled, is refused with exit 2 and one line before
# anything is written, and every kept file stays as it was. -DHARVEST=path -DSCRATCH=dir -DCONTENT=dir
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/sub)
set(store ${SCRATCH}/progress.db)
set(recording ${SCRATCH}/run.txt)
set(level ${SCRATCH}/meadow.json)
set(content ${SCRATCH}/Content)
file(COPY ${CONTENT} DESTINATION ${SCRATCH})
file(COPY ${CONTENT}/levels/meadow.json DESTINATION ${SCRATCH})
execute_process(COMMAND ${HARVEST} --headless --frames 60 --save ${store} --record ${recording}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the run that makes the store exited with ${code}: ${err}")
endif()
file(CREATE_LINK ${store} ${SCRATCH}/link.db SYMBOLIC)
file(CREATE_LINK ${store} ${SCRATCH}/hard.db)
file(CREATE_LINK ${store}-wal ${SCRATCH}/to-log SYMBOLIC) # the log is made only while the game runs

set(kept ${store} ${recording} ${level} ${content}/tuning.json ${content}/playorder.json
    ${content}/levels/meadow.json)
foreach(file ${kept})
    file(SHA256 ${file} before_${file})
endforeach()

# what | standard error | arguments after the store
set(cases
    "the store|--dump-state cannot write ${store}: it is the progress store|--dump-state|${store}"
    "the store through another folder|--report cannot write .*/sub/../progress.db: it is the progress store|--report|${SCRATCH}/sub/../progress.db"
    "the store through a symbolic link|--record cannot write .*/link.db: it is the progress store|--record|${SCRATCH}/link.db"
    "the store through a hard link|--report-data cannot write .*/hard.db: it is the progress store|--report-data|${SCRATCH}/hard.db"
    "the store's log through a dangling link|--dump-state cannot write .*/to-log: it is a file of the progress store|--dump-state|${SCRATCH}/to-log"
    "the store's lock|--record cannot write .*: it is the progress store's lock file|--record|${store}.lock"
    "the replay|--dump-state cannot write ${recording}: it is the replay given to --replay|--replay|${recording}|--dump-state|${recording}"
    "the level file|--report cannot write ${level}: it is the level file|--level|${level}|--report|${level}"
    "the tuning file|--dump-state cannot write .*: it is the tuning file|--dump-state|${content}/tuning.json"
    "a level file of the play order|--report-data cannot write .*: it is a level file|--report-data|${content}/levels/meadow.json")
foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields what pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env HARVEST_CONTENT_DIR=${content}
                            ${HARVEST} --headless --frames 1000000000 --save ${store} ${fields}
                    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 30)
    if(NOT code STREQUAL "2" OR NOT err MATCHES "^harvest: ${pattern}\n$")
        message(FATAL_ERROR "${what}: exit '${code}', expected 2 and one line matching '${pattern}', got:\n${err}")
    endif()
endforeach()

# The store itself may not be an input either.
execute_process(COMMAND ${HARVEST} --headless --frames 1000000000 --save ${level} --level ${level}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 30)
if(NOT code STREQUAL "2" OR NOT err MATCHES "^harvest: --save cannot write ${level}: it is the level file\n$")
    message(FATAL_ERROR "a store on the level file: exit '${code}', expected 2 and one line, got:\n${err}")
endif()

foreach(file ${kept})
    file(SHA256 ${file} after)
    if(NOT after STREQUAL before_${file})
        message(FATAL_ERROR "${file} was changed")
    endif()
endforeach()
file(GLOB moved ${SCRATCH}/*.corrupt-* ${content}/*.corrupt-*)
if(moved)
    message(FATAL_ERROR "files were moved aside: ${moved}")
endif()
