# Install rules: `cmake --install` lays the game out under the prefix in the places Debian uses for
# games (GNUInstallDirs: the executable in games/, its content in share/games/harvest/), with its
# desktop entry, icons, AppStream metainfo, manual page and package documents; cmake/Package.cmake
# makes the .deb from the same rules. The executable finds its content relative to itself, so the
# installed tree may move as a whole.
include(GNUInstallDirs)

set(HARVEST_INSTALL_BINDIR games CACHE STRING "The executable's folder, relative to the prefix")
set(HARVEST_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/harvest CACHE STRING
    "The game's data folder, relative to the prefix")
# The id and the home page (under which the metainfo's screenshots lie) are the project's own once it has
# a domain; until then they sit under the reserved example.org.
set(HARVEST_APP_ID org.example.Harvest CACHE STRING "Reverse-DNS id of the desktop entry, icon and metainfo")
set(HARVEST_HOMEPAGE "https://harvest.example.org/" CACHE STRING "The game's home page, ending in /")
foreach(dir HARVEST_INSTALL_BINDIR HARVEST_INSTALL_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the prefix, so the content is found from the executable")
    endif()
endforeach()

# Where the executable looks for its content (App/ContentLocation): beside itself as installed, and in a
# developer build also in the source tree.
file(RELATIVE_PATH content_from_executable /${HARVEST_INSTALL_BINDIR} /${HARVEST_INSTALL_DATADIR}/Content)
target_compile_definitions(harvest PRIVATE HARVEST_CONTENT_FROM_EXECUTABLE="${content_from_executable}"
    $<$<BOOL:${HARVEST_DEVELOPER_BUILD}>:HARVEST_SOURCE_CONTENT_DIR="${PROJECT_SOURCE_DIR}/Content">
    HARVEST_APP_ID="${HARVEST_APP_ID}")

install(TARGETS harvest RUNTIME DESTINATION ${HARVEST_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Content/ DESTINATION ${HARVEST_INSTALL_DATADIR}/Content)

# A cross build (the browser's) has no desktop to integrate with, and cannot run harvest-icon.
if(CMAKE_CROSSCOMPILING)
    return()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set(HARVEST_INSTALLED_EXECUTABLE ${CMAKE_INSTALL_PREFIX}/${HARVEST_INSTALL_BINDIR}/harvest)
configure_file(${packaging}/harvest.desktop.in ${generated}/${HARVEST_APP_ID}.desktop @ONLY)
configure_file(${packaging}/harvest.metainfo.xml.in ${generated}/${HARVEST_APP_ID}.metainfo.xml @ONLY)

# The icon at the usual sizes and as SVG, drawn by the game's own icon code.
set(HARVEST_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_files ${generated}/icons/scalable/${HARVEST_APP_ID}.svg)
add_custom_command(OUTPUT ${generated}/icons/scalable/${HARVEST_APP_ID}.svg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/scalable
    COMMAND harvest-icon svg ${generated}/icons/scalable/${HARVEST_APP_ID}.svg
    DEPENDS harvest-icon VERBATIM)
foreach(size ${HARVEST_ICON_SIZES})
    set(png ${generated}/icons/${size}/${HARVEST_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}
        COMMAND harvest-icon png ${size} ${png}
        DEPENDS harvest-icon VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${generated}/icons/scalable/${HARVEST_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# Manual page and changelog compressed as Debian wants them: gzip -9, without a time stamp.
find_program(HARVEST_GZIP gzip REQUIRED)
foreach(document harvest.6 changelog)
    add_custom_command(OUTPUT ${generated}/${document}.gz
        COMMAND ${HARVEST_GZIP} -9nc ${packaging}/${document} > ${generated}/${document}.gz
        DEPENDS ${packaging}/${document} VERBATIM)
endforeach()
add_custom_target(harvest_desktop_files ALL DEPENDS ${icon_files} ${generated}/harvest.6.gz ${generated}/changelog.gz)

install(FILES ${generated}/${HARVEST_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${generated}/${HARVEST_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${generated}/harvest.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/harvest)

include(${PROJECT_SOURCE_DIR}/cmake/Package.cmake)
