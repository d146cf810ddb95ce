#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system would see it: the desktop entry
# and the AppStream data validate, the file list holds the program, the entry, the data and
# every icon size, the dependencies name what the program loads by name, and the program
# unpacked from it (dpkg-deb -x) starts on a headless X server with the system's Qt and
# shows its main window.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(scripts/package.sh)
header=build/release/resources/generated/resources/appinfo.h
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' "$header")
id=$(sed -n 's/^#define QINGSHU_APP_ID "\(.*\)"$/\1/p' "$header")
fail() { echo "check-package: $*" >&2; exit 1; }

root=$(mktemp -d)
xvfb=
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

# One version everywhere: the windows' header, the package and the AppStream release.
[ "$(basename "$deb")" = "qingshu_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

listed=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
expected=(./usr/bin/qingshu ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml)
for size in 16 24 32 48 64 128 256; do
    expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/qingshu.png)
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$listed" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-noto-cjk qt6-translations-l10n xdg-utils libqt6widgets6; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the AppStream release is not $version"
for size in 16 24 32 48 64 128 256; do
    [ "$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/qingshu.png" | cut -d, -f1-2)" \
        = "PNG image data, $size x $size" ] || fail "the ${size}x$size icon is not a $size px PNG"
done

# The program finds every library on the system, none in the build tree.
! readelf -d "$root/usr/bin/qingshu" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a library path"
! env -u LD_LIBRARY_PATH ldd "$root/usr/bin/qingshu" | grep -q 'not found' || fail "a library is missing"

# Start it on a private X server and wait, at most 30 s, for the main window to be mapped.
mkdir -p "$root/home" "$root/tmp" "$root/work" -m 700 "$root/run"
Xvfb -displayfd 4 -nolisten tcp -screen 0 1024x768x24 4>"$root/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    grep -q . "$root/display" && break
    sleep 0.1
done
grep -q . "$root/display" || fail "the X server did not start"
export DISPLAY=":$(cat "$root/display")"
title="青枢v$version"
(cd "$root/work" && exec env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=xcb HOME="$root/home" \
    TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/run" LANG=C.UTF-8 "$root/usr/bin/qingshu") &
program=$!
for _ in $(seq 60); do
    kill -0 "$program" 2>/dev/null || fail "the program ended before showing its window"
    if LANG=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
        shown=$(LANG=C.UTF-8 xwininfo -name "$title" 2>/dev/null | grep -c 'IsViewable' || true)
        [ "$shown" = 1 ] && break
    fi
    sleep 0.5
done
[ "${shown:-0}" = 1 ] || fail "no window \"$title\" appeared within 30 s"
echo "check-package: $(basename "$deb") is complete, validates, and its program shows \"$title\""
