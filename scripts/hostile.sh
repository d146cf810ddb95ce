#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Release program against a local site that misbehaves in each way a hostile
# network could, on a private Xvfb display, and prints for each: the time from start to the
# main window, when the program closed the connection, the peak memory, and how long the
# process lives on after its main window is closed.
# usage: scripts/hostile.sh [MODE...]   (default: every mode)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
for t in Xvfb xdotool python3; do command -v $t >/dev/null || { echo "hostile.sh: needs $t" >&2; exit 2; }; done

port=39417
build=$PWD/build/hostile
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    "-DQINGSHU_VERSION_URL=http://hostile.test:$port/version.txt" >/dev/null
cmake --build $build --target qingshu hostileserver hangingresolver >/dev/null
# The main window's title names the build's version.
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' $build/resources/generated/resources/appinfo.h)
title="^青枢v${version//./\\.}\$"

modes=("$@")
[ ${#modes[@]} -gt 0 ] || modes=(newer same empty garbage 204 304 404 500 file data loop
    never trickle short gzip chunked headers headerline statusonly cutheaders shortclosed chunkclosed
    nolocation dns)

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$! server="" prog=""
cleanup() {
    [ -n "$prog" ] && kill "$prog" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb

now() { date +%s%N; }
secs() { awk -v n="$1" 'BEGIN { printf "%.2f s", n / 1e9 }'; }
# Asks the window to close, as its close box does.
close_window() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", Message), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
e = Event()
e.message.type, e.message.window, e.message.format = 33, int(sys.argv[1]), 32
e.message.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.message.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, int(sys.argv[1]), 0, 0, ctypes.byref(e))
x.XFlush(d)
EOF
}

printf '%-12s %-16s %-22s %-12s %s\n' mode "main window" "connection closed" "peak memory" "gone after close"
for mode in "${modes[@]}"; do
    serve=$mode dns=""
    [ "$mode" = dns ] && serve=newer dns=hang
    $build/tests/hostileserver $port "$serve" >"$work/server" &
    server=$!
    for _ in $(seq 100); do grep -q ready "$work/server" 2>/dev/null && break; sleep 0.05; done
    mkdir -p "$work/tmp" "$work/cwd"

    start=$(now)
    (cd "$work/cwd" && exec env TMPDIR="$work/tmp" QINGSHU_HOSTILE_DNS="$dns" \
        LD_PRELOAD="$build/tests/libhangingresolver.so" \
        /usr/bin/time -f %M -o "$work/memory" "$build/startup/qingshu") >/dev/null 2>&1 &
    prog=$!
    wid="" shown=""
    for _ in $(seq 1500); do
        wid=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1 || true)
        [ -n "$wid" ] && { shown=$(now); break; }
        sleep 0.02
    done
    sleep 1 # anything still running after the window appeared shows in the memory
    closed=$(sed -n 's/^closed //p' "$work/server" | head -1)
    [ -n "$closed" ] || { grep -q request "$work/server" && closed="still open" || closed="no request"; }
    gone="-"
    if [ -n "$wid" ]; then
        close_window "$wid"
        asked=$(now)
        for _ in $(seq 1000); do kill -0 $prog 2>/dev/null || break; sleep 0.01; done
        kill -0 $prog 2>/dev/null && gone="still running" || gone=$(secs $(($(now) - asked)))
    fi
    kill $prog 2>/dev/null || true
    wait $prog 2>/dev/null || true
    prog=""
    kill $server 2>/dev/null || true
    wait $server 2>/dev/null || true
    server=""
    memory=$(tail -1 "$work/memory" 2>/dev/null || true)
    [ -n "$shown" ] && shown=$(secs $((shown - start))) || shown="never"
    printf '%-12s %-16s %-22s %-12s %s\n' "$mode" "$shown" "$closed" "$((${memory:-0} / 1024)) MB" "$gone"
    rm -rf "$work/tmp" "$work/cwd" "$work/memory"
done
