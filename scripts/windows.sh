#!/bin/bash
# Builds conjer for 64-bit Windows on Debian 12 with mingw-w64, and tests it under Wine.
#
#   scripts/windows.sh            the libraries and Qt (once), conjer.exe, conjer-cli.exe, the zip
#   scripts/windows.sh --test     the same, then the core, CLI and window tests under Wine
#   scripts/windows.sh --cli      without Qt: conjer-cli.exe alone (with --test: its tests)
#   scripts/windows.sh --deps     the libraries and Qt only
#
# The libraries are built from Debian's source packages into a cache folder kept between runs
# ($CONJER_WINDOWS_CACHE, ~/.cache/conjer-windows by default): a later run only builds the
# project. The build goes to build-windows/, the zip to build-windows/conjer-windows-x86_64.zip.
# Every compiler runs with `nice -n 19` unless NICE says otherwise.
set -euo pipefail

cd "$(dirname "$0")/.."
SOURCE_DIR=$PWD
CACHE=${CONJER_WINDOWS_CACHE:-$HOME/.cache/conjer-windows}
PREFIX=$CACHE/prefix
QT_PREFIX=$CACHE/qt6
SOURCES=$CACHE/sources
BUILD=${CONJER_WINDOWS_BUILD:-$SOURCE_DIR/build-windows}
TOOLCHAIN=$SOURCE_DIR/cmake/mingw-w64.cmake
TRIPLET=x86_64-w64-mingw32
JOBS=${JOBS:-2}
NICE=${NICE:-nice -n 19}
export CONJER_WINDOWS_PREFIX=$PREFIX
export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$CACHE/wine}

want_test=0 want_qt=1 deps_only=0
for arg in "$@"; do
    case $arg in
        --test) want_test=1 ;;
        --cli) want_qt=0 ;;
        --deps) deps_only=1 ;;
        -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "windows.sh: unknown option $arg" >&2; exit 2 ;;
    esac
done

step() { printf '\n== %s (%s)\n' "$*" "$(date -u +%H:%M:%S)"; }

# --- Tools -----------------------------------------------------------------------------------

ensure_tools() {
    local missing=()
    command -v $TRIPLET-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
    command -v wine >/dev/null || missing+=(wine)
    command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
    command -v cmake >/dev/null || missing+=(cmake)
    command -v ninja >/dev/null || missing+=(ninja-build)
    command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
    command -v pkg-config >/dev/null || missing+=(pkg-config)
    command -v zip >/dev/null || missing+=(zip)
    command -v tclsh >/dev/null || missing+=(tcl)
    command -v curl >/dev/null || missing+=(curl)
    if [ $want_qt = 1 ] && [ $want_test = 1 ]; then
        # A virtual X screen for Wine, on which conjer.exe opens its windows; the fonts of the
        # window tests; pdftotext, which reads the PDF that conjer-cli.exe writes.
        command -v Xvfb >/dev/null || missing+=(xvfb)
        command -v xwininfo >/dev/null || missing+=(x11-utils)
        command -v pdftotext >/dev/null || missing+=(poppler-utils)
        [ -d /usr/share/fonts/truetype/dejavu ] || missing+=(fonts-dejavu-core)
    fi
    if [ $want_qt = 1 ]; then
        # Qt's host tools of the same version (moc, uic, rcc, lrelease), and Qt's French texts.
        local package
        for package in qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools \
            qt6-translations-l10n; do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
                missing+=("$package")
        done
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        step "Installing ${missing[*]}"
        as_root apt-get update
        DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
    fi
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Debian's source packages: a deb-src entry for bookworm is added when there is none.
ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    step "Adding the bookworm source packages to apt"
    as_root tee /etc/apt/sources.list.d/conjer-windows-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    as_root apt-get update
}

