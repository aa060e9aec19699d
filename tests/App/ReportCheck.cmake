# Runs the bot headless for one simulated minute on two seeds with --report and --report-data, checks
# that sampling allocates nothing frame by frame and that each page is one self-contained HTML page
# with its charts, then merges the data with harvest-balance and checks that the merged page has both
# seeds' land rows.
# -DHARVEST=path -DMERGE=path -DSCRATCH=dir

function(check_page path)
    file(READ ${path} page)
    if(NOT page MATCHES "^<!DOCTYPE html>")
        message(FATAL_ERROR "${path} does not start as an HTML page")
    endif()
    string(REGEX MATCHALL "</html>" ends "${page}")
    list(LENGTH ends count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${path} holds ${count} pages, not one")
    endif()
    foreach(banned "<script" "http:" "https:" "src=" "<link")
        string(FIND "${page}" "${banned}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${path} contains '${banned}' at ${at}")
        endif()
    endforeach()
    foreach(expected ${ARGN})
        string(FIND "${page}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${path} lacks '${expected}'")
        endif()
    endforeach()
endfunction()

set(data_files)
foreach(seed 1 2)
    set(save ${SCRATCH}/seed-${seed}.db)
    set(page ${SCRATCH}/seed-${seed}.html)
    set(data ${SCRATCH}/seed-${seed}.json)
    file(REMOVE ${save} ${page} ${data})
    execute_process(COMMAND ${HARVEST} --headless --autoplay --frames 3600 --seed ${seed} --save ${save}
                            --report ${page} --report-data ${data} --stats
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "the run of seed ${seed} exited with ${code}: ${err}")
    endif()
    # Sampling for the report appends to storage reserved before the first frame.
    if(NOT out MATCHES "allocs_per_frame=0.00")
        message(FATAL_ERROR "the run of seed ${seed} allocated during its frames: ${out}")
    endif()
    check_page(${page} "<svg" "id=\"lands\"" "id=\"economy\"" "Gold held" "Produce held" "Farm2"
               "<td class=\"n\">${seed}</td>")
    list(APPEND data_files ${data})
endforeach()

set(merged ${SCRATCH}/balance.html)
file(REMOVE ${merged})
execute_process(COMMAND ${MERGE} --output ${merged} ${data_files} RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "harvest-balance exited with ${code}: ${err}")
endif()
check_page(${merged} "<svg" "id=\"lands\"" "seeds 1, 2" "Farm2" "of 2 opened" "lowest to highest")
message(STATUS "both pages and the merged page are self-contained and complete")
