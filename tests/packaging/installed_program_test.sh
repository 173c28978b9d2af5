#!/usr/bin/env bash
# Installs the build into a temporary prefix ("install") or builds the Debian package and
# extracts it into a temporary folder ("deb"), then checks the installed files and runs the
# installed conjer-cli from another folder: it must find its data and print the same table as
# the build tree's conjer-cli. Nothing is written outside the temporary folder.
#
#   installed_program_test.sh install|deb BUILD_DIR BUILD_CLI SOURCE_DIR gui|no-gui
set -euo pipefail

mode=$1 build_dir=$2 build_cli=$3 source_dir=$4 gui=$5
app_id=org.talvenor.conjer

work=$(mktemp -d "${TMPDIR:-/tmp}/conjer-$mode-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

case $mode in
    install)
        cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" ||
            { cat "$work/install.log"; fail "cmake --install"; }
        prefix=$work/prefix
        ;;
    deb)
        cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
            { cat "$work/cpack.log"; fail "cpack"; }
        debs=("$work"/package/conjer_*.deb)
        [ -f "${debs[0]}" ] || fail "no conjer_*.deb in the cpack output"
        deb=${debs[0]}
        echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
        dpkg-deb -f "$deb" Package Version Architecture Maintainer Section Depends Recommends
        for field in Maintainer Section Description Depends; do
            [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "empty $field field"
        done
        depends=$(dpkg-deb -f "$deb" Depends)
        [[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "Depends: $depends"
        # The profile names are normalised with utf8proc.
        [[ $depends == *libutf8proc2* ]] || fail "Depends without utf8proc: $depends"
        recommends=$(dpkg-deb -f "$deb" Recommends)
        [[ $recommends == *espeak-ng* ]] || fail "Recommends without the synthesizer: $recommends"
        [[ $recommends == *espeak-ng-data* ]] ||
            fail "Recommends without the synthesizer's voices: $recommends"
        if [ "$gui" = gui ]; then
            [[ $depends == *libqt6widgets6* ]] || fail "Depends without Qt: $depends"
            [[ $depends == *libqt6multimedia6* ]] || fail "Depends without Qt Multimedia: $depends"
        fi
        # Every file of the package under /usr, none elsewhere.
        if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/'; then
            fail "files outside /usr"
        fi
        dpkg-deb -x "$deb" "$work/root"
        prefix=$work/root/usr
        ;;
    *)
        fail "unknown mode $mode"
        ;;
esac

expected=(bin/conjer-cli share/man/man1/conjer-cli.1 share/doc/conjer/copyright)
for f in "$source_dir"/data/*; do expected+=("share/conjer/$(basename "$f")"); done
if [ "$gui" = gui ]; then
    expected+=(bin/conjer "share/applications/$app_id.desktop"
        "share/icons/hicolor/scalable/apps/$app_id.svg" "share/metainfo/$app_id.metainfo.xml"
        share/conjer/conjer_en.qm)
fi
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
# conjer-cli starts without Qt; the PDF module it loads for --pdf is installed in the program's
# library folder.
if ldd "$prefix/bin/conjer-cli" | grep -i qt; then fail "conjer-cli loads Qt at start"; fi
if [ "$gui" = gui ]; then
    [ -n "$(find "$prefix/lib" -path '*/conjer/conjer-pdf.so' 2>/dev/null)" ] ||
        fail "the PDF module conjer-pdf.so is not installed"
fi
# The compiled translations (.qm) are built, not copied from data/.
diff -r -x '*.qm' "$source_dir/data" "$prefix/share/conjer" || fail "installed data differ from data/"
if [ "$gui" = gui ]; then
    # The desktop entry starts an installed program and names an installed icon.
    desktop=$prefix/share/applications/$app_id.desktop
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
        fail "Icon=$icon_name is not an installed icon"
fi

# Run from a folder that holds no data, as a user would from anywhere.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$build_cli" tableau appeler >"$work/expected.txt"
"$prefix/bin/conjer-cli" tableau appeler >"$work/installed.txt" ||
    fail "the installed conjer-cli failed"
[ -s "$work/expected.txt" ] || fail "the build tree's conjer-cli printed nothing"
diff "$work/expected.txt" "$work/installed.txt" || fail "the installed conjer-cli prints another table"
if [ "$gui" = gui ]; then
    # A PDF needs Qt's offscreen platform and a font from the installed system, and no display.
    mkdir "$work/home"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_CACHE_HOME="$work/home" XDG_RUNTIME_DIR="$work/home" \
        "$prefix/bin/conjer-cli" tableau --pdf "$work/appeler.pdf" appeler ||
        fail "the installed conjer-cli wrote no PDF"
    [ "$(head -c 5 "$work/appeler.pdf")" = "%PDF-" ] || fail "the installed conjer-cli's PDF is no PDF"
fi
echo "OK: $mode"
