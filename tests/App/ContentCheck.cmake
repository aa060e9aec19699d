# Runs harvest on one kind of bad content and checks that it exits with 2 and exactly one line on
# standard error, short, printable and matching the expected text.
# Usage: cmake -DHARVEST=exe -DCONTENT=dir -DSCRATCH=dir -DCASE=name -P ContentCheck.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(content_dir ${CONTENT})
set(level_args)

# A copy of the shipped content whose tuning has `from` (a regular expression) replaced by `to`.
function(edit_tuning from to)
    file(COPY ${CONTENT}/ DESTINATION ${SCRATCH}/content)
    file(READ ${SCRATCH}/content/tuning.json tuning)
    string(REGEX REPLACE "${from}" "${to}" tuning "${tuning}")
    file(WRITE ${SCRATCH}/content/tuning.json "${tuning}")
    set(content_dir ${SCRATCH}/content PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "tuning_number_overflow")
    # A number too large for any float.
    edit_tuning("\"movementSpeed\": [0-9.]+" "\"movementSpeed\": 1e400")
    set(expected "^harvest: bad content: [^\n]*tuning.json: holds a number out of range [^\n]*1e400")
elseif(CASE STREQUAL "level_megabyte_bad_string")
    # A megabyte-long string that ends in an escape sequence the terminal would obey.
    string(REPEAT "x" 1048576 long)
    string(ASCII 27 escape)
    file(WRITE ${SCRATCH}/long.json "{\"levels\": [{\"name\": \"${long}${escape}[2J\"}]}")
    set(level_args --level ${SCRATCH}/long.json)
    set(expected "^harvest: bad content: [^\n]*long.json: is not valid JSON")
elseif(CASE STREQUAL "tuning_misspelt_key")
    # A misspelt key beside the right one would be passed over without a word.
    edit_tuning("\"interval\": 10" "\"interval\": 10, \"intervall\": 5")
    set(expected "^harvest: bad content: [^\n]*tuning.json: save.intervall: is not a known field")
elseif(CASE STREQUAL "special_upgrade_on_a_store_key")
    # A special upgrade stored under the gold's key would read as bought and write 1 over the gold.
    edit_tuning("\"sickle_steel\"" "\"GoldAmount\"")
    set(expected "^harvest: bad content: [^\n]*tuning.json: sickle.specialUpgrades\\[1\\].id: \"GoldAmount\" is the store key")
elseif(CASE STREQUAL "slimes_posted_on_one_point")
    # Two slimes on one post would start inside one another.
    file(COPY ${CONTENT}/ DESTINATION ${SCRATCH}/content)
    file(READ ${SCRATCH}/content/levels/meadow.json level)
    string(REGEX REPLACE "\\[[ \n]*8,[ \n]*0,[ \n]*-17[ \n]*\\]" "[-8, 0, -17]" level "${level}")
    file(WRITE ${SCRATCH}/content/levels/meadow.json "${level}")
    set(content_dir ${SCRATCH}/content)
    set(expected "^harvest: bad content: [^\n]*meadow.json: levels\\[0\\].enemies\\[1\\].position: lies 0.00 from enemies\\[0\\]")
elseif(CASE STREQUAL "level_is_a_folder")
    set(level_args --level ${SCRATCH})
    set(expected "^harvest: bad content: [^\n]*: is not a regular file")
else()
    message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HARVEST_CONTENT_DIR=${content_dir}
            ${HARVEST} --headless --frames 1 --save ${SCRATCH}/progress.db ${level_args}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(LENGTH "${err}" length)
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT code STREQUAL "2")
    message(FATAL_ERROR "exit code ${code}, expected 2\nstderr (${length} bytes):\n${err}")
endif()
if(NOT lines EQUAL 1 OR length GREATER 700)
    message(FATAL_ERROR "expected one short line on stderr, got ${lines} lines, ${length} bytes:\n${err}")
endif()
string(ASCII 1 2 3 4 5 6 7 8 9 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127 controls)
if(err MATCHES "[${controls}]")
    message(FATAL_ERROR "raw control bytes on stderr:\n${err}")
endif()
if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "stderr does not match '${expected}':\n${err}")
endif()
