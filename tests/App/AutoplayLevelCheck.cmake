# The bot finishes the first level: on a fresh store, within forty simulated minutes, it opens every
# land and the success panel comes up (a headless bot run ends on its win). A second run on the same
# store, as after a quit at the success panel, answers the panel with its next-level
# control and starts the second level with no less gold, player level and tool levels than the first
# one earned.
# -DHARVEST=path -DSCRATCH=dir -DSEED=n
set(save ${SCRATCH}/level-${SEED}.db)
set(first ${SCRATCH}/level-${SEED}-first.json)
set(second ${SCRATCH}/level-${SEED}-second.json)
file(REMOVE ${save} ${first} ${second})
execute_process(COMMAND ${HARVEST} --headless --autoplay --frames 144000 --seed ${SEED} --save ${save}
                        --dump-state ${first}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the autoplay run exited with ${code}: ${err}")
endif()
file(READ ${first} dump)
string(JSON time GET "${dump}" time)
string(JSON panel GET "${dump}" panel)
string(JSON landCount LENGTH "${dump}" lands)
if(landCount LESS 6)
    message(FATAL_ERROR "the first level has ${landCount} lands, not six or more")
endif()
math(EXPR last "${landCount} - 1")
foreach(i RANGE ${last})
    string(JSON key GET "${dump}" lands ${i} key)
    string(JSON open GET "${dump}" lands ${i} open)
    if(NOT open)
        message(FATAL_ERROR "${key} still closed after ${time} s, panel '${panel}'")
    endif()
endforeach()
if(NOT panel STREQUAL "Success")
    message(FATAL_ERROR "every land open after ${time} s, but the panel is '${panel}'")
endif()
string(JSON counter GET "${dump}" levelCounter)
if(NOT counter EQUAL 0)
    message(FATAL_ERROR "the level counter is ${counter} before the next-level control was used")
endif()
message(STATUS "seed ${SEED}: every land open and the success panel up after ${time} s")

execute_process(COMMAND ${HARVEST} --headless --autoplay --frames 600 --seed ${SEED} --save ${save}
                        --dump-state ${second}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the second run exited with ${code}: ${err}")
endif()
file(READ ${second} next)
string(JSON counter GET "${next}" levelCounter)
string(JSON panel GET "${next}" panel)
string(JSON key GET "${next}" lands 0 key)
string(JSON open GET "${next}" lands 0 open)
if(NOT counter EQUAL 1 OR NOT panel STREQUAL "InGame" OR NOT key MATCHES "^Ridge\\." OR open)
    message(FATAL_ERROR "after the next-level control: counter ${counter}, panel '${panel}', first land ${key} open ${open}")
endif()
foreach(path "resources;Gold" "player;level" "tools;sickle;level" "tools;waterBottle;level" "tools;shoes;level")
    string(JSON earned GET "${dump}" ${path})
    string(JSON kept GET "${next}" ${path})
    # A slime or a level-up in the first seconds of the second level may add to it; nothing is lost.
    if(kept LESS earned)
        message(FATAL_ERROR "${path}: ${earned} at the win, ${kept} in the second level")
    endif()
endforeach()
message(STATUS "the second level started with what the first one earned")
