#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program under a window manager (openbox) on the X display in DISPLAY, as a user's
# desktop has one; the program's exit status is the script's.
# usage: underwindowmanager.sh PROGRAM [ARGS...]
command -v openbox >/dev/null || { echo "underwindowmanager.sh: needs openbox (scripts/deps.sh test)" >&2; exit 1; }
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
tries=0
while [ ! -e "$ready" ] && [ $tries -lt 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
done
rm -f "$ready"
"$@"
status=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $status
