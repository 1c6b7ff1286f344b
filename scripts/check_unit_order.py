#!/usr/bin/env python3
"""Fails when a unit of src/ includes a header of a unit after it in the build's
order (src/CMakeLists.txt): each unit sees only those before it.
    check_unit_order.py SOURCE_DIR"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1]) / "src"
listing = (src / "CMakeLists.txt").read_text()
order = re.search(r"foreach\(unit (.*?)\)", listing, re.S).group(1).split()
rank = {unit: i for i, unit in enumerate(order)}


def unit_of(path):
    """The unit a path under src/ belongs to: the longest unit name it starts with."""
    best = None
    for unit in order:
        if (path == unit or path.startswith(unit + "/")) and (best is None or len(unit) > len(best)):
            best = unit
    return best


faults = []
for file in sorted(src.rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    here = unit_of(file.relative_to(src).as_posix())
    if here is None:
        faults.append(f"{file.relative_to(src)}: in no unit of the build")
        continue
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if not match:
            continue
        there = unit_of(match.group(1))
        if there is not None and rank[there] > rank[here]:
            faults.append(f"{file.relative_to(src)}:{number}: {here} includes {match.group(1)}, of {there}, "
                          f"which comes after it")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
