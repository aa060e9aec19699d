# Runs one command and checks its exit code and, optionally, that its output matches a pattern.
# Usage: cmake -DCOMMAND="a;b;c" -DEXPECT_CODE=0 [-DEXPECT_OUTPUT=regex] [-DSETUP=script]
#              [-DFRESH_STORE=path] -P ExpectRun.cmake
# FRESH_STORE names a progress store removed first, so the run starts from a new game every time.
if(FRESH_STORE)
    file(REMOVE ${FRESH_STORE})
endif()
if(SETUP)
    include(${SETUP})
endif()
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
    message(FATAL_ERROR "output does not match '${EXPECT_OUTPUT}'\nstdout:\n${out}\nstderr:\n${err}")
endif()
