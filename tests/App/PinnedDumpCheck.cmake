# One pinned autoplay run: a fresh store, the bot headless for FRAMES frames on SEED, and the dump's
# SHA-256 against the line "SEED FRAMES HASH" of TABLE.
# -DHARVEST=path -DSCRATCH=dir -DSEED=n -DFRAMES=n -DTABLE=file
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessDump.cmake)
set(save ${SCRATCH}/pinned-${SEED}-${FRAMES}.db)
set(dumpPath ${SCRATCH}/pinned-${SEED}-${FRAMES}.json)
file(REMOVE ${save} ${save}-wal ${save}-shm ${dumpPath})
harvest_headless_dump("the autoplay run" ${dumpPath} dump --autoplay --seed ${SEED} --frames ${FRAMES} --save ${save})
file(SHA256 ${dumpPath} actual)
file(STRINGS ${TABLE} lines REGEX "^${SEED} ${FRAMES} ")
if(NOT lines)
    message(FATAL_ERROR "no pinned hash for seed ${SEED} at ${FRAMES} frames; add the line:\n${SEED} ${FRAMES} ${actual}")
endif()
string(REGEX REPLACE "^[0-9]+ [0-9]+ " "" expected "${lines}")
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "the dump of seed ${SEED} at ${FRAMES} frames changed: ${actual}, pinned ${expected}. "
                        "If play changed on purpose, update ${TABLE} in the same commit and say why.")
endif()
