#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, tested here as Windows runs it. Cross-builds the whole test suite against
# the static Qt of scripts/windows-toolchain.sh and runs it under Wine with the Chinese ANSI
# code page. Every program is started through scripts/wine-run.sh with Windows' environment
# only (no DISPLAY, LANG, QT_QPA_PLATFORM or other Linux variable reaches it) on the platform
# Qt picks there, each batch on an X server of its own, Wine reporting Windows 10; the download
# tests talk to the Linux test server (hostileserver) started beside Wine. The tests of
# windows run again at 192 DPI. Then builds the program, installer and zip
# (scripts/windows.sh) and tests them in a fresh copy of the Wine prefix: the zip's folder and
# line ends, the icon, the refusal on Windows 7, the upgrade over the previous release, the
# installed files, Add/Remove Programs entry, plan files and PATH option, the installed program
# started through its Start-menu shortcut in the user's Documents (also as a standard user, who
# may not write Program Files), installing and uninstalling while it runs, and an uninstall
# that leaves the prefix as it found it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
eval "$(scripts/windows-toolchain.sh | grep -E '^(QT_PREFIX|CURL_PREFIX|WINEPREFIX)=')"
export WINEPREFIX
mainPrefix=$WINEPREFIX
started=$(date +%s)

# What the run needs besides the toolchain: X servers, and the Chinese locale that gives Wine
# the ANSI code page 936.
scripts/deps.sh test >/dev/null
sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
    dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed" \
        || DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends locales >&2
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
fi

server=
xservers=()
prefixes=("$mainPrefix")
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    for prefix in "${prefixes[@]}"; do WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; done
    for xserver in "${xservers[@]}"; do kill "$xserver" 2>/dev/null || true; done
}
trap cleanup EXIT
fail() { echo "test-windows: $*" >&2; exit 1; }
say() { echo "test-windows: $*" >&2; }

# A private X server of 1280x1024; its name goes into $display.
newDisplay() {
    local file
    file=$(mktemp "$root/build/display.XXXXXX")
    Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$file" 2>/dev/null &
    xservers+=($!)
    for _ in $(seq 100); do grep -q . "$file" && break; sleep 0.1; done
    display=":$(cat "$file")"
    rm -f "$file"
}
# A copy of the main prefix for a run of its own (a Wine server belongs to one display).
prefixCopy() {
    local copy=$1
    [ -f "$copy/system.reg" ] || { rm -rf "$copy"; cp -a "$mainPrefix" "$copy"; }
    prefixes+=("$copy")
}
# Wine reports Windows 10 and later, which the program and its installer ask for (Wine 8 makes
# new prefixes as Windows 7).
asWindows10() { WINEPREFIX=$1 scripts/wine-run.sh winecfg -v win10 >/dev/null 2>&1; }

mkdir -p build
asWindows10 "$mainPrefix"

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
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# Tests without windows, two at a time, on an X server as a Windows desktop always has one.
newDisplay
/usr/lib/wine/wineserver -k 2>/dev/null || true
DISPLAY="$display" QINGSHU_TEST_SERVER="http://127.0.0.1:$port" \
    ctest --test-dir build/windows-tests -LE gui -j2 --output-on-failure --timeout 600
/usr/lib/wine/wineserver -k 2>/dev/null || true

# Tests of windows in two halves side by side, each on an X server and a Wine prefix of its own,
# one test at a time; and those of the desktop's scale (label dpi) again at 192 DPI.
guiRun() {
    local prefix=$1 xserver status=0
    shift
    newDisplay
    xserver=${xservers[-1]}
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix" DISPLAY="$display" ctest --test-dir build/windows-tests "$@" --output-on-failure --timeout 900 \
        || status=$?
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    kill "$xserver" 2>/dev/null || true
    return $status
}
prefixCopy "$mainPrefix-2"
asWindows10 "$mainPrefix-2"
guiRun "$mainPrefix" -L gui -I 1,,2 > build/windows-tests/gui1.log 2>&1 &
first=$!
guiRun "$mainPrefix-2" -L gui -I 2,,2 > build/windows-tests/gui2.log 2>&1 \
    || { cat build/windows-tests/gui1.log build/windows-tests/gui2.log; wait "$first" || true; fail "tests of windows failed under Wine"; }
