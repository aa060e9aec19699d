# The desktop backend's tests drive the real backend (and inject SDL events), so they link it and SDL.
# Run directly they skip without a display; this runs them once more under a virtual X server with
# Mesa's software GL, so that they always run somewhere.
if(TARGET platform_desktop_tests)
    target_link_libraries(platform_desktop_tests PRIVATE harvest_desktop SDL2::SDL2)
    find_program(XVFB_RUN xvfb-run)
    if(XVFB_RUN)
        add_test(NAME desktop_under_xvfb
                 COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:platform_desktop_tests>)
        set_tests_properties(desktop_under_xvfb PROPERTIES TIMEOUT 300 RESOURCE_LOCK virtual_x_server)
    endif()
endif()
