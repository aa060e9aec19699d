# Sourced by web.sh: builds the libraries the browser build links (SDL2, SDL2_mixer, Bullet, SQLite and
# Dear ImGui) for WebAssembly, from Debian's own source packages, into build/web-prefix. The sources come
# with `apt-get source` through a private apt setup under build/web-apt, so the machine's apt state stays
# as it was. Each library is built once; a stamp file marks it done.

HARVEST_WEB_PACKAGES=(emscripten chromium nodejs dpkg-dev tcl cmake ninja-build make xz-utils
    libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev fonts-dejavu-core)
# Debian's npm comes apart from its nodejs; other builds of nodejs bring their own.
command -v npm >/dev/null || HARVEST_WEB_PACKAGES+=(npm)
HARVEST_WEB_SOURCES=(libsdl2 libsdl2-mixer bullet sqlite3 imgui)

HARVEST_WEB_ROOT="$PWD/build"
HARVEST_WEB_APT="$HARVEST_WEB_ROOT/web-apt"
HARVEST_WEB_SRC="$HARVEST_WEB_ROOT/web-src"
HARVEST_WEB_PREFIX="$HARVEST_WEB_ROOT/web-prefix"

# The machine's own Debian entries, turned into deb-src entries in the private source list.
harvest_web_source_list() {
    local list="$HARVEST_WEB_APT/sources.list.d/debian-src.sources"
    mkdir -p "$HARVEST_WEB_APT/sources.list.d" "$HARVEST_WEB_APT/lists/partial" \
        "$HARVEST_WEB_APT/cache/archives/partial"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
    elif [ -f /etc/apt/sources.list ]; then
        sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"${list%.sources}.list"
    else
        echo "harvest: no Debian source entries found in /etc/apt" >&2
        return 1
    fi
}

