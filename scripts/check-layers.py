#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include graph of the program's sources: every include points down the layers
(no unit includes one above it or beside it unless cmake/layers.txt allows it), and no chain
of includes between files comes back to where it started. The build runs it as a step that
every program depends on, so a wrong include fails the build. Prints the units' graph as
Graphviz dot with --dot; prints nothing on success with --quiet. Exits 1 on a loop, an upward
include or a malformed layers file."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ROOT / "cmake" / "layers.txt"


def read_layers():
    """The units in their order and what each may use besides itself, from cmake/layers.txt."""
    units, allowed = [], {}
    for number, line in enumerate(LAYERS.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        head, sep, uses = line.partition(":")
        fields = head.split()
        if not sep or len(fields) != 2:
            sys.exit(f"check-layers: {LAYERS.name}:{number}: expected '<folder> <target>: <units>'")
        unit = fields[0]
        for used in uses.split():
            if used not in allowed:
                sys.exit(f"check-layers: {LAYERS.name}:{number}: {unit} uses {used}, which is not a unit above it")
        units.append(unit)
        allowed[unit] = set(uses.split())
    return units, allowed


UNITS, ALLOWED = read_layers()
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
    if not problems and "--quiet" not in sys.argv:
        print(f"check-layers: {len(graph)} files, {len(unit_edges)} links between units, no loop, none upward",
              file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