wait "$first" || { cat build/windows-tests/gui1.log; fail "tests of windows failed under Wine"; }
cat build/windows-tests/gui1.log build/windows-tests/gui2.log
prefixCopy "$mainPrefix-dpi"
asWindows10 "$mainPrefix-dpi"
WINEPREFIX="$mainPrefix-dpi" scripts/wine-run.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
guiRun "$mainPrefix-dpi" -L dpi > build/windows-tests/dpi.log 2>&1 || { cat build/windows-tests/dpi.log; fail "tests at 192 DPI failed under Wine"; }
cat build/windows-tests/dpi.log

# ---------------------------------------------------------------------------------------------
# The program, the installer and the zip.
dist=$(scripts/windows.sh | tail -n1)
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' build/windows/resources/generated/resources/appinfo.h)
setupName="qingshu-$version-setup.exe"
setup="$dist/$setupName"
zip="$dist/qingshu-$version-windows.zip"
title="青枢v$version"
[ -f "$setup" ] && [ -f "$zip" ] || fail "the installer or the zip is missing"

# Every line of a text file, or of standard input, ends in CR LF.
crlfOnly() { python3 -c 'import sys; d=(open(sys.argv[1],"rb") if len(sys.argv)>1 else sys.stdin.buffer).read(); sys.exit(0 if d.endswith(b"\r\n") and d.count(b"\n")==d.count(b"\r\n") else 1)' "$@"; }
entries=$(unzip -Z1 "$zip")
! grep -v "^qingshu-$version/" <<<"$entries" || fail "the zip has entries outside its folder qingshu-$version/"
for file in qingshu.exe qingshu.com LICENSE.txt; do
    grep -qx "qingshu-$version/$file" <<<"$entries" || fail "the zip lacks qingshu-$version/$file"
done
unzip -p "$zip" "qingshu-$version/LICENSE.txt" | crlfOnly || fail "the zip's LICENSE.txt does not end its lines in CR LF"
grep -q '^Subsystem.*(Windows GUI)' <<<"$(x86_64-w64-mingw32-objdump -p "$dist/qingshu.exe")" || fail "qingshu.exe is no windowed program"
grep -q '^Subsystem.*(Windows CUI)' <<<"$(x86_64-w64-mingw32-objdump -p "$dist/qingshu.com")" || fail "qingshu.com is no console program"
for program in qingshu.exe qingshu.com; do
    ! x86_64-w64-mingw32-objdump -p "$dist/$program" | grep 'DLL Name' | grep -viE \
        '(kernel32|user32|gdi32|shell32|shcore|ole32|oleaut32|advapi32|comdlg32|winmm|ws2_32|imm32|uxtheme|dwmapi|version|netapi32|userenv|winspool|shlwapi|crypt32|bcrypt|secur32|mpr|setupapi|d3d9|d3d11|dxgi|dwrite|d2d1|authz|wtsapi32|msvcrt|api-ms-win-[a-z0-9-]*)\.dll' \
        || fail "$program needs a DLL that Windows does not have"
done
# The program's icon in an executable: each image of the .ico, as Windows' icon resources hold them.
hasProgramIcon() {
    python3 - "$root/resources/icons/qingshu.ico" "$1" <<'EOF'
import struct, sys
icon = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<H", icon, 4)[0]
images = [icon[offset:offset + size] for size, offset in (struct.unpack_from("<II", icon, 6 + 16 * i + 8) for i in range(count))]
program = open(sys.argv[2], "rb").read()
sys.exit(0 if images and all(image in program for image in images) else 1)
EOF
}
hasProgramIcon "$setup" || fail "the installer does not show the program's icon"

# The previous release's installer, the older version of the upgrade.
olderVersion=1.7
sed -e "s/@PROJECT_VERSION@/$olderVersion/g; s/@QINGSHU_VERSION_QUAD@/$olderVersion.0.0/g; s/@nsisMaker@/Qingshu/g" \
    tests/fixtures/windows/installer-previous.nsi.in > build/windows/installer-previous.nsi
makensis -V1 -INPUTCHARSET UTF8 -DEXE="$root/$dist/qingshu.exe" -DLICENSE="$root/LICENSE" \
    -DOUT="$root/build/windows/qingshu-$olderVersion-setup.exe" build/windows/installer-previous.nsi >&2

