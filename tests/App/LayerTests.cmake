# The layers hold: the game sees only Platform interfaces, and Platform/Core stands on its own. The
# fixture holds one offender of each kind, so the check is seen to catch them.
add_test(NAME layers.includes_stay_in_their_layer
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
add_test(NAME layers.check_catches_offenders
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/LayerFixture -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set_tests_properties(layers.check_catches_offenders PROPERTIES
    PASS_REGULAR_EXPRESSION "Game/Crop.h includes SDL2/SDL.h.*Game/Crop.h includes btBulletDynamicsCommon.h.*Game/Crop.h includes sqlite3.h.*Game/Crop.h includes epoxy/gl.h.*Game/Crop.h includes Platform/Desktop/DesktopBackend.h.*Core/Clock.cpp includes Platform/Physics/Physics.h")
# The tween library reaches what it animates only through its target interfaces.
add_test(NAME layers.check_catches_tween_reaching_ui_or_render
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/LayerFixture -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set_tests_properties(layers.check_catches_tween_reaching_ui_or_render PROPERTIES
    PASS_REGULAR_EXPRESSION "Tween/Fade.cpp includes Platform/Render/MeshRenderer.h.*Tween/Fade.cpp includes Platform/UI/Graphic.h")
