# The autoplay's dumps on seeds 1 to 5 after 3, 10 and 30 simulated minutes, pinned by their SHA-256 in
# PinnedDumps.txt: a change that alters play fails here until the table is updated on purpose, in the
# same commit, saying why. (A 30-minute run may end earlier, on the bot's win.)
set(pinned_table ${CMAKE_CURRENT_LIST_DIR}/PinnedDumps.txt)
foreach(seed RANGE 1 5)
    foreach(minutes 3 10 30)
        math(EXPR frames "${minutes} * 3600")
        set(name app.pinned_dump.seed${seed}_${minutes}min)
        add_test(NAME ${name}
            COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests
                    -DSEED=${seed} -DFRAMES=${frames} -DTABLE=${pinned_table}
                    -P ${CMAKE_CURRENT_LIST_DIR}/PinnedDumpCheck.cmake)
        set_tests_properties(${name} PROPERTIES TIMEOUT 900)
    endforeach()
endforeach()