harvest_web_apt() {
    apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$HARVEST_WEB_APT/sources.list.d" \
        -o Dir::State::Lists="$HARVEST_WEB_APT/lists" -o Dir::Cache="$HARVEST_WEB_APT/cache" \
        -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

# Fetches and unpacks the source packages that are not there yet.
harvest_web_fetch_sources() {
    local missing=()
    for package in "${HARVEST_WEB_SOURCES[@]}"; do
        [ -f "$HARVEST_WEB_SRC/$package.stamp" ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    harvest_web_source_list
    harvest_web_apt update >/dev/null
    mkdir -p "$HARVEST_WEB_SRC"
    for package in "${missing[@]}"; do
        rm -rf "$HARVEST_WEB_SRC/$package"
        mkdir -p "$HARVEST_WEB_SRC/$package"
        (cd "$HARVEST_WEB_SRC/$package" && harvest_web_apt source "$package" >/dev/null)
        touch "$HARVEST_WEB_SRC/$package.stamp"
    done
}

# The unpacked source tree of a package: the one folder apt-get source made beside its files.
harvest_web_tree() {
    find "$HARVEST_WEB_SRC/$1" -mindepth 1 -maxdepth 1 -type d | head -n1
}

harvest_web_build_sdl2() {
    local tree build="$HARVEST_WEB_ROOT/web-libs/sdl2"
    tree=$(harvest_web_tree libsdl2)
    emcmake cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$HARVEST_WEB_PREFIX" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
    cmake --build "$build" -j"$HARVEST_WEB_JOBS" >/dev/null
    cmake --install "$build" >/dev/null
}

# Only WAV: the game makes its sounds in code and needs no decoders.
harvest_web_build_sdl2_mixer() {
    local tree build="$HARVEST_WEB_ROOT/web-libs/sdl2-mixer"
    tree=$(harvest_web_tree libsdl2-mixer)
    emcmake cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$HARVEST_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$HARVEST_WEB_PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$HARVEST_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON >/dev/null
    cmake --build "$build" -j"$HARVEST_WEB_JOBS" >/dev/null
    cmake --install "$build" >/dev/null
}

# Bullet's three libraries the game uses; its demos, extras and tests are left out.
harvest_web_build_bullet() {
    local tree build="$HARVEST_WEB_ROOT/web-libs/bullet"
    tree=$(harvest_web_tree bullet)
    emcmake cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$HARVEST_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF >/dev/null
    cmake --build "$build" -j"$HARVEST_WEB_JOBS" --target BulletDynamics BulletCollision LinearMath >/dev/null
    mkdir -p "$HARVEST_WEB_PREFIX/lib" "$HARVEST_WEB_PREFIX/include/bullet"
    find "$build/src" -name '*.a' -exec cp {} "$HARVEST_WEB_PREFIX/lib/" \;
    (cd "$tree/src" && find . -name '*.h' -exec cp --parents {} "$HARVEST_WEB_PREFIX/include/bullet/" \;)
}

# SQLite's amalgamation, made from the source tree with its own configure (needs tclsh).
harvest_web_build_sqlite() {
    local tree build="$HARVEST_WEB_ROOT/web-libs/sqlite"
    tree=$(harvest_web_tree sqlite3)
    mkdir -p "$build" "$HARVEST_WEB_PREFIX/lib" "$HARVEST_WEB_PREFIX/include"
    (cd "$build" && "$tree/configure" >/dev/null && make -j"$HARVEST_WEB_JOBS" sqlite3.c sqlite3.h >/dev/null)
    emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
        -DSQLITE_DEFAULT_MEMSTATUS=0
    emar rcs "$HARVEST_WEB_PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$tree/src/sqlite3ext.h" "$HARVEST_WEB_PREFIX/include/" 2>/dev/null ||
        cp "$build/sqlite3.h" "$HARVEST_WEB_PREFIX/include/"
}

# Dear ImGui with the SDL2 and OpenGL ES 3 backends the overlay uses.
harvest_web_build_imgui() {
    local tree build="$HARVEST_WEB_ROOT/web-libs/imgui" objects=()
    tree=$(harvest_web_tree imgui)
    mkdir -p "$build" "$HARVEST_WEB_PREFIX/lib" "$HARVEST_WEB_PREFIX/include/imgui/backends"
    for source in imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp \
        backends/imgui_impl_sdl.cpp backends/imgui_impl_opengl3.cpp; do
        local object="$build/$(basename "${source%.cpp}").o"
        em++ -O2 -std=c++17 -DIMGUI_IMPL_OPENGL_ES3 -I"$tree" -I"$HARVEST_WEB_PREFIX/include" \
            -I"$HARVEST_WEB_PREFIX/include/SDL2" -c "$tree/$source" -o "$object"
        objects+=("$object")
    done
    emar rcs "$HARVEST_WEB_PREFIX/lib/libimgui.a" "${objects[@]}"
    cp "$tree"/imgui.h "$tree"/imconfig.h "$tree"/imgui_internal.h "$tree"/imstb_*.h \
        "$tree"/misc/cpp/imgui_stdlib.h "$HARVEST_WEB_PREFIX/include/imgui/"
    cp "$tree"/backends/imgui_impl_sdl.h "$tree"/backends/imgui_impl_opengl3.h \
        "$tree"/backends/imgui_impl_opengl3_loader.h "$HARVEST_WEB_PREFIX/include/imgui/backends/"
}

# The header-only libraries come from the machine's own Debian packages; the prefix links to them so
# that the browser build never searches the machine's system headers.
harvest_web_build_headers() {
    mkdir -p "$HARVEST_WEB_PREFIX/include"
    for folder in glm nlohmann CLI stb; do
        ln -sfn "/usr/include/$folder" "$HARVEST_WEB_PREFIX/include/$folder"
    done
}

# harvest_web_prefix: fetches the sources and builds every library not built yet, SDL2 first (the
# mixer and ImGui build against it).
harvest_web_prefix() {
    HARVEST_WEB_JOBS=${HARVEST_WEB_JOBS:-$(nproc)}
    harvest_web_fetch_sources
    mkdir -p "$HARVEST_WEB_PREFIX"
    for library in headers sdl2 sdl2_mixer bullet sqlite imgui; do
        local stamp="$HARVEST_WEB_PREFIX/.$library.built"
        [ -f "$stamp" ] && continue
        echo "harvest: building $library for the browser" >&2
        "harvest_web_build_$library"
        touch "$stamp"
    done
}
