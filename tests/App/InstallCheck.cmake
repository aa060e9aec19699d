# Installs the build into a scratch prefix, moves the prefix, and runs the moved executable from an
# unrelated folder without HARVEST_CONTENT_DIR: it must play on its own content, and a level file taken
# out of that content must be what stops it; HARVEST_CONTENT_DIR, when set, still wins.
# Usage: cmake -DBUILD=dir -DSCRATCH=dir -DBINDIR=games -DDATADIR=share/games/harvest -DSOURCE_CONTENT=dir
#              -P InstallCheck.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}/first
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(code)
    message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
file(RENAME ${SCRATCH}/first ${SCRATCH}/moved)
set(harvest ${SCRATCH}/moved/${BINDIR}/harvest)
set(content ${SCRATCH}/moved/${DATADIR}/Content)
foreach(file ${harvest} ${content}/tuning.json)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "the install rules did not lay out ${file}")
    endif()
endforeach()
file(MAKE_DIRECTORY ${SCRATCH}/elsewhere)

# run_moved_copy([HARVEST_CONTENT_DIR=dir]): runs it without the variable, or with the one given.
function(run_moved_copy)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HARVEST_CONTENT_DIR ${ARGN}
                            ${harvest} --headless --frames 30 --save ${SCRATCH}/progress.db --dump-state -
        WORKING_DIRECTORY ${SCRATCH}/elsewhere RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(code ${code} PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

run_moved_copy()
if(NOT code EQUAL 0 OR NOT output MATCHES "\"frame\": 30")
    message(FATAL_ERROR "the moved copy did not play (exit ${code}):\n${output}")
endif()
file(REMOVE ${content}/levels/ridge.json)
run_moved_copy()
if(NOT code EQUAL 2 OR NOT output MATCHES "moved/${DATADIR}/Content/levels")
    message(FATAL_ERROR "the moved copy did not read its own content (exit ${code}):\n${output}")
endif()
run_moved_copy(HARVEST_CONTENT_DIR=${SOURCE_CONTENT})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "HARVEST_CONTENT_DIR did not win over the installed content (exit ${code}):\n${output}")
endif()
