# The bot finishes the first level on a fresh store, then goes on to the second.
add_test(NAME app.autoplay_finishes_the_first_level
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests -DSEED=3
            -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayLevelCheck.cmake)
set_tests_properties(app.autoplay_finishes_the_first_level PROPERTIES TIMEOUT 900)
