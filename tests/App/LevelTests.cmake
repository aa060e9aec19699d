# The bot finishes the first level on a fresh store, then goes on to the second, on each of five seeds.
foreach(seed RANGE 1 5)
    add_test(NAME app.autoplay_finishes_the_first_level.seed${seed}
        COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
                -DSEED=${seed} -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayLevelCheck.cmake)
    set_tests_properties(app.autoplay_finishes_the_first_level.seed${seed} PROPERTIES TIMEOUT 900)
endforeach()

add_test(NAME app.autoplay_plays_on_into_the_second_level
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
            -P ${CMAKE_CURRENT_LIST_DIR}/PlayOnCheck.cmake)
set_tests_properties(app.autoplay_plays_on_into_the_second_level PROPERTIES TIMEOUT 900)
