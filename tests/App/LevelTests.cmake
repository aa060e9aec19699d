# The bot finishes the first level on each of the seeds 1 to 5; seed 1 then goes on to the second.
foreach(seed RANGE 1 5)
    set(go_on 0)
    if(seed EQUAL 1)
        set(go_on 1)
    endif()
    add_test(NAME app.autoplay_finishes_the_first_level_seed_${seed}
        COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
                -DSEED=${seed} -DGO_ON=${go_on} -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayLevelCheck.cmake)
    set_tests_properties(app.autoplay_finishes_the_first_level_seed_${seed} PROPERTIES TIMEOUT 900)
endforeach()
