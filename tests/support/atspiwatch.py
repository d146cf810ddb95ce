#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from the accessibility bus (AT-SPI): prints the events of the
# application named on the command line, one line each, and answers questions read from
# standard input, one line each:
#   event TYPE SOURCE-ROLE SOURCE-NAME DETAIL1 TEXT
#   texts WINDOW-NAME      -> "text NAME|TEXT|STATES" for each text inside the window, then "end"
#   extents NAME OFFSET    -> "extents X Y WIDTH HEIGHT" of the character at OFFSET, screen coordinates
import sys

import pyatspi
from gi.repository import GLib

application = sys.argv[1]


def say(line):
    sys.stdout.write(line.replace("\n", "\\n") + "\n")
    sys.stdout.flush()


def ours(accessible):
    try:
        return accessible.getApplication().name == application
    except Exception:
        return False


def on_event(event):
    if not ours(event.source):
        return
    text = event.any_data if isinstance(event.any_data, str) else ""
    say(f"event {event.type} {event.source.getRoleName()}|{event.source.name}|{event.detail1}|{text[:200]}")


def walk(node, depth=0):
    yield node
    if depth < 14:
        for child in node:
            if child is not None:
                yield from walk(child, depth + 1)


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == application:
            return candidate
    return None


def find(name, role=None):
    root = app()
    if root is None:
        return None
    for node in walk(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def answer(line):
    words = line.split(" ", 1)
    if words[0] == "texts":
        window = find(words[1].strip())
        if window is not None:
            for node in walk(window):
                if node.getRoleName() in ("text", "entry"):
                    states = node.getState()
                    marks = ",".join(name for name, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                                              ("editable", pyatspi.STATE_EDITABLE))
                                     if states.contains(state))
                    text = node.queryText()
                    say(f"text {node.name}|{text.getText(0, -1)}|{marks}")
        say("end")
    elif words[0] == "extents":
        name, offset = words[1].rsplit(" ", 1)
        node = find(name)
        if node is None:
            say("extents none")
            return
        e = node.queryText().getCharacterExtents(int(offset), pyatspi.DESKTOP_COORDS)
        say(f"extents {e[0]} {e[1]} {e[2]} {e[3]}")


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        answer(line.strip())
    except Exception as error:  # an answer is owed in any case
        say(f"error {error}")
    return True


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:text-changed")
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
say("ready")
pyatspi.Registry.start()
