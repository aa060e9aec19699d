# Output files: a path that cannot be written, or must not be (a device, the progress store, a file of
# the store, another output), stops the start with exit 2 before the first frame (the runs ask for a
# billion frames, so a check left for the end would time out); a write that fails at the end (a full
# device) is one line and exit 1, never a silent loss.
set(output_check ${CMAKE_CURRENT_LIST_DIR}/OutputCheck.cmake)
set(output_scratch ${CMAKE_BINARY_DIR}/app-tests/output)
file(MAKE_DIRECTORY ${output_scratch})
set(forever --frames|1000000000)
set(short --frames|3)

# name | exit code | standard error | where standard output goes | arguments after the executable
set(output_cases
    "record_folder_missing|2|--record cannot write .*/missing/r.txt: the folder .*/missing does not exist||--headless|${forever}|--record|${output_scratch}/missing/r.txt"
    "dump_into_a_folder|2|--dump-state cannot write .*: it is a folder||--headless|${forever}|--dump-state|${output_scratch}"
    "screenshot_under_a_file|2|--screenshot cannot write .*: .*OutputCheck.cmake is not a folder||${forever}|--screenshot|${output_check}/shot.png"
    "screenshot_headless|2|--screenshot needs the window||--headless|${forever}|--screenshot|${output_scratch}/shot.png"
    "dump_to_a_device|2|--dump-state cannot write /dev/full: it is a device||--headless|${forever}|--dump-state|/dev/full"
    "report_to_a_device|2|--report cannot write /dev/null: it is a device||--headless|${forever}|--report|/dev/null"
    "dump_names_the_store|2|--dump-state cannot write .*/dump_names_the_store.db: it is the progress store||--headless|${forever}|--dump-state|${output_scratch}/dump_names_the_store.db"
    "record_names_the_store_log|2|--record cannot write .*: it is a file of the progress store||--headless|${forever}|--record|${output_scratch}/record_names_the_store_log.db-wal"
    "report_data_names_the_report|2|--report-data cannot write .*/./both.html: it is the file given to --report||--headless|${forever}|--report|${output_scratch}/both.html|--report-data|${output_scratch}/./both.html"
    "dump_to_full_stdout|1|cannot write to standard output: No space left|/dev/full|--headless|${short}|--dump-state|-"
    "stats_to_full_stdout|1|cannot write to standard output: No space left|/dev/full|--headless|${short}|--stats")
foreach(case ${output_cases})
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields name code pattern stdout)
    string(REPLACE ";" "|" arguments "${fields}")
    # Each run has a store of its own, so runs side by side never find it locked.
    string(APPEND arguments "|--save|${output_scratch}/${name}.db")
    add_test(NAME app.output_${name}
        COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:harvest>|${arguments}" -DEXPECT_CODE=${code}
                "-DEXPECT_ERROR=${pattern}" -DSTDOUT=${stdout} -P ${output_check})
endforeach()

# Without a sound card the sound libraries stay quiet: the game's own line is all a player sees.
if(XVFB_RUN)
    add_test(NAME app.no_sound_card_one_line
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSAVE=${output_scratch}/sound.db
                -P ${CMAKE_CURRENT_LIST_DIR}/SoundLinesCheck.cmake)
    set_tests_properties(app.no_sound_card_one_line PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_x_server)
endif()
