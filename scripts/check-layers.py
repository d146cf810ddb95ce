#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include graph of the program's sources: every include points down the layers
(no unit includes one above it or beside it unless allowed below), and no chain of includes
between files comes back to where it started. Prints the units' graph as Graphviz dot with
--dot. Exits 1 on a loop or an upward include."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
UNITS = ["arith", "resources", "platform", "net", "planfile", "report", "ui/kit", "ui/subnetlist",
         "ui/converters", "ui/about", "ui/planner", "ui/mainwindow", "startup"]
# What each unit may include besides itself.
ALLOWED = {
    "arith": set(),
    "resources": set(),
    "platform": set(),
    "net": {"arith", "resources", "platform"},
    "planfile": {"arith"},
    "report": {"arith", "resources", "platform", "planfile"},
    "ui/kit": {"resources", "platform"},
    "ui/subnetlist": {"ui/kit", "arith", "resources"},
    "ui/converters": {"ui/kit", "arith", "resources"},
    "ui/about": {"ui/kit", "net", "resources"},
    "ui/planner": {"ui/kit", "arith", "planfile", "report", "resources"},
    "ui/mainwindow": {"ui/subnetlist", "ui/converters", "ui/about", "ui/planner", "ui/kit", "arith", "report",
                      "resources"},
    "startup": {"ui/mainwindow", "ui/subnetlist", "ui/about", "ui/planner", "ui/kit", "arith", "planfile", "report",
                "platform", "resources", "net"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_of(path):
    for unit in sorted(UNITS, key=len, reverse=True):
        if path == unit or path.startswith(unit + "/"):
            return unit
    return None


def sources():
    for unit in UNITS:
        for file in sorted((ROOT / unit).rglob("*")):
            if file.suffix in (".h", ".cpp", ".in") and file.is_file():
                rel = file.relative_to(ROOT).as_posix()
                if unit_of(rel) == unit:
                    yield rel


def main():
    graph = {}
    problems = []
    unit_edges = set()
    for rel in sources():
        text = (ROOT / rel).read_text(encoding="utf-8")
        targets = []
        for name in INCLUDE.findall(text):
            if name.endswith(".moc") or name.startswith("ui_") or name.endswith(".inc"):
                continue
            if name.endswith(".h") and (ROOT / (name + ".in")).exists():
                name += ".in"  # generated from a template of ours
            target_unit = unit_of(name)
            if target_unit is None:
                continue
            targets.append(name)
            source_unit = unit_of(rel)
            if target_unit != source_unit:
                unit_edges.add((source_unit, target_unit))
                if target_unit not in ALLOWED[source_unit]:
                    problems.append(f"{rel} includes {name}: {source_unit} may not use {target_unit}")
        graph[rel] = targets

    # Loops between files: a depth-first search that meets a file still on its path.
    state = {}
    def visit(node, path):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                loop = path[path.index(nxt):] + [nxt]
                problems.append("include loop: " + " -> ".join(loop))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"
    for node in graph:
        if node not in state:
            visit(node, [node])

    if "--dot" in sys.argv:
        print("digraph layers {\n  rankdir=BT;")
        for a, b in sorted(unit_edges):
            print(f'  "{a}" -> "{b}";')
        print("}")
    for problem in problems:
        print("check-layers: " + problem, file=sys.stderr)
    if not problems:
        print(f"check-layers: {len(graph)} files, {len(unit_edges)} links between units, no loop, none upward",
              file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
