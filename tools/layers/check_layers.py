#!/usr/bin/env python3
"""Checks that the folders of src/ include one another in one direction only.

The layers, lowest first:  base <- infrastructure <- domain <- presentation, cli <- app.
A file may include headers of its own layer and of the layers below it, never above; the two
front ends (presentation and cli) do not include each other. Between the folders of src/ (for
example domain/merge and domain/settings) there is no include cycle. The Qt-free layers (base,
infrastructure, domain, cli) include no Qt header. A folder's "internal" subfolder holds headers
for that folder alone: only files of the folder (and of its internal subfolder) include them,
and for the cycle check they count as the folder's own.

Usage: check_layers.py [SRC_DIR]   (default: src/ beside tools/). Exit status 1 on a finding.
"""

import pathlib
import re
import sys

RANK = {"base": 0, "infrastructure": 1, "domain": 2, "presentation": 3, "cli": 3, "app": 4}
QT_FREE = {"base", "infrastructure", "domain", "cli"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/)")
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(relative: pathlib.PurePosixPath) -> str:
    """The folder a file belongs to; a file of an internal subfolder belongs to its parent."""
    parent = relative.parent
    return str(parent.parent if parent.name == "internal" else parent)


def find_cycle(graph):
    """One cycle of `graph` (folder -> set of folders) as a list, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main() -> int:
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src"
    problems = []
    graph = {}
    files = sorted(p for p in src.rglob("*") if p.suffix in SOURCES)
    for path in files:
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        layer = relative.parts[0]
        if layer not in RANK:
            problems.append(f"{relative}: lies outside the layers {sorted(RANK)}")
            continue
        text = path.read_text(encoding="utf-8")
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if layer in QT_FREE and QT_HEADER.match(target):
                    problems.append(f"{relative}: includes the Qt header <{target}> in the Qt-free layer {layer}")
                continue
            if target.endswith(".moc"):
                continue
            target_path = pathlib.PurePosixPath(target)
            target_layer = target_path.parts[0]
            if target_layer not in RANK or not (src / target).is_file():
                problems.append(f'{relative}: includes "{target}", which is not a path from the src/ root')
                continue
            if RANK[target_layer] > RANK[layer] or (
                RANK[target_layer] == RANK[layer] and target_layer != layer
            ):
                problems.append(f'{relative}: layer {layer} includes "{target}" of the layer {target_layer}')
            source_folder, target_folder = folder_of(relative), folder_of(target_path)
            if "internal" in target_path.parent.parts and source_folder != target_folder:
                problems.append(f'{relative}: includes "{target}", internal to {target_folder}')
            if source_folder != target_folder:
                graph.setdefault(source_folder, set()).add(target_folder)
    cycle = find_cycle(graph)
    if cycle:
        problems.append("include cycle between folders: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"layers: {len(files)} files, {len(graph)} folders with includes, no finding")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
