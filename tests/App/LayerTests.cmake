# The layers hold: the game sees only Platform interfaces, Platform/Core stands on its own, and inside the
# game every arrow points down. The fixture holds one offender of each rule, so the check is seen to
# catch them, and includes that point down, which it must let pass.
add_test(NAME layers.includes_stay_in_their_layer
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
add_test(NAME layers.check_catches_offenders
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/LayerFixture -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set_tests_properties(layers.check_catches_offenders PROPERTIES
    PASS_REGULAR_EXPRESSION "Game/Crop.h includes SDL2/SDL.h.*Game/Crop.h includes btBulletDynamicsCommon.h.*Game/Crop.h includes sqlite3.h.*Game/Crop.h includes epoxy/gl.h.*Game/Crop.h includes Platform/Desktop/DesktopBackend.h.*Core/Clock.cpp includes Platform/Physics/Physics.h.*Model/Ledger.h includes Scripts/Helpers/Singleton.h.*Helpers/Pooling/Pool.h includes Scripts/Core/GameEvents.h.*Core/Hud.cpp includes Scripts/Game/Player/PlayerController.h.*Core/Hud.cpp includes Scripts/Scene/GameScene.h.*Plants/Drop.cpp includes Scripts/Scene/GameScene.h.*Mob/Chase.cpp includes Scripts/Game/Autoplay/Bot.h.*LevelSystem/Screen.cpp includes Scripts/Game/Mob/Slime.h.*Hint/Arrow.cpp includes Scripts/Game/LevelSystem/Screen.h.*Game/Shop.cpp includes Scripts/Game/Hint/Arrow.h.*Game/Shop.cpp includes Scripts/Game/Mob/Slime.h.*Tools/Sickle.cpp includes Scripts/Game/Shop.h.*Utility/Ledger.cpp includes Scripts/Game/Shop.h.*Utility/Ledger.cpp includes Scripts/Game/Tools/Hoe.h.*Plants/Drop.cpp includes Scripts/Game/Utility/Ledger.h.*Player/Runner.cpp includes Scripts/Game/Plants/Drop.h.*Player/Runner.cpp includes Scripts/Game/Tools/Sickle.h.*Interfaces/IHoe.h includes Scripts/Game/Player/Runner.h"
    FAIL_REGULAR_EXPRESSION "includes Scripts/Model/Item.h|Hoe.cpp includes|Slime.h includes|Bot.cpp includes|Runner.cpp includes Scripts/Game/Player|Pool.h includes Scripts/Helpers")
# The tween library reaches what it animates only through its target interfaces.
add_test(NAME layers.check_catches_tween_reaching_ui_or_render
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/LayerFixture -P ${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake)
set_tests_properties(layers.check_catches_tween_reaching_ui_or_render PROPERTIES
    PASS_REGULAR_EXPRESSION "Tween/Fade.cpp includes Platform/Render/MeshRenderer.h.*Tween/Fade.cpp includes Platform/UI/Graphic.h")
