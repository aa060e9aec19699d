# An installed copy reads the content installed beside it, from any working folder, and so does the
# whole installed tree once moved: the install rules lay the tree out, the copy is moved, and its own
# content (one level file taken out) is the one the error names; HARVEST_CONTENT_DIR still wins.
add_test(NAME app.installed_copy_reads_its_own_content
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests/install
            -DBINDIR=${HARVEST_INSTALL_BINDIR} -DDATADIR=${HARVEST_INSTALL_DATADIR}
            -DSOURCE_CONTENT=${PROJECT_SOURCE_DIR}/Content
            -P ${CMAKE_CURRENT_LIST_DIR}/InstallCheck.cmake)
set_tests_properties(app.installed_copy_reads_its_own_content PROPERTIES TIMEOUT 120)

# The desktop entry and the metainfo the install rules lay out pass the desktop's own checks.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
    add_test(NAME app.desktop_entry_is_valid
        COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/packaging/${HARVEST_APP_ID}.desktop)
    add_test(NAME app.metainfo_is_valid
        COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/packaging/${HARVEST_APP_ID}.metainfo.xml)
else()
    message(STATUS "desktop-file-validate or appstreamcli not found: the desktop file checks are skipped "
                   "(test.sh installs them)")
endif()
