# Bad content stops the executable with exit 2 and one short line naming the file, never a crash.
set(content_check ${CMAKE_CURRENT_LIST_DIR}/ContentCheck.cmake)
set(content_scratch ${CMAKE_BINARY_DIR}/app-tests/content)

foreach(case tuning_number_overflow level_megabyte_bad_string level_is_a_folder tuning_misspelt_key
             special_upgrade_on_a_store_key slimes_posted_on_one_point)
    add_test(NAME app.bad_content_${case}
        COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DCONTENT=${PROJECT_SOURCE_DIR}/Content
                -DSCRATCH=${content_scratch}/${case} -DCASE=${case} -P ${content_check})
endforeach()