# A fresh copy of the prefix, whose user's Documents is a folder of its own.
prefix="$mainPrefix-install"
prefixes+=("$prefix")
WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
rm -rf "$prefix"
cp -a "$mainPrefix" "$prefix"
newDisplay
export DISPLAY="$display"
run() { WINEPREFIX="$prefix" "$root/scripts/wine-run.sh" "$@"; }
settle() { WINEPREFIX="$prefix" /usr/lib/wine/wineserver -w; }
endAll() { WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; settle; }
drive_c="$prefix/drive_c"
documents="$drive_c/users/$(id -un)/Documents"
rm -f "$documents"; mkdir -p "$documents"
cp -f build/windows/qingshu-$olderVersion-setup.exe "$setup" "$drive_c/"
installed="$drive_c/Program Files/Qingshu"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/青枢.lnk"
shortcutPath='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\青枢.lnk'
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qingshu'
environmentKey='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
# A value as reg prints it (in the console's code page, 936 here).
regValue() { run reg query "$1" /v "$2" 2>/dev/null | iconv -f GBK -t UTF-8 -c | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
regDefault() { run reg query "$1" /ve 2>/dev/null | iconv -f GBK -t UTF-8 -c | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p'; }
# The registry and drive C: of the prefix, once Wine has written them out, as sorted lines;
# what Wine itself changes between starts is left out, and so is the temporary folder.
snapshot() {
    settle
    python3 - "$prefix" <<'EOF'
import pathlib, re, sys
prefix = pathlib.Path(sys.argv[1])
noise = re.compile(r'"(DriverDateData|PendingFileRenameOperations)"=')
lines = []
for name in ("system.reg", "user.reg"):
    key, pending = None, ""
    for line in (prefix / name).read_text(encoding="utf-8", errors="replace").splitlines():
        if pending or line.endswith("\\"):
            pending += line.rstrip("\\").strip()
            if line.endswith("\\"):
                continue
            line, pending = pending, ""
        if line.startswith("["):
            key = re.sub(r"\]\s*\d*$", "]", line)
            lines.append(f"{name} {key}")
        elif key and line.strip() and not line.startswith("#time=") and not noise.match(line):
            lines.append(f"{name} {key} {line}")
drive = prefix / "drive_c"
for path in drive.rglob("*"):
    relative = path.relative_to(drive).as_posix()
    if not relative.startswith("windows/") and not re.match(r"users/[^/]+/(Temp|AppData/Local/Temp)(/|$)", relative):
        lines.append(f"file {relative} {path.stat().st_size if path.is_file() else 'folder'}")
print("\n".join(sorted(lines)))
EOF
}
sameSnapshot() { diff "$1" "$2" >&2 || fail "$3"; }
# The Linux processes of a program of this prefix whose Windows command line matches.
processesOf() {
    local pid
    for pid in $(pgrep -f -- "$1" || true); do
        grep -qzxF "WINEPREFIX=$2" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
    done
    return 0
}
waitUntilGone() { for _ in $(seq 240); do [ -z "$(processesOf "$1" "$prefix")" ] && return 0; sleep 0.5; done; fail "$2"; }
status() { local code=0; "$@" >/dev/null 2>&1 || code=$?; echo "$code"; }
# The text of the window titled $1 that the installer run with the rest shows; ends the run.
interactiveText() {
    local title=$1
    shift
    run "$@" >/dev/null 2>&1 &
    local text
    text=$(run --window "$title" --timeout 120) || { endAll; fail "the installer showed no window \"$title\""; }
    endAll
    echo "$text"
}

asWindows10 "$prefix"
# Windows has the MIME database's key from the start (Wine makes it only when it is written to);
# the uninstaller rightly leaves it.
run reg add 'HKLM\Software\Classes\MIME\Database\Content Type' /f >/dev/null
settle

# Windows 7 is refused: silently with status 3, interactively with a message; nothing is installed.
say "the installer on Windows 7"
run reg add "HKCU\\Software\\Wine\\AppDefaults\\$setupName" /v Version /d win7 /f >/dev/null
[ "$(status run "C:\\$setupName" /S)" = 3 ] || fail "the installer did not refuse Windows 7 with status 3"
text=$(interactiveText "青枢 $version 安装" "C:\\$setupName")
grep -q "Windows 10" <<<"$text" || fail "the installer's message on Windows 7 does not name Windows 10: $text"
run reg delete "HKCU\\Software\\Wine\\AppDefaults\\$setupName" /f >/dev/null
[ ! -e "$installed" ] && ! run reg query "$uninstallKey" >/dev/null 2>&1 || fail "the installer changed something on Windows 7"
snapshot > build/windows-dist/snapshot-clean.txt

# The previous release, installed elsewhere, is replaced whole by the upgrade: its folder goes,
# one Add/Remove Programs entry is left, the new version's.
say "the upgrade over the previous release"
run --line "C:\\qingshu-$olderVersion-setup.exe /S /D=C:\\Program Files\\Qingshu $olderVersion"
[ -f "$drive_c/Program Files/Qingshu $olderVersion/qingshu.exe" ] || fail "the previous release did not install"
originalPath=$(regValue "$environmentKey" PATH)
[ "$(status run --line "C:\\$setupName /S /D=C:\\Program Files\\Qingshu")" = 0 ] || fail "the upgrade failed"
settle
[ ! -e "$drive_c/Program Files/Qingshu $olderVersion" ] || fail "the upgrade left the previous release's folder"
[ "$(regValue "$uninstallKey" DisplayVersion)" = "$version" ] || fail "Add/Remove Programs does not show version $version"
[ "$(regValue "$uninstallKey" InstallLocation)" = 'C:\Program Files\Qingshu' ] || fail "Add/Remove Programs shows another folder"
! grep -aq "Qingshu $olderVersion" "$shortcut" || fail "the shortcut still leads to the previous release"
[ "$(regValue "$environmentKey" PATH)" = "$originalPath" ] || fail "the installer changed the PATH unasked"

say "the installed files, the Add/Remove Programs entry and the plan files"
for file in qingshu.exe qingshu.com LICENSE.txt uninstall.exe; do [ -f "$installed/$file" ] || fail "the install lacks $file"; done
[ "$(ls -A "$installed" | wc -l)" = 4 ] || fail "the install folder holds more than its four files: $(ls -A "$installed")"
cmp -s "$installed/qingshu.exe" "$dist/qingshu.exe" && cmp -s "$installed/qingshu.com" "$dist/qingshu.com" \
    || fail "the installed program is not the built one"
crlfOnly "$installed/LICENSE.txt" || fail "the installed LICENSE.txt does not end its lines in CR LF"
hasProgramIcon "$installed/uninstall.exe" || fail "the uninstaller does not show the program's icon"
[ -f "$shortcut" ] || fail "the Start-menu shortcut 青枢 is missing"
[ "$(regValue "$uninstallKey" DisplayName)" = 青枢 ] || fail "the Add/Remove Programs entry lacks its name 青枢"
for value in Publisher DisplayIcon UninstallString QuietUninstallString; do
    [ -n "$(regValue "$uninstallKey" $value)" ] || fail "the Add/Remove Programs entry lacks $value"
done
bytes=$(cat "$installed"/* | wc -c)
estimated=$(( $(regValue "$uninstallKey" EstimatedSize) ))
[ $(( bytes / 1024 - estimated )) -ge -4 ] && [ $(( bytes / 1024 - estimated )) -le 4 ] \
    || fail "EstimatedSize is $estimated KB for $((bytes / 1024)) KB of files"
extension=$(sed -n 's/^QINGSHU_PLAN_EXTENSION:STRING=//p' build/windows/CMakeCache.txt)
[ "$(regDefault "HKCR\\$extension")" = Qingshu.Plan ] || fail "the plan files ($extension) are not registered"
[ "$(regDefault 'HKCR\Qingshu.Plan\shell\open\command')" = '"C:\Program Files\Qingshu\qingshu.exe" "%1"' ] \
    || fail "the plan files do not open with \"qingshu.exe\" \"%1\""

# Installed again with /PATH: the folder joins the machine's PATH, and cmd finds qingshu.com there.
say "the PATH option"
[ "$(status run "C:\\$setupName" /S /PATH)" = 0 ] || fail "the installation with /PATH failed"
settle
[ "$(regValue "$environmentKey" PATH)" = "$originalPath;C:\\Program Files\\Qingshu" ] || fail "/PATH did not add the folder to the PATH"
answer=$(run cmd /c 'cd /d C:\users && qingshu --version' | iconv -f GBK -t UTF-8) || fail "qingshu --version failed in cmd"
grep -qF "qingshu (青枢) $version" <<<"$answer" || fail "cmd did not find qingshu on the PATH: $answer"
settle
snapshot > build/windows-dist/snapshot-installed.txt

# Started through the Start-menu shortcut, as a user starts it: its window appears, in the
# user's Documents folder.
say "the installed program started through its shortcut"
run --shell --window "$title" --timeout 120 "$shortcutPath" >&2 || fail "the installed program showed no window \"$title\""
program=$(processesOf 'Qingshu.qingshu\.exe' "$prefix" | head -n1)
[ -n "$program" ] || fail "the installed program's process was not found"
[ "$(readlink "/proc/$program/cwd")" = "$(readlink -f "$documents")" ] \
    || fail "the shortcut started the program in $(readlink "/proc/$program/cwd"), not in the user's Documents"

# While it runs: installing and uninstalling refuse (status 4) and change nothing; interactively
# they ask to close it.
say "installing and uninstalling while the program runs"
[ "$(status run "C:\\$setupName" /S)" = 4 ] || fail "the silent installation did not refuse while the program runs"
[ "$(status run --line '"C:\Program Files\Qingshu\uninstall.exe" /S _?=C:\Program Files\Qingshu')" = 4 ] \
    || fail "the silent uninstallation did not refuse while the program runs"
run 'C:\Program Files\Qingshu\uninstall.exe' /S
waitUntilGone '~nsu.*Un' "the uninstaller's copy did not end"
text=$(interactiveText "青枢 $version 安装" "C:\\$setupName")
grep -q "正在运行" <<<"$text" || fail "the installer did not ask to close the running program: $text"
[ -z "$(processesOf 'Qingshu.qingshu\.exe' "$prefix")" ] || fail "the program outlived its prefix's end"
sameSnapshot build/windows-dist/snapshot-installed.txt <(snapshot) "installing or uninstalling while the program ran changed something"

# A standard user: a prefix of another Linux user's, whose Program Files (root's copy of the
# installation) it may not write. The shortcut starts the program in that user's Documents.
standardUser=nobody
if [ "$(id -u)" -eq 0 ]; then
    say "the installed program started by a standard user"
    userGroup=$(id -gn "$standardUser")
    userHome=/var/tmp/qingshu-standard-user
    userPrefix=$userHome/wine64
    asUser() {
        setpriv --reuid="$standardUser" --regid="$userGroup" --clear-groups \
            env HOME="$userHome" USER="$standardUser" WINEPREFIX="$userPrefix" DISPLAY="$DISPLAY" \
            QINGSHU_AS_WINDOWS="$userHome/as-windows.exe" "$@"
    }
    install -d -o "$standardUser" -g "$userGroup" -m 0700 "$userHome"
    asUser /usr/lib/wine/wineserver -k 2>/dev/null || true
    if [ ! -f "$userPrefix/system.reg" ]; then
        asUser env WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
        asUser /usr/lib/wine/wineserver -w
    fi
    starter="${QINGSHU_CACHE:-$HOME/.cache/qingshu}/as-windows-$(sha256sum scripts/as-windows.c | cut -c1-16).exe"
    install -o "$standardUser" -g "$userGroup" -m 0755 "$starter" "$userHome/as-windows.exe"
    asUser "$root/scripts/wine-run.sh" winecfg -v win10 >/dev/null 2>&1
    userDrive="$userPrefix/drive_c"
    userDocuments="$userDrive/users/$standardUser/Documents"
    rm -rf "$userDrive/Program Files/Qingshu" "$userDocuments"
    install -d -o "$standardUser" -g "$userGroup" "$userDocuments"
    cp -r "$installed" "$userDrive/Program Files/Qingshu"
    cp "$shortcut" "$userDrive/ProgramData/Microsoft/Windows/Start Menu/Programs/"
    chown -R root:root "$userDrive/Program Files/Qingshu" "$userDrive/ProgramData/Microsoft/Windows/Start Menu/Programs/青枢.lnk"
    chmod -R go-w "$userDrive/Program Files/Qingshu"
    ! asUser test -w "$userDrive/Program Files/Qingshu" || fail "the standard user may write the program's folder"
    asUser "$root/scripts/wine-run.sh" --shell --window "$title" --timeout 120 "$shortcutPath" >&2 \
        || { asUser /usr/lib/wine/wineserver -k 2>/dev/null; fail "the standard user's program showed no window"; }
    userProgram=$(processesOf 'Qingshu.qingshu\.exe' "$userPrefix" | head -n1)
    userFolder=$(readlink "/proc/${userProgram:-0}/cwd" || true)
    asUser /usr/lib/wine/wineserver -k 2>/dev/null || true
    [ "$userFolder" = "$userDocuments" ] || fail "the standard user's program started in ${userFolder:-?}, not in that user's Documents"
    asUser test -w "$userFolder" || fail "the standard user may not write the folder the program started in"
else
    say "no standard user's run: it needs root to act as another user"
fi

# Uninstalled: nothing of the program is left, not the previous release's either, and the PATH
# is as it was.
say "the uninstallation"
run 'C:\Program Files\Qingshu\uninstall.exe' /S
for _ in $(seq 240); do [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && break; sleep 0.5; done
waitUntilGone '~nsu.*Un' "the uninstaller's copy did not end"
sameSnapshot build/windows-dist/snapshot-clean.txt <(snapshot) "the uninstallation left something behind"
endAll
say "suite passed under Wine as Windows runs it; installer and uninstaller hold; $(( $(date +%s) - started )) s"
