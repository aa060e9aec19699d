# Fails when an include crosses a layer: the game (Scripts/) reaches SDL, OpenGL, Bullet, SQLite or the
# desktop backend, Platform/Core reaches another Platform module, or the tweens reach what they animate;
# inside the game, an arrow runs back up: from the core services, the helpers or the model to a layer
# above them, from a game folder to one above it in the game's order, or from anything but the scene
# floor to the scene floor. Lists every offending line.
# Usage: cmake -DROOT=source-dir -P LayerCheck.cmake
set(rules
    # folder % include pattern it may not use % what that is
    "Scripts%^(SDL|GL/|GLES|epoxy/|bullet/|Bullet|LinearMath/|bt[A-Z]|sqlite3)%a library behind Platform/"
    "Scripts%^Platform/Desktop/%the desktop backend"
    "Platform/Core%^Platform/([^C]|C[^o]|Co[^r]|Cor[^e]|Core[^/])%another Platform module"
    "Platform/Tween%^Platform/(UI|Render)/%what the tweens animate, reached through TweenTargets.h"
    "Scripts/Model%^Scripts/([^M]|M[^o]|Mo[^d]|Mod[^e]|Mode[^l]|Model[^/])%another Scripts folder above the model"
    "Scripts/Helpers%^Scripts/(Core|Game|Scene)/%a layer above the helpers"
    "Scripts/Core%^Scripts/(Game|Scene)/%a layer above the core services"
    "Scripts/Game%^Scripts/Scene/%the scene floor, which assembles the game")

# The folders of Scripts/Game from the bottom up; each includes only those below it. "." stands for the
# files directly in Scripts/Game (the land connections, the loot pile, the shop keeper).
set(game_order Interfaces Player Plants Utility Tools . Hint LevelSystem Mob Autoplay)
list(JOIN game_order " < " shown_order)
string(REPLACE " . " " the files of Scripts/Game " shown_order "${shown_order}")
set(above "")
list(REVERSE game_order)
foreach(folder ${game_order})
    if(above)
        list(JOIN above "|" alternatives)
        list(APPEND rules "Scripts/Game/${folder}%^Scripts/Game/(${alternatives})%a game folder above it (${shown_order})")
    endif()
    if(folder STREQUAL ".")
        list(APPEND above "[^/]+$")
    else()
        list(APPEND above "${folder}/")
    endif()
endforeach()

set(offences "")
foreach(rule ${rules})
    string(REPLACE "%" ";" fields "${rule}")
    list(GET fields 0 folder)
    list(GET fields 1 pattern)
    list(GET fields 2 what)
    # A folder ending in "/." is its own files only, without its subfolders.
    if(folder MATCHES "/\\.$")
        string(REGEX REPLACE "/\\.$" "" folder "${folder}")
        file(GLOB files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
    else()
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
    endif()
    foreach(file ${files})
        file(RELATIVE_PATH shown ${ROOT} ${file})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
            if(header MATCHES "${pattern}")
                string(APPEND offences "\n  ${shown} includes ${header}: ${what}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(offences)
    message(FATAL_ERROR "includes that cross a layer:${offences}")
endif()
