# A killed process loses no more than the save interval and never damages the store: the harness
# kills the headless autoplay at random moments and checks the store after each kill.
add_executable(kill_harness ${CMAKE_CURRENT_LIST_DIR}/KillHarness.cpp ${CMAKE_CURRENT_LIST_DIR}/KillTrace.cpp
               ${CMAKE_CURRENT_LIST_DIR}/KillScenario.cpp ${CMAKE_CURRENT_LIST_DIR}/PreparedStore.cpp)
target_link_libraries(kill_harness PRIVATE SQLite::SQLite3 nlohmann_json::nlohmann_json harvest_warnings)

# A very short interval puts many saves, and so some kills in the middle of one, into each run.
add_test(NAME app.kill_at_random_moments_keeps_the_store_whole
    COMMAND kill_harness --harvest $<TARGET_FILE:harvest> --content ${PROJECT_SOURCE_DIR}/Content
            --work ${CMAKE_BINARY_DIR}/app-tests/kill --runs 24 --seed 7 --max-wait 1.2 --interval 0.05)
set_tests_properties(app.kill_at_random_moments_keeps_the_store_whole PROPERTIES TIMEOUT 180)

# Kills aimed a few frames after payments, loots, sales and purchases on a small, cheap level: the store
# must hold a record the game was in, every land, pile and upgrade saved with the counts of its moment.
add_test(NAME app.kill_at_payments_loots_sales_and_purchases_keeps_one_record
    COMMAND kill_harness --harvest $<TARGET_FILE:harvest> --content ${PROJECT_SOURCE_DIR}/Content
            --work ${CMAKE_BINARY_DIR}/app-tests/kill-moments --runs 20 --seed 3 --max-wait 1.5
            --scenario moments)
set_tests_properties(app.kill_at_payments_loots_sales_and_purchases_keeps_one_record PROPERTIES TIMEOUT 240)
