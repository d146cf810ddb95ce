#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, tested here: cross-builds the whole test suite against the static Qt of
# scripts/windows-toolchain.sh and runs it under Wine, headless (Qt's offscreen platform), with
# the Chinese ANSI code page; the download tests talk to the Linux test server (hostileserver)
# started beside Wine. Then builds the exe, installer and zip (scripts/windows.sh) and tests the
# installer: a silent install, its files, shortcut and Add/Remove Programs entry, the installed
# program's main window on a private X server, and a silent uninstall that leaves nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
eval "$(scripts/windows-toolchain.sh | grep -E '^(QT_PREFIX|CURL_PREFIX|WINEPREFIX)=')"
export WINEPREFIX

# What the run needs besides the toolchain: an X server for the installed program, and the
# Chinese locale that gives Wine the ANSI code page 936.
scripts/deps.sh test >/dev/null
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed" \
        || DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends locales >&2
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
fi

server=
xvfb=
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    /usr/lib/wine/wineserver -k 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "test-windows: $*" >&2; exit 1; }

# The hostile test server, built for Linux (it needs Qt Network, which the static Qt lacks).
cmake -G Ninja -S . -B build/hostileserver -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build/hostileserver --target hostileserver >/dev/null
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
coproc SERVER { exec build/hostileserver/tests/hostileserver "$port" all; }
server=$SERVER_PID
read -r -t 30 ready <&"${SERVER[0]}" && [ "$ready" = ready ] || fail "the test server did not start"

# The test suite for Windows, run by ctest through Wine.
"$QT_PREFIX/bin/qt-cmake" -G Ninja -S . -B build/windows-tests -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DCURL_DIR="$CURL_PREFIX/lib/cmake/CURL" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DQINGSHU_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" >/dev/null
cmake --build build/windows-tests
# Tests without windows on Qt's offscreen platform, two at a time; tests of windows on Qt's
# windows platform on a private X server that the Wine server is started with (the offscreen
# platform never activates a window under Wine).
/usr/lib/wine/wineserver -k 2>/dev/null || true
QT_QPA_PLATFORM=offscreen QINGSHU_TEST_SERVER="http://127.0.0.1:$port" \
    ctest --test-dir build/windows-tests -LE gui -j2 --output-on-failure --timeout 600
# Two halves side by side, each on an X server and a Wine prefix of its own (a Wine server
# belongs to one display).
guiHalf() {
    local half=$1 prefix=$2 display
    Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$root/build/windows-tests/display$half" 2>/dev/null &
    local xserver=$!
    for _ in $(seq 100); do grep -q . "$root/build/windows-tests/display$half" && break; sleep 0.1; done
    display=":$(cat "$root/build/windows-tests/display$half")"
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    local status=0
    WINEPREFIX="$prefix" DISPLAY="$display" QT_QPA_PLATFORM=windows \
        ctest --test-dir build/windows-tests -L gui -I "$half,,2" --output-on-failure --timeout 900 || status=$?
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    kill "$xserver" 2>/dev/null || true
    return $status
}
secondPrefix="$WINEPREFIX-2"
[ -f "$secondPrefix/system.reg" ] || { rm -rf "$secondPrefix"; cp -a "$WINEPREFIX" "$secondPrefix"; }
guiHalf 1 "$WINEPREFIX" > build/windows-tests/gui1.log 2>&1 &
first=$!
guiHalf 2 "$secondPrefix" > build/windows-tests/gui2.log 2>&1 || { cat build/windows-tests/gui1.log build/windows-tests/gui2.log; wait "$first" || true; fail "tests of windows failed under Wine"; }
wait "$first" || { cat build/windows-tests/gui1.log; fail "tests of windows failed under Wine"; }
cat build/windows-tests/gui1.log build/windows-tests/gui2.log

# The program, the installer and the zip.
dist=$(scripts/windows.sh | tail -n1)
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' build/windows/resources/generated/resources/appinfo.h)
setup="$dist/qingshu-$version-setup.exe"
[ -f "$setup" ] && [ -f "$dist/qingshu-$version-windows.zip" ] || fail "the installer or the zip is missing"
unzip -l "$dist/qingshu-$version-windows.zip" | grep -q ' qingshu.exe$' || fail "the zip lacks qingshu.exe"
! x86_64-w64-mingw32-objdump -p "$dist/qingshu.exe" | grep 'DLL Name' | grep -viE \
    '(kernel32|user32|gdi32|shell32|shcore|ole32|oleaut32|advapi32|comdlg32|winmm|ws2_32|imm32|uxtheme|dwmapi|version|netapi32|userenv|winspool|shlwapi|crypt32|bcrypt|secur32|mpr|setupapi|d3d9|d3d11|dxgi|dwrite|d2d1|authz|wtsapi32|msvcrt|api-ms-win-[a-z0-9-]*)\.dll' \
    || fail "qingshu.exe needs a DLL that Windows does not have"

# Silent install, as an administrator would run it.
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Qingshu"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/青枢.lnk"
scripts/wine-run.sh "$setup" /S
/usr/lib/wine/wineserver -w
for file in qingshu.exe uninstall.exe LICENSE.txt; do [ -f "$installed/$file" ] || fail "the install lacks $file"; done
[ -f "$shortcut" ] || fail "the Start-menu shortcut 青枢 is missing"
# reg writes in the console's code page, 936 here.
entry=$(scripts/wine-run.sh reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qingshu' 2>/dev/null \
    | iconv -f GBK -t UTF-8 -c | tr -d '\r')
for value in "DisplayName.*青枢" "DisplayVersion.*$version" "Publisher" "DisplayIcon" "UninstallString"; do
    grep -qE "$value" <<<"$entry" || fail "the Add/Remove Programs entry lacks $value"
done

# The installed program shows its main window on a private X server within 60 s.
Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$root/build/windows-dist/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do grep -q . "$root/build/windows-dist/display" && break; sleep 0.1; done
export DISPLAY=":$(cat "$root/build/windows-dist/display")"
/usr/lib/wine/wineserver -k 2>/dev/null || true
title="青枢v$version"
started=$(date +%s%N)
QT_QPA_PLATFORM= scripts/wine-run.sh "$installed/qingshu.exe" &
program=$!
shown=
for _ in $(seq 120); do
    if LANG=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then shown=yes; break; fi
    sleep 0.5
done
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
kill "$program" 2>/dev/null || true
/usr/lib/wine/wineserver -k 2>/dev/null || true
[ -n "$shown" ] || fail "the installed program showed no window \"$title\""
echo "test-windows: the installed program showed \"$title\" after $elapsed ms"

# Silent uninstall: the uninstaller copies itself away and runs on, so wait for the files to go.
scripts/wine-run.sh "$installed/uninstall.exe" /S
for _ in $(seq 120); do [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && break; sleep 0.5; done
/usr/lib/wine/wineserver -w
[ ! -e "$installed" ] || fail "the uninstall left $installed"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
! scripts/wine-run.sh reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qingshu' >/dev/null 2>&1 \
    || fail "the uninstall left the Add/Remove Programs entry"
echo "test-windows: suite passed under Wine; installer installs, starts and uninstalls cleanly"
