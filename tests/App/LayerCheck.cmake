# Fails when an include crosses a layer: the game (Scripts/) reaches SDL, OpenGL, Bullet, SQLite or the
# desktop backend, or Platform/Core reaches another Platform module. Lists every offending line.
# Usage: cmake -DROOT=source-dir -P LayerCheck.cmake
set(rules
    # folder % include pattern it may not use % what that is
    "Scripts%^(SDL|GL/|GLES|epoxy/|bullet/|Bullet|LinearMath/|bt[A-Z]|sqlite3)%a library behind Platform/"
    "Scripts%^Platform/Desktop/%the desktop backend"
    "Platform/Core%^Platform/([^C]|C[^o]|Co[^r]|Cor[^e]|Core[^/])%another Platform module"
    "Platform/Tween%^Platform/(UI|Render)/%what the tweens animate, reached through TweenTargets.h")
set(offences "")
foreach(rule ${rules})
    string(REPLACE "%" ";" fields "${rule}")
    list(GET fields 0 folder)
    list(GET fields 1 pattern)
    list(GET fields 2 what)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
            if(header MATCHES "${pattern}")
                file(RELATIVE_PATH shown ${ROOT} ${file})
                string(APPEND offences "\n  ${shown} includes ${header}: ${what}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(offences)
    message(FATAL_ERROR "includes that cross a layer:${offences}")
endif()
