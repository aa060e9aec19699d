# The balance report: unit tests of its charts, data and pages, and end-to-end runs of harvest --report
# and harvest-balance.
file(GLOB report_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Report/*.cpp)
add_executable(app_report_tests ${report_test_sources})
target_link_libraries(app_report_tests PRIVATE harvest_report GTest::gtest_main harvest_warnings)
gtest_discover_tests(app_report_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

set(report_scratch ${CMAKE_BINARY_DIR}/app-tests/report)
file(MAKE_DIRECTORY ${report_scratch})

# Two short bot runs write their pages and data; the merged page shows both seeds.
add_test(NAME app.report_pages
    COMMAND ${CMAKE_COMMAND} -DHARVEST=$<TARGET_FILE:harvest> -DMERGE=$<TARGET_FILE:harvest-balance>
            -DSCRATCH=${report_scratch} -P ${CMAKE_CURRENT_LIST_DIR}/ReportCheck.cmake)
set_tests_properties(app.report_pages PROPERTIES TIMEOUT 300)

# A report that cannot be written is refused before the first frame: were the run to start, its billion
# frames would never end in time.
add_test(NAME app.report_unwritable_path_exits_2
    COMMAND ${CMAKE_COMMAND}
            -DCOMMAND=$<TARGET_FILE:harvest>\;--headless\;--frames\;1000000000\;--save\;${report_scratch}/unwritable.db\;--report\;${report_scratch}/no-such-folder/report.html
            -DEXPECT_CODE=2 "-DEXPECT_OUTPUT=--report cannot write .*no-such-folder/report.html: the folder .* does not exist"
            -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)
set_tests_properties(app.report_unwritable_path_exits_2 PROPERTIES TIMEOUT 60)

add_test(NAME app.report_merge_refuses_foreign_data
    COMMAND ${CMAKE_COMMAND}
            -DCOMMAND=$<TARGET_FILE:harvest-balance>\;--output\;${report_scratch}/foreign.html\;${CMAKE_CURRENT_LIST_DIR}/broken.json
            -DEXPECT_CODE=2 "-DEXPECT_OUTPUT=broken.json: not valid JSON" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)
