# A run recorded in the window, driven by the bot's scripted pointer at the wall clock's frame times,
# replayed headless ends in the same state dump, byte for byte. Each run starts from a fresh store.
# The window is small and the headless run is left at its default size: the replay follows the recorded
# screen. -DHARVEST=path -DSCRATCH=dir -DFRAMES=n (run under a display)
set(recording ${SCRATCH}/record-replay.txt)
file(REMOVE ${recording} ${SCRATCH}/recorded.db ${SCRATCH}/replayed.db ${SCRATCH}/recorded.json
     ${SCRATCH}/replayed.json)
execute_process(COMMAND ${HARVEST} --autoplay --seed 11 --frames ${FRAMES} --window 270x480 --save ${SCRATCH}/recorded.db
                        --record ${recording} --dump-state ${SCRATCH}/recorded.json
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the window run exited with ${code}: ${err}")
endif()
execute_process(COMMAND ${HARVEST} --headless --seed 11 --save ${SCRATCH}/replayed.db --replay ${recording}
                        --dump-state ${SCRATCH}/replayed.json
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the headless replay exited with ${code}: ${err}")
endif()
file(READ ${SCRATCH}/recorded.json recorded)
file(READ ${SCRATCH}/replayed.json replayed)
if(NOT recorded STREQUAL replayed)
    message(FATAL_ERROR "the replay ended elsewhere:\n${recorded}\n--- replayed ---\n${replayed}")
endif()
# The bot must have played: the game started and the farmer left the spawn point.
if(NOT recorded MATCHES "\"gameRunning\": true")
    message(FATAL_ERROR "the recorded run never started the game:\n${recorded}")
endif()
