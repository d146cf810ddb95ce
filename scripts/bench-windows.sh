#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start of the Windows program under Wine, against the same one-label Qt program built
# with the same static Qt: cross-builds both (optimised, the update check asking a closed
# local port, so it is refused at once), then times each from its start to its first window
# drawn and reads its resident memory after 3 s idle with bench/startupbench, the two started
# in turn (RUNS times each, default 9), on a private X display. Each is started by Wine's
# loader in a copy of the project's prefix whose Wine server and services already run, so
# neither pays Wine's own start; the memory is the program's process, Wine's libraries in it.
# usage: scripts/bench-windows.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${1:-9}
scripts/deps.sh bench >/dev/null
eval "$(scripts/windows-toolchain.sh | grep -E '^(QT_PREFIX|CURL_PREFIX|WINEPREFIX)=')"

build=build/windows-bench
"$QT_PREFIX/bin/qt-cmake" -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQINGSHU_BENCH=ON -DQINGSHU_VERSION_URL=http://127.0.0.1:1/version.txt \
    -DCURL_DIR="$CURL_PREFIX/lib/cmake/CURL" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build" --target qingshu minimallabel
# The start watcher is a Linux program.
cmake --preset bench >/dev/null
cmake --build --preset bench --target startupbench

prefix="$root/build/windows-bench/wineprefix"
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
# One launcher per program: Wine's loader becomes the program's process, so the watcher's
# process is the program's. Only what Wine needs reaches it (the display and its key too), as
# scripts/wine-run.sh does.
launcher() {
    cat >"$build/start-$1.sh" <<EOF
#!/bin/sh
exec env -i HOME="\$HOME" USER="\${USER:-}" PATH="\$PATH" DISPLAY="\$DISPLAY" XAUTHORITY="\${XAUTHORITY:-}" \\
    WINEPREFIX="$prefix" \\
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 \\
    /usr/lib/wine/wine64 "$root/$build/$1.exe"
EOF
    chmod +x "$build/start-$1.sh"
}
launcher qingshu
launcher minimallabel

# The (already running) closed port, as bench.sh checks.
if (exec 3<>/dev/tcp/127.0.0.1/1) 2>/dev/null; then
    echo "bench-windows.sh: something listens on 127.0.0.1:1, where the bench build asks for its version file" >&2
    exit 1
fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -e
    export WINEPREFIX="$1"
    # Wine reports Windows 10; its server and services run before the first measured start.
    /usr/lib/wine/wineserver -p
    env -i HOME="$HOME" PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" WINEPREFIX="$1" WINEDEBUG=-all \
        /usr/lib/wine/wine64 winecfg -v win10 >/dev/null 2>&1
    env -i HOME="$HOME" PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" WINEPREFIX="$1" WINEDEBUG=-all \
        /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1
    status=0
    build/bench/bench/startupbench "$2" "$3/start-qingshu.sh" "$3/start-minimallabel.sh" || status=$?
    /usr/lib/wine/wineserver -k || true
    exit $status
' bench "$prefix" "$runs" "$build"
