# The input fuzz of the game scene feeds the desktop's pointer tracker with SDL events (no window: the
# tracker only reads the event structs), so its test binary links the desktop backend and SDL.
if(TARGET scripts_fuzz_tests)
    target_link_libraries(scripts_fuzz_tests PRIVATE harvest_desktop SDL2::SDL2)
endif()
