#!/usr/bin/env python3
"""Fails when a translation under translations/ is not what lupdate makes from the sources
or leaves a message untranslated.

It runs the build's update_translations target (lupdate over the Qt layer's sources),
reads what lupdate wrote and puts every .ts file back as it was, so the working tree is
left as found. It fails, naming each message, when lupdate added, dropped or rewrote a
message (the committed file is behind the sources), or when any message is unfinished,
obsolete or vanished (a text the studio shows untranslated, or one no source holds).

Usage: check-translations.py BUILD_DIR  (a configured build of the Qt layer)
"""
import os
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

TOP = pathlib.Path(__file__).resolve().parent.parent
UNTRANSLATED = ("unfinished", "obsolete", "vanished")


def messages(text):
    """Every message of a .ts file's text: (context, source, comment) -> (translation, type)."""
    found = {}
    for context in ET.fromstring(text).iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = ("".join(translation.itertext()) if translation is not None else "",
                          translation.get("type", "") if translation is not None else "")
    return found


def named(key):
    context, source, comment = key
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def run_lupdate(build, files):
    """Each file as it was and as update_translations writes it; each is put back after."""
    kept = {path: (path.read_bytes(), path.stat()) for path in files}
    try:
        result = subprocess.run(["cmake", "--build", str(build), "--target", "update_translations"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        if result.returncode != 0:
            sys.exit(f"update_translations failed:\n{result.stdout}")
        return {path: (kept[path][0], path.read_bytes()) for path in files}
    finally:
        for path, (data, stat) in kept.items():
            path.write_bytes(data)
            # Its time too, so the build does not take the file for an edited one.
            os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))


def problems(path, committed, made):
    found = []
    before, after = messages(committed), messages(made)
    for key in sorted(after.keys() - before.keys()):
        found.append(f"lupdate adds {named(key)}")
    for key in sorted(before.keys() - after.keys()):
        found.append(f"lupdate drops {named(key)}")
    for key in sorted(before.keys() & after.keys()):
        if before[key] != after[key]:
            found.append(f"lupdate rewrites {named(key)}")
    if committed != made and not found:
        found.append("lupdate writes the file otherwise (layout or order of the messages): "
                     "run update_translations and commit what it writes")
    for key, (_, kind) in sorted(after.items()):
        if kind in UNTRANSLATED:
            found.append(f"{kind}: {named(key)}")
    return [f"{path.relative_to(TOP)}: {problem}" for problem in found]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files = sorted((TOP / "translations").glob("*.ts"))
    if not files:
        sys.exit("no .ts file under translations/")
    found = []
    for path, (committed, made) in run_lupdate(pathlib.Path(sys.argv[1]), files).items():
        found += problems(path, committed, made)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} translation problem(s): see the README, \"Adding a language\"")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
