# The browser build (the web preset, under Emscripten): the same Platform/ and Scripts/ as the desktop,
# linked against the WebAssembly libraries web.sh builds from Debian's source packages, into one page
# in the build folder: index.html with its script, wasm and data (the content and the fonts).

set(HARVEST_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-prefix" CACHE PATH
    "The libraries built for WebAssembly (web.sh builds them)")
set(web_lib "${HARVEST_WEB_PREFIX}/lib")
set(web_include "${HARVEST_WEB_PREFIX}/include")
if(NOT EXISTS "${web_lib}/libSDL2.a")
    message(FATAL_ERROR "No WebAssembly libraries in ${HARVEST_WEB_PREFIX}: build the page with ./web.sh")
endif()

# The game throws and catches (bad content, the store); WebAssembly's own exceptions keep that cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# harvest_web_import(<target> <include dirs> <archives...>): a prebuilt library of the prefix, linked by
# path (never by -l, which would make emcc try to download its own ports).
function(harvest_web_import target includes)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                               INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
harvest_web_import(SQLite::SQLite3 "${web_include}" "${web_lib}/libsqlite3.a")
harvest_web_import(SDL2::SDL2 "${web_include};${web_include}/SDL2" "${web_lib}/libSDL2.a")
harvest_web_import(PkgConfig::SDL2_MIXER "${web_include};${web_include}/SDL2" "${web_lib}/libSDL2_mixer.a")
# The GLES3 headers and WebGL come with emscripten; epoxy has nothing to load.
harvest_web_import(PkgConfig::EPOXY "")
harvest_web_import(PkgConfig::IMGUI "${web_include}/imgui" "${web_lib}/libimgui.a")
set_property(TARGET PkgConfig::IMGUI PROPERTY INTERFACE_COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_ES3)
harvest_web_import(glm::glm "${web_include}")
harvest_web_import(nlohmann_json::nlohmann_json "${web_include}")
harvest_web_import(CLI11::CLI11 "${web_include}")
set(BULLET_INCLUDE_DIRS "${web_include}/bullet")
set(BULLET_LIBRARIES "${web_lib}/libBulletDynamics.a" "${web_lib}/libBulletCollision.a" "${web_lib}/libLinearMath.a")

include(cmake/HarvestModule.cmake)
add_subdirectory(Platform)
add_subdirectory(Scripts)

file(GLOB report_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/App/Report/*.cpp)
file(GLOB icon_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/App/Icon/*.cpp)
list(FILTER icon_sources EXCLUDE REGEX "IconTool\\.cpp$")
file(GLOB app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/App/*.cpp)
list(REMOVE_ITEM app_sources ${PROJECT_SOURCE_DIR}/App/Main.cpp)
set(web_dir ${PROJECT_SOURCE_DIR}/App/Web)
add_executable(harvest_web ${app_sources} ${report_sources} ${icon_sources} ${web_dir}/BrowserMain.cpp)
target_include_directories(harvest_web PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(harvest_web PRIVATE harvest_game harvest_desktop CLI11::CLI11 nlohmann_json::nlohmann_json
    harvest_warnings)
# The page's content is preloaded at /content, beside the page's base path "/".
target_compile_definitions(harvest_web PRIVATE HARVEST_VERSION="${PROJECT_VERSION}" HARVEST_APP_ID="harvest"
    HARVEST_CONTENT_FROM_EXECUTABLE="content" HARVEST_SOURCE_CONTENT_DIR="/content")

set(font_dir /usr/share/fonts/truetype/dejavu)
target_link_options(harvest_web PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    # SDL's audio calls dynCall; a file keeps its $ away from the shell.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-functions.json"
    "SHELL:--pre-js ${web_dir}/pre.js" "SHELL:--shell-file ${web_dir}/shell.html"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/Content@/content"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
# EM_ASM's JavaScript names its arguments $0, $1, ...
set_source_files_properties(${web_dir}/BrowserMain.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
set_target_properties(harvest_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${web_dir}/pre.js;${web_dir}/shell.html")
