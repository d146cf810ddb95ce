#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under a window manager (openbox) on the X display in DISPLAY, as a user's
# desktop has one; the program's exit status is the script's. When the window manager does not
# come up within 10 s, or is gone by the time the program ends, the script fails: a test of
# what a window manager does means nothing without one.
# usage: underwindowmanager.sh PROGRAM [ARGS...]
command -v openbox >/dev/null || { echo "underwindowmanager.sh: needs openbox (scripts/deps.sh test)" >&2; exit 1; }
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
tries=0
while [ ! -e "$ready" ] && [ $tries -lt 200 ] && kill -0 $wm 2>/dev/null; do
    sleep 0.05
    tries=$((tries + 1))
done
if [ ! -e "$ready" ]; then
    echo "underwindowmanager.sh: openbox did not start on display ${DISPLAY:-(none)}" >&2
    kill $wm 2>/dev/null
    wait $wm 2>/dev/null
    exit 1
fi
rm -f "$ready"
"$@"
status=$?
if ! kill -0 $wm 2>/dev/null; then
    echo "underwindowmanager.sh: openbox ended while the program ran" >&2
    [ $status -eq 0 ] && status=1
fi
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $status
