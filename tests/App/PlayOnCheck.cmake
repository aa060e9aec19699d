# With --play-on the bot answers its own win with the next-level control and plays on: a run long
# enough for the first level ends in the second, with the first's lands open behind it.
# -DHARVEST=path -DSCRATCH=dir
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessDump.cmake)
set(save ${SCRATCH}/play-on.db)
set(dump ${SCRATCH}/play-on.json)
file(REMOVE ${save} ${save}-wal ${save}-shm ${dump})
harvest_headless_dump("the run" ${dump} state --autoplay --play-on --frames 144000 --seed 3 --save ${save})
string(JSON frame GET "${state}" frame)
string(JSON counter GET "${state}" levelCounter)
string(JSON panel GET "${state}" panel)
string(JSON key GET "${state}" lands 0 key)
if(NOT frame EQUAL 144000 OR NOT counter EQUAL 1 OR NOT key MATCHES "^Ridge\\." OR panel STREQUAL "Success")
    message(FATAL_ERROR "after 144000 frames: frame ${frame}, counter ${counter}, first land ${key}, panel '${panel}'")
endif()
