# Runs harvest with ARGS (a list, ';' written as '|') and checks the exit code and that standard error
# holds exactly one line, matching EXPECT_ERROR (beside the game's own line about a missing sound card,
# which windowed runs print on machines without one). STDOUT names where standard output goes (e.g. /dev/full).
# Usage: cmake -DCOMMAND="harvest|--headless|..." -DEXPECT_CODE=2 -DEXPECT_ERROR=regex [-DSTDOUT=file]
#              -P OutputCheck.cmake
string(REPLACE "|" ";" command "${COMMAND}")
if(STDOUT)
    execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_FILE ${STDOUT} ERROR_VARIABLE err
                    TIMEOUT 60)
else()
    execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 60)
endif()
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstderr:\n${err}")
endif()
string(REGEX REPLACE "[^\n]*the game plays without sound\n" "" err "${err}")
string(REGEX MATCHALL "\n" newlines "${err}")
list(LENGTH newlines lines)
if(NOT lines EQUAL 1 OR NOT "${err}" MATCHES "${EXPECT_ERROR}")
    message(FATAL_ERROR "expected one line matching '${EXPECT_ERROR}' on standard error, got:\n${err}")
endif()
