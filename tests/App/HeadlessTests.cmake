# End-to-end runs of the harvest executable, headless.
set(expect_run ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)
set(app_scratch ${CMAKE_BINARY_DIR}/app-tests)
file(MAKE_DIRECTORY ${app_scratch})

function(harvest_app_test name code pattern)
    string(REPLACE ";" "\\;" command "${ARGN}")
    add_test(NAME app.${name}
        COMMAND ${CMAKE_COMMAND} -DCOMMAND=${command} -DEXPECT_CODE=${code} -DEXPECT_OUTPUT=${pattern}
                -P ${expect_run})
endfunction()

harvest_app_test(dump_after_120_frames 0 "\"frame\": 120"
    $<TARGET_FILE:harvest> --headless --frames 120 --save ${app_scratch}/dump.db --dump-state -)
harvest_app_test(help_lists_options 0 "--headless.*--frames.*--seed.*--save.*--level.*--dump-state.*--stats"
    $<TARGET_FILE:harvest> --help)
harvest_app_test(version 0 "harvest [0-9]+\\.[0-9]+" $<TARGET_FILE:harvest> --version)
harvest_app_test(unknown_option_exits_2 2 "not expected" $<TARGET_FILE:harvest> --headless --no-such-option)
harvest_app_test(unknown_quality_exits_2 2 "--quality: ultra not in"
    $<TARGET_FILE:harvest> --headless --frames 1 --quality ultra)
harvest_app_test(malformed_level_exits_2 2 "bad content: .*broken.json: .*not valid JSON"
    $<TARGET_FILE:harvest> --headless --frames 1 --save ${app_scratch}/bad.db --level ${CMAKE_CURRENT_LIST_DIR}/broken.json)
harvest_app_test(unknown_level_name_exits_2 2 "bad content: .*nowhere.json"
    $<TARGET_FILE:harvest> --headless --frames 1 --save ${app_scratch}/bad.db --level nowhere)
harvest_app_test(stats_line 0 "stats: frames=30 sim_fps=[0-9.]+ frame_ms_p50=[0-9.]+ frame_ms_p99=[0-9.]+ physics_ms_p50=[0-9.]+ allocs_per_frame=[0-9.]+ draw_calls=[0-9]+"
    $<TARGET_FILE:harvest> --headless --frames 30 --save ${app_scratch}/stats.db --stats)

# A store that is not a store is moved aside and the game starts fresh.
add_test(NAME app.corrupt_store_starts_fresh
    COMMAND ${CMAKE_COMMAND} -DCOMMAND=$<TARGET_FILE:harvest>\;--headless\;--frames\;5\;--save\;${app_scratch}/corrupt.db\;--dump-state\;-
            -DEXPECT_CODE=0 -DEXPECT_OUTPUT=\"levelCounter\":\ 0.*moved\ it\ to
            -DSETUP=${CMAKE_CURRENT_LIST_DIR}/MakeCorruptStore.cmake -DSTORE=${app_scratch}/corrupt.db -P ${expect_run})

# The bot starts the game and runs the farmer away from the spawn point of the shipped level.
add_test(NAME app.autoplay_leaves_the_spawn_point
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DDUMP=${app_scratch}/autoplay.json
            -DSAVE=${app_scratch}/autoplay.db -DSPAWN_X=0 -DSPAWN_Z=-37 -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayCheck.cmake)

# A played run: the bot starts, wanders, visits the areas; after warm-up no frame allocates.
add_test(NAME app.autoplay_frames_allocate_nothing
    COMMAND ${CMAKE_COMMAND}
            -DCOMMAND=$<TARGET_FILE:harvest>\;--headless\;--autoplay\;--frames\;3000\;--save\;${app_scratch}/allocs.db\;--stats
            -DEXPECT_CODE=0 -DEXPECT_OUTPUT=allocs_per_frame=0.00 -DFRESH_STORE=${app_scratch}/allocs.db
            -P ${expect_run})

add_test(NAME app.same_seed_same_state
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${app_scratch}
            -P ${CMAKE_CURRENT_LIST_DIR}/DeterminismCheck.cmake)

# Three simulated minutes of farming: gold from sales, every kind collected, and all of it in the store.
add_test(NAME app.autoplay_farms_sells_and_saves
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${app_scratch}
            -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayFarmCheck.cmake)

# Fifteen simulated minutes of the whole game: lands, level-ups, slimes, the bottle, and the store.
add_test(NAME app.autoplay_plays_the_whole_game
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${app_scratch}
            -P ${CMAKE_CURRENT_LIST_DIR}/AutoplayGameCheck.cmake)
set_tests_properties(app.autoplay_plays_the_whole_game PROPERTIES TIMEOUT 300)
