# The real executable in a window under a virtual X server: a screenshot shows the world. Tests that
# start a virtual X server take turns (the lock): two `xvfb-run -a` started at once can pick the same
# display number, and one of them then finds no display.
add_executable(png_check ${CMAKE_CURRENT_LIST_DIR}/PngCheck.cpp)
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    set(shot ${CMAKE_BINARY_DIR}/app-tests/window.png)
    add_test(NAME app.window_screenshot_shows_the_world
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY
                ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                sh -c "rm -f '${shot}' && '$<TARGET_FILE:harvest>' --frames 30 --save '${CMAKE_BINARY_DIR}/app-tests/window.db' --screenshot '${shot}' && '$<TARGET_FILE:png_check>' '${shot}' 540 960")
    set_tests_properties(app.window_screenshot_shows_the_world PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server)
    set(autoshot ${CMAKE_BINARY_DIR}/app-tests/autoplay.png)
    add_test(NAME app.window_autoplay_screenshot
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                sh -c "rm -f '${autoshot}' && '$<TARGET_FILE:harvest>' --autoplay --frames 600 --save '${CMAKE_BINARY_DIR}/app-tests/window-auto.db' --screenshot '${autoshot}' && '$<TARGET_FILE:png_check>' '${autoshot}' 540 960")
    set_tests_properties(app.window_autoplay_screenshot PROPERTIES TIMEOUT 180 RESOURCE_LOCK virtual_x_server)
    # A driver without GL 3.3 (Mesa held at 3.0) stops the window with one line that says what to try.
    add_test(NAME app.no_gl33_says_what_to_try
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY MESA_GL_VERSION_OVERRIDE=3.0
                ${CMAKE_COMMAND} -DCOMMAND=${XVFB_RUN}\;-a\;$<TARGET_FILE:harvest>\;--frames\;1\;--save\;${CMAKE_BINARY_DIR}/app-tests/nogl33.db
                -DEXPECT_CODE=1 "-DEXPECT_OUTPUT=OpenGL 3\\.3.*LIBGL_ALWAYS_SOFTWARE=1" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)
    set_tests_properties(app.no_gl33_says_what_to_try PROPERTIES TIMEOUT 60 RESOURCE_LOCK virtual_x_server)
    add_test(NAME app.window_has_the_game_icon_and_class
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                ${CMAKE_CURRENT_LIST_DIR}/WindowIconCheck.sh $<TARGET_FILE:harvest> ${CMAKE_BINARY_DIR}/app-tests
                ${HARVEST_APP_ID})
    set_tests_properties(app.window_has_the_game_icon_and_class PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server)
    # A fullscreen remembered from an earlier run gives way to --window for that run, and is still
    # remembered: the next plain start is fullscreen again.
    add_executable(write_store ${CMAKE_CURRENT_LIST_DIR}/WriteStore.cpp ${CMAKE_CURRENT_LIST_DIR}/PreparedStore.cpp)
    target_link_libraries(write_store PRIVATE SQLite::SQLite3 harvest_warnings)
    set(mode ${CMAKE_BINARY_DIR}/app-tests/window-mode)
    add_test(NAME app.window_option_wins_over_a_remembered_fullscreen
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                sh -c "mkdir -p '${mode}' && rm -f '${mode}'/*.png && '$<TARGET_FILE:write_store>' '${mode}/progress.db' \"('fullscreen','int',1)\" && '$<TARGET_FILE:harvest>' --window 540x960 --frames 30 --save '${mode}/progress.db' --screenshot '${mode}/window.png' && '$<TARGET_FILE:png_check>' '${mode}/window.png' 540 960 && '$<TARGET_FILE:harvest>' --frames 30 --save '${mode}/progress.db' --screenshot '${mode}/remembered.png' && '$<TARGET_FILE:png_check>' '${mode}/remembered.png' 1280 1024")
    set_tests_properties(app.window_option_wins_over_a_remembered_fullscreen PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server)
endif()
# Without a display the window says so, suggests --headless and exits 1.
add_test(NAME app.no_display_exits_1
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${CMAKE_COMMAND} -DCOMMAND=$<TARGET_FILE:harvest>\;--frames\;1\;--save\;${CMAKE_BINARY_DIR}/app-tests/nodisplay.db
            -DEXPECT_CODE=1 -DEXPECT_OUTPUT=--headless -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)
# The keyboard alone pauses the real window, steps through the pause screen and quits from it.
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
    add_test(NAME app.window_pause_from_the_keyboard
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                sh ${CMAKE_CURRENT_LIST_DIR}/PauseWindowCheck.sh $<TARGET_FILE:harvest> ${CMAKE_BINARY_DIR}/app-tests/pause-window)
    # Its keys come at set times, so it runs alone: under a loaded machine the game would fall behind them.
    set_tests_properties(app.window_pause_from_the_keyboard PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server
                         RUN_SERIAL TRUE PASS_REGULAR_EXPRESSION "^ok")
endif()
# The first minutes played in the real window with the mouse and the keyboard, a screenshot of each
# moment (title, the hand teaching the drag, a death, a level-up, a land board and its opening, the
# pause screen) kept in the build folder.
find_program(IMPORT import)
if(XVFB_RUN AND XDOTOOL AND IMPORT)
    add_executable(first_minutes_setup ${CMAKE_CURRENT_LIST_DIR}/FirstMinutesSetup.cpp
                   ${CMAKE_CURRENT_LIST_DIR}/PreparedStore.cpp)
    target_link_libraries(first_minutes_setup PRIVATE SQLite::SQLite3 nlohmann_json::nlohmann_json harvest_warnings)
    add_test(NAME app.window_first_minutes_as_a_player
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                sh ${CMAKE_CURRENT_LIST_DIR}/FirstMinutesWindowCheck.sh $<TARGET_FILE:harvest>
                $<TARGET_FILE:first_minutes_setup> $<TARGET_FILE:png_check> ${PROJECT_SOURCE_DIR}/Content
                ${CMAKE_BINARY_DIR}/app-tests/first-minutes)
    # It drives the one virtual display with the mouse, so it runs alone, as the keyboard test does.
    set_tests_properties(app.window_first_minutes_as_a_player PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server
                         RUN_SERIAL TRUE PASS_REGULAR_EXPRESSION "^ok")
endif()