# Unpacks the Debian source package $1 under $SOURCES; prints its folder.
fetch_source() {
    local package=$1 folder
    mkdir -p "$SOURCES/$package"
    folder=$(find "$SOURCES/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    if [ -z "$folder" ]; then
        ensure_deb_src >&2
        (cd "$SOURCES/$package" && apt-get source -q "$package" >&2) ||
            (cd "$SOURCES/$package" && fetch_source_https "$package" >&2)
        folder=$(find "$SOURCES/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    fi
    echo "$folder"
}

# apt-get source over https, for a mirror or proxy that lacks the package: the files that
# apt's own index names, checked against their MD5 sums, then unpacked by dpkg-source.
fetch_source_https() {
    local package=$1 directory dsc
    directory=$(apt-cache showsrc "$package" | sed -n 's/^Directory: //p' | head -n 1)
    apt-cache showsrc "$package" | awk '/^Files:/{f=1;next} /^[^ ]/{if(f)exit} f{print $1, $3}' |
        while read -r sum name; do
            curl -fsSL -o "$name" "https://deb.debian.org/debian/$directory/$name"
            echo "$sum  $name" | md5sum -c --quiet
        done
    dsc=$(ls -- *.dsc | head -n 1)
    dpkg-source -x "$dsc"
}

# --- Libraries -------------------------------------------------------------------------------

cross_cmake() {
    $NICE cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCONJER_WINDOWS_PREFIX="$PREFIX" "$@"
}

build_sqlite() {
    [ -f "$PREFIX/lib/pkgconfig/sqlite3.pc" ] && return
    step "SQLite"
    local src work
    src=$(fetch_source sqlite3)
    work=$CACHE/build/sqlite3
    rm -rf "$work" && mkdir -p "$work"
    # The amalgamation is generated on the build machine (with tclsh), then cross-compiled.
    (cd "$work" && $NICE "$src/configure" >/dev/null && $NICE make -s sqlite3.c >/dev/null)
    mkdir -p "$PREFIX/include" "$PREFIX/lib/pkgconfig" "$PREFIX/bin"
    (cd "$work" && $NICE $TRIPLET-gcc-posix -O2 -shared -o "$PREFIX/bin/libsqlite3-0.dll" sqlite3.c \
        -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_JSON1 \
        -DSQLITE_API='__declspec(dllexport)' -Wl,--out-implib,"$PREFIX/lib/libsqlite3.dll.a")
    cp "$work/sqlite3.h" "$work/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null ||
        cp "$work/sqlite3.h" "$PREFIX/include/"
    local version
    version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$PREFIX/include/sqlite3.h")
    cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

build_inih() {
    [ -f "$PREFIX/lib/pkgconfig/inih.pc" ] && return
    step "inih"
    local src work version
    src=$(fetch_source libinih)
    work=$CACHE/build/inih
    rm -rf "$work" && mkdir -p "$work"
    # Two C files: built as Debian's meson build does for the C library, without meson.
    (cd "$work" && $NICE $TRIPLET-gcc-posix -O2 -c "$src/ini.c" -o ini.o \
        -DINI_SHARED_LIB -DINI_SHARED_LIB_BUILDING &&
        $NICE $TRIPLET-gcc-posix -shared -o "$PREFIX/bin/libinih-0.dll" ini.o \
            -Wl,--out-implib,"$PREFIX/lib/libinih.dll.a")
    mkdir -p "$PREFIX/include" "$PREFIX/lib/pkgconfig"
    cp "$src/ini.h" "$PREFIX/include/"
    version=$(sed -n "s/.*version *: *'\([0-9.]*\)'.*/\1/p" "$src/meson.build" 2>/dev/null | head -n 1 || true)
    cat >"$PREFIX/lib/pkgconfig/inih.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: inih
Description: simple .INI file parser
Version: ${version:-55}
Libs: -L\${libdir} -linih
Cflags: -I\${includedir} -DINI_SHARED_LIB
EOF
}

build_utf8proc() {
    [ -f "$PREFIX/lib/pkgconfig/libutf8proc.pc" ] && return
    step "utf8proc"
    local src work version
    src=$(fetch_source utf8proc)
    work=$CACHE/build/utf8proc
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && $NICE $TRIPLET-gcc-posix -O2 -c "$src/utf8proc.c" -o utf8proc.o \
        -DUTF8PROC_EXPORTS &&
        $NICE $TRIPLET-gcc-posix -shared -o "$PREFIX/bin/libutf8proc.dll" utf8proc.o \
            -Wl,--out-implib,"$PREFIX/lib/libutf8proc.dll.a")
    mkdir -p "$PREFIX/include" "$PREFIX/lib/pkgconfig"
    cp "$src/utf8proc.h" "$PREFIX/include/"
    version=$(sed -n 's/^#define UTF8PROC_VERSION_\(MAJOR\|MINOR\|PATCH\) \([0-9]*\)/\2/p' \
        "$src/utf8proc.h" | paste -sd.)
    cat >"$PREFIX/lib/pkgconfig/libutf8proc.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: libutf8proc
Description: UTF8 processing
Version: $version
Libs: -L\${libdir} -lutf8proc
Cflags: -I\${includedir}
EOF
}

build_googletest() {
    [ -f "$PREFIX/lib/cmake/GTest/GTestConfig.cmake" ] && return
    step "GoogleTest"
    local src=/usr/src/googletest
    if [ ! -f "$src/CMakeLists.txt" ]; then
        src=$(fetch_source googletest)
    fi
    cross_cmake -S "$src" -B "$CACHE/build/googletest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF \
        -DBUILD_SHARED_LIBS=OFF >/dev/null
    $NICE cmake --build "$CACHE/build/googletest" -j "$JOBS" >/dev/null
    cmake --install "$CACHE/build/googletest" >/dev/null
}

# Qt 6 for Windows from Debian's qt6-base, with the build machine's own Qt 6 of the same version
# as its host tools (moc, uic, rcc...).
build_qt() {
    [ -f "$QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] && return
    local src work
    step "Qt 6 (qtbase) for Windows: the long part"
    src=$(fetch_source qt6-base)
    provide_wintab "$src/src/3rdparty/wintab"
    # Built without OpenGL, the platform plugin must not take the dynamic OpenGL path that
    # qtbase 6.4 leaves switched on.
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$src/src/plugins/platforms/windows/qwindowswindow.cpp"
    work=$CACHE/build/qt6-base
    mkdir -p "$work"
    if [ ! -f "$work/build.ninja" ]; then
        $NICE cmake -G Ninja -S "$src" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
            -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
            -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
            -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF \
            -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF \
            -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
            -DFEATURE_testlib=ON -DFEATURE_concurrent=ON -DFEATURE_xml=ON
    fi
    $NICE cmake --build "$work" -j "$JOBS"
    cmake --install "$work"
}

# Debian's qt6-base leaves out the Wintab headers (graphics tablets) that the Windows platform
# plugin includes; Wine's own (LGPL), from libwine-dev, take their place.
provide_wintab() {
    local folder=$1 work=$CACHE/build/wintab
    [ -f "$folder/wintab.h" ] && return
    rm -rf "$work" && mkdir -p "$work" "$folder"
    if ! (cd "$work" && apt-get download -q libwine-dev && dpkg-deb -x libwine-dev_*.deb x); then
        echo "windows.sh: cannot fetch libwine-dev, whose Wintab headers Qt's Windows plugin needs" >&2
        exit 1
    fi
    cp "$work/x/usr/include/wine/wine/windows/wintab.h" "$folder/wine_wintab.h"
    cp "$work/x/usr/include/wine/wine/windows/pktdef.h" "$folder/pktdef.h"
    cat >"$folder/wintab.h" <<'EOF'
/* Wine's Wintab header, with the macros of Wine's own headers that mingw-w64's lack. */
#ifndef CONJER_WINTAB_H
#define CONJER_WINTAB_H
#include <windows.h>
#ifndef API
#define API WINAPI
#endif
#ifndef WINELIB_NAME_AW
#ifdef UNICODE
#define WINELIB_NAME_AW(name) name##W
#else
#define WINELIB_NAME_AW(name) name##A
#endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#ifdef UNICODE
#define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#else
#define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#endif
#endif
#include "wine_wintab.h"
#endif
EOF
}

# --- The project -----------------------------------------------------------------------------

build_project() {
    local gui=OFF prefix_path=$PREFIX
    if [ $want_qt = 1 ] && [ -f "$QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        gui=ON
        prefix_path="$PREFIX;$QT_PREFIX"
        export CONJER_WINDOWS_QT_PREFIX=$QT_PREFIX
    fi
    step "conjer for Windows (GUI: $gui)"
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cross_cmake -S "$SOURCE_DIR" -B "$BUILD" "${launcher[@]}" -DCONJER_GUI=$gui \
        -DCONJER_BENCHMARKS=OFF -DCONJER_WERROR=ON -DCMAKE_PREFIX_PATH="$prefix_path" \
        -DQT_HOST_PATH=/usr >/dev/null
    $NICE cmake --build "$BUILD" -j "$JOBS"
}

# The DLLs a program loads that are not Windows' own: read from its import table, recursively.
dlls_of() {
    local queue=("$@") seen=() file name found
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        for name in $($TRIPLET-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            [[ " ${seen[*]} " == *" $name "* ]] && continue
            seen+=("$name")
            found=$(find_dll "$name") || continue
            echo "$found"
            queue+=("$found")
        done
    done | sort -u
}

find_dll() {
    local dir
    for dir in "$PREFIX/bin" "$QT_PREFIX/bin" \
        /usr/lib/gcc/$TRIPLET/*-posix /usr/$TRIPLET/lib; do
        [ -f "$dir/$1" ] && { echo "$dir/$1"; return 0; }
    done
    return 1
}

make_zip() {
    step "The zip"
    local stage=$BUILD/zip/conjer programs=() exe plugin plugins=()
    rm -rf "$BUILD/zip" && mkdir -p "$stage"
    for exe in conjer-cli.exe conjer.exe conjer-pdf.dll; do
        exe=$(find "$BUILD/cli" "$BUILD/gui" -maxdepth 1 -name "$exe" 2>/dev/null | head -n 1 || true)
        [ -n "$exe" ] && programs+=("$exe")
    done
    cp "${programs[@]}" "$stage/"
    # The Qt plugins the programs load: the Windows platform and style for the windows, the
    # minimal platform for the PDF that conjer-cli writes without a window.
    if [ -f "$stage/conjer.exe" ] || [ -f "$stage/conjer-pdf.dll" ]; then
        for plugin in platforms/qwindows.dll platforms/qminimal.dll \
            styles/qwindowsvistastyle.dll; do
            [ -f "$QT_PREFIX/plugins/$plugin" ] || continue
            mkdir -p "$stage/$(dirname "$plugin")"
            cp "$QT_PREFIX/plugins/$plugin" "$stage/$plugin"
            plugins+=("$stage/$plugin")
        done
        # Qt's own texts (dialog buttons...) in French, beside the program where it looks first.
        cp /usr/share/qt6/translations/qtbase_fr.qm "$stage/" 2>/dev/null || true
    fi
    dlls_of "${programs[@]}" "${plugins[@]}" | xargs -r cp -t "$stage/"
    # Without their symbols: libstdc++ alone goes from 23 MB to 2.
    find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec $TRIPLET-strip --strip-unneeded {} +
    (cd "$BUILD/cli" && cp -- *.txt "$stage/" 2>/dev/null) || cp "$SOURCE_DIR"/data/*.txt "$stage/"
    for dir in "$BUILD/cli" "$BUILD/gui"; do
        [ -d "$dir/translations" ] && cp -r "$dir/translations" "$stage/"
        compgen -G "$dir/*.qm" >/dev/null && cp "$dir"/*.qm "$stage/"
    done
    mkdir -p "$stage/licences"
    cp "$SOURCE_DIR/LICENSE" "$stage/licences/conjer.txt"
    licence sqlite3 "$stage/licences/sqlite.txt"
    licence libinih "$stage/licences/inih.txt"
    licence utf8proc "$stage/licences/utf8proc.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64.txt" 2>/dev/null || true
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt" 2>/dev/null || true
    if [ -f "$stage/conjer.exe" ]; then
        licence qt6-base "$stage/licences/qt.txt"
        cp "$CACHE/build/wintab/x/usr/share/doc/libwine-dev/copyright" \
            "$stage/licences/wine-wintab.txt" 2>/dev/null ||
            cp /usr/share/doc/wine/copyright "$stage/licences/wine-wintab.txt"
    fi
    cat >"$stage/LISEZMOI.txt" <<'EOF'
conjer pour Windows (64 bits)

conjer.exe est le programme à fenêtres : double-cliquez dessus pour le lancer.

conjer-cli.exe est l'outil en ligne de commande : lancez-le depuis l'invite de commandes (cmd)
ou PowerShell, dans ce dossier. Exemples :
    conjer-cli.exe formes aimer
    conjer-cli.exe tableau aimer
    conjer-cli.exe --help

Les fichiers de données (listes de verbes, fichiers modèles, textes d'aide) doivent rester dans
le même dossier que les programmes. La progression de chaque profil est enregistrée dans
%APPDATA%\conjer ; les réglages de conjer.exe sont dans %APPDATA%\Talvenor\conjer.ini
(langue, débit de la parole) et dans %APPDATA%\conjer\conjer.conf (profil choisi, objectif
du jour). Les fichiers que conjer écrit (fichiers d'exercices, tableaux) sont encodés en UTF-8,
et les accents s'affichent correctement dans la console.

Pour entendre les formes, installez la synthèse vocale eSpeak NG pour Windows et ajoutez le
dossier d'espeak-ng.exe à la variable d'environnement PATH ; sans espeak-ng, les boutons
d'écoute sont désactivés.

Les licences de conjer et des bibliothèques fournies avec lui sont dans le dossier « licences ».
EOF
    sed -i 's/$/\r/' "$stage/LISEZMOI.txt"
    rm -f "$BUILD/conjer-windows-x86_64.zip"
    (cd "$BUILD/zip" && zip -qr9 "$BUILD/conjer-windows-x86_64.zip" conjer)
    echo "$BUILD/conjer-windows-x86_64.zip: $(du -h "$BUILD/conjer-windows-x86_64.zip" | cut -f1)"
}

# The copyright file of a source package that was unpacked.
licence() {
    local folder
    folder=$(find "$SOURCES/$1" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
    if [ -n "$folder" ] && [ -f "$folder/debian/copyright" ]; then
        cp "$folder/debian/copyright" "$2"
    else
        # The binary package of the build machine has the same licence text.
        for folder in /usr/share/doc/"$1"*/; do
            [ -f "$folder/copyright" ] && { cp "$folder/copyright" "$2"; return; }
        done
    fi
}

# A Windows path list for WINEPATH: Wine shows the build machine's / as the drive Z:.
wine_path() {
    local folder list=
    for folder in "$@"; do list+="Z:${folder//\//\\};"; done
    echo "${list%;}"
}

run_tests() {
    step "Tests under Wine (WINEPREFIX=$WINEPREFIX)"
    mkdir -p "$WINEPREFIX"
    [ -f "$WINEPREFIX/system.reg" ] || $NICE wineboot -i >/dev/null 2>&1 || true
    # The DLLs of the libraries and of the compiler's run-time, where the build left them.
    WINEPATH=$(wine_path "$PREFIX/bin" "$QT_PREFIX/bin" /usr/lib/gcc/$TRIPLET/*-posix /usr/$TRIPLET/lib)
    export WINEPATH
    # The Windows build's conjer-cli is compared with the Linux build's.
    local reference=${CONJER_REFERENCE_CLI:-}
    if [ -z "$reference" ]; then
        local linux=$CACHE/build-linux
        $NICE cmake -S "$SOURCE_DIR" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCONJER_GUI=OFF -DCONJER_BENCHMARKS=OFF >/dev/null
        $NICE cmake --build "$linux" -j "$JOBS" --target conjer-cli >/dev/null
        reference=$(find "$linux" -name conjer-cli -type f -perm -u+x | head -n 1)
    fi
    cmake -DCONJER_REFERENCE_CLI="$reference" "$BUILD" >/dev/null
    local windowed=0
    if [ -f "$BUILD/zip/conjer/conjer.exe" ]; then check_windowed_program || windowed=1; fi
    (cd "$BUILD" && ctest --output-on-failure -j "$JOBS")
    return $windowed
}

# conjer.exe as the zip has it, on Wine's own display driver over a virtual X screen, with the
# Windows platform plugin: its main window must open (its title names the conjugation).
check_windowed_program() {
    step "conjer.exe from the zip, on a virtual screen"
    local number=$BUILD/xvfb-display display= xvfb found=0
    # Xvfb chooses a free display and writes its number.
    rm -f "$number"
    Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$number" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 30); do
        [ -s "$number" ] && break
        sleep 1
    done
    display=:$(head -n 1 "$number" 2>/dev/null || true)
    if [ "$display" = : ]; then
        echo "windows.sh: Xvfb did not start" >&2
        kill "$xvfb" 2>/dev/null || true
        return 1
    fi
    (cd "$BUILD/zip/conjer" && DISPLAY=$display WINEPATH= wine conjer.exe >/dev/null 2>&1 &)
    for _ in $(seq 120); do
        if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Conjug'; then
            found=1
            break
        fi
        sleep 1
    done
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    if [ $found = 0 ]; then
        echo "windows.sh: conjer.exe opened no main window within 120 s" >&2
        return 1
    fi
    echo "conjer.exe opened its main window"
}

start=$(date +%s)
ensure_tools
mkdir -p "$CACHE" "$PREFIX"
build_sqlite
build_inih
build_utf8proc
build_googletest
[ $want_qt = 1 ] && build_qt
if [ $deps_only = 0 ]; then
    build_project
    make_zip
    [ $want_test = 1 ] && run_tests
fi
echo "windows.sh: done in $(($(date +%s) - start)) s"
