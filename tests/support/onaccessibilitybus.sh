#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a session bus of its own with the accessibility bus (AT-SPI) started and
# Qt's bridge to it on, as on a desktop with a screen reader; the program's exit status is the
# script's. Run it on an X display (xvfb-run).
# usage: onaccessibilitybus.sh PROGRAM [ARGS...]
launcher=/usr/libexec/at-spi-bus-launcher
for needed in dbus-daemon "$launcher"; do
    command -v "$needed" >/dev/null || { echo "onaccessibilitybus.sh: needs $needed (scripts/deps.sh test)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "onaccessibilitybus.sh: needs python3-pyatspi (scripts/deps.sh test)" >&2; exit 1; }
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || exit 1
address=$(echo "$bus" | sed -n 1p)
daemon=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS="$address" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$launcher" --launch-immediately >/dev/null 2>&1 &
launched=$!
# The launcher is ready when it answers on the session bus.
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 200 ] || { echo "onaccessibilitybus.sh: the accessibility bus did not start" >&2; kill $launched $daemon; exit 1; }
    sleep 0.05
done
"$@"
status=$?
kill $launched 2>/dev/null
kill $daemon 2>/dev/null
exit $status
