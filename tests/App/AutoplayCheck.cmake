# Runs the bot headless and checks, from the state dump, that the farmer left the spawn point.
# -DHARVEST=path -DDUMP=path -DSAVE=path -DSPAWN_X=.. -DSPAWN_Z=..
file(REMOVE ${DUMP} ${SAVE})
execute_process(COMMAND ${HARVEST} --headless --autoplay --frames 600 --save ${SAVE} --dump-state ${DUMP}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "harvest exited with ${code}: ${err}")
endif()
file(READ ${DUMP} dump)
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
