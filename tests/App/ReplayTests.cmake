# Recording and replaying runs, and the inputs a start refuses to read.
add_test(NAME app.irregular_level_or_replay_exits_2
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
            -P ${CMAKE_CURRENT_LIST_DIR}/IrregularInputCheck.cmake)
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_test(NAME app.window_recording_replays_headless_to_the_same_state
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
                -DFRAMES=600 -P ${CMAKE_CURRENT_LIST_DIR}/RecordReplayCheck.cmake)
    # Software GL draws the window on every core it finds: run alone, it neither slows the other window
    # tests past their timeouts nor is slowed by them.
    set_tests_properties(app.window_recording_replays_headless_to_the_same_state PROPERTIES TIMEOUT 240
                         RUN_SERIAL TRUE RESOURCE_LOCK virtual_x_server)
endif()
