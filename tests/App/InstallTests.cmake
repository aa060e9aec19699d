# An installed copy reads the content installed beside it, from any working folder, and so does the
# whole installed tree once moved: the install rules lay the tree out, the copy is moved, and its own
# content (one level file taken out) is the one the error names.
add_test(NAME app.installed_copy_reads_its_own_content
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSCRATCH=${CMAKE_BINARY_DIR}/app-tests/install
            -DBINDIR=${HARVEST_INSTALL_BINDIR} -DDATADIR=${HARVEST_INSTALL_DATADIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/InstallCheck.cmake)
set_tests_properties(app.installed_copy_reads_its_own_content PROPERTIES TIMEOUT 120)
