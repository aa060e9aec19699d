# A short windowed run prints nothing of the sound libraries' own: with a sound card nothing at all,
# without one just the game's one line saying it plays without sound.
# Usage: cmake -DHARVEST=path -DSAVE=store -P SoundLinesCheck.cmake (under a display)
execute_process(COMMAND ${HARVEST} --frames 3 --save ${SAVE} RESULT_VARIABLE code OUTPUT_QUIET
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "exit code ${code}\nstderr:\n${err}")
endif()
if(NOT "${err}" STREQUAL "" AND NOT "${err}" MATCHES "^harvest: No audio device \\([^\n]*\\): the game plays without sound\n$")
    message(FATAL_ERROR "expected at most the game's one line about sound, got:\n${err}")
endif()
