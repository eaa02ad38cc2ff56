#!/usr/bin/env python3
"""Fails when an include runs back up the folder order.

The order has one home, the "Folder order" table of README.md: each row names a folder
and what it builds on, lowest first. An entry with a slash is a whole folder of its own
("core/", "core/device"); one without is a subfolder of the row's folder, which builds
on the entries before it in its row. A file includes from its own
folder and from what its folder builds on, nothing else. The tests and benchmarks
mirror the trees and are not held to it.

Usage: check-includes.py [repository top]  (default: the folder above this script)
"""
import pathlib
import re
import sys

HEADING = "### Folder order"
ROW = re.compile(r"^\|\s*`([a-z]+)/`\s*\|(.*)\|\s*$")
ENTRY = re.compile(r"`([a-z_/]+)`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def read_order(readme):
    """{"core": ["core/", ...]} rows of the table under HEADING, entries as written."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index(HEADING)
    except ValueError:
        sys.exit(f"{readme}: no '{HEADING}' section")
    rows = {}
    for line in lines[start + 1:]:
        if line.startswith("#"):
            break
        match = ROW.match(line)
        if match:
            rows[match.group(1)] = ENTRY.findall(match.group(2))
    if not rows:
        sys.exit(f"{readme}: the '{HEADING}' section holds no table of folders")
    return rows


def folder_of(tree, rest):
    """The subfolder of `tree` that a path below it lies in; "" for a file at its top."""
    parts = rest.split("/")
    return parts[0] if len(parts) > 1 else ""


def allowed(rows, tree, sub):
    """What a file of tree/sub may include: (whole folders, subfolders of its tree)."""
    entries = rows[tree]
    if not any("/" not in e for e in entries):
        # A folder without an order inside it builds on its own files as a whole.
        return [e.rstrip("/") for e in entries] + [tree], None
    if sub not in entries:
        return None, None
    below = entries[: entries.index(sub) + 1]
    return [e.rstrip("/") for e in below if "/" in e], [e for e in below if "/" not in e]


def check(top):
    rows = read_order(top / "README.md")
    faults = []
    for tree in rows:
        for path in sorted((top / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            rest = path.relative_to(top / tree).as_posix()
            sub = folder_of(tree, rest)
            wholes, subs = allowed(rows, tree, sub)
            name = f"{tree}/{rest}"
            if wholes is None:
                faults.append(f"{name}: {tree}/{sub} has no place in the folder order")
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) not in rows:
                    continue
                included = f"{match.group(1)}/{match.group(2)}"
                if any(included.startswith(whole + "/") for whole in wholes):
                    continue
                if match.group(1) == tree and subs is not None:
                    if folder_of(tree, match.group(2)) in subs:
                        continue
                faults.append(f"{name}:{number}: includes {included}, which {tree}/{sub} does not build on")
    return faults


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = check(top)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) run back up the folder order of README.md", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
