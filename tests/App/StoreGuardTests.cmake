# The store and the files a run writes never destroy or fake progress: outputs that would write over a
# kept file, store paths that are no regular file, a store in use, saves that never reach the disk, a
# reader that goes away, a full disk or a read-only mount, and a replay's seed.
set(guard_scratch ${CMAKE_BINARY_DIR}/app-tests/guard)

add_test(NAME app.outputs_never_write_over_kept_files
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${guard_scratch}/clash
            -DCONTENT=${PROJECT_SOURCE_DIR}/Content -P ${CMAKE_CURRENT_LIST_DIR}/OutputClashCheck.cmake)
set_tests_properties(app.outputs_never_write_over_kept_files PROPERTIES TIMEOUT 300)

add_test(NAME app.store_guards
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${guard_scratch}/store
            -P ${CMAKE_CURRENT_LIST_DIR}/StoreGuardCheck.cmake)
set_tests_properties(app.store_guards PROPERTIES TIMEOUT 300)

find_program(XVFB_RUN xvfb-run)
add_test(NAME app.full_disk_and_read_only_mount
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${guard_scratch}/disk
            -DXVFB_RUN=${XVFB_RUN} -P ${CMAKE_CURRENT_LIST_DIR}/FullDiskCheck.cmake)
set_tests_properties(app.full_disk_and_read_only_mount PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "skipped: ")
if(XVFB_RUN)
    set_tests_properties(app.full_disk_and_read_only_mount PROPERTIES RESOURCE_LOCK virtual_x_server)
endif()

add_test(NAME app.replay_keeps_its_seed
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DSCRATCH=${guard_scratch}/seed
            -P ${CMAKE_CURRENT_LIST_DIR}/ReplaySeedCheck.cmake)
set_tests_properties(app.replay_keeps_its_seed PROPERTIES TIMEOUT 300)
