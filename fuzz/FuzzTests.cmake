# The suite fuzzes each reader for a short while (./fuzz.sh runs them for longer). The fuzz build is its
# own clang build in build/fuzz, made by the first test. Without clang (test.sh installs it) there are
# no fuzz tests, and configuring says so.
find_program(HARVEST_CLANGXX clang++)
if(NOT HARVEST_CLANGXX)
    message(STATUS "clang++ not found: the fuzz tests are skipped (test.sh installs clang)")
    return()
endif()
set(fuzz_script ${PROJECT_SOURCE_DIR}/fuzz.sh)
add_test(NAME fuzz.build COMMAND ${fuzz_script} build)
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzzers TIMEOUT 1200)
foreach(target content store replay)
    add_test(NAME fuzz.${target} COMMAND ${fuzz_script} run 15 ${target})
    set_tests_properties(fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzzers TIMEOUT 180)
endforeach()
