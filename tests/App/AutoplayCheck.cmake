# Runs the bot headless and checks, from the state dump, that the farmer left the spawn point.
# -DHARVEST=path -DDUMP=path -DSAVE=path -DSPAWN_X=.. -DSPAWN_Z=..
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessDump.cmake)
file(REMOVE ${DUMP} ${SAVE})
harvest_headless_dump("harvest" ${DUMP} dump --autoplay --frames 600 --save ${SAVE})
string(JSON x GET "${dump}" player position 0)
string(JSON z GET "${dump}" player position 2)
string(JSON panel GET "${dump}" panel)
if(panel STREQUAL "MainMenu" OR panel STREQUAL "")
    message(FATAL_ERROR "the game never started: panel '${panel}'")
endif()
# math() is integer-only: compare squared distance in tenths.
string(REGEX REPLACE "\\..*" "" xi "${x}")
string(REGEX REPLACE "\\..*" "" zi "${z}")
math(EXPR d2 "(${xi} - ${SPAWN_X}) * (${xi} - ${SPAWN_X}) + (${zi} - ${SPAWN_Z}) * (${zi} - ${SPAWN_Z})")
if(d2 LESS 9)
    message(FATAL_ERROR "the farmer stayed near the spawn point: (${x}, ${z})")
endif()
message(STATUS "farmer at (${x}, ${z}), panel ${panel}")
