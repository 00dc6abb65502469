#!/usr/bin/env python3
"""Fails when a source file includes from a folder its layer may not use.

Usage: check_layers.py [source root]   (default: src next to this folder)

The windows that the main window opens (dialogs, scripts, update, search)
declare the interface they need in their own folder and never include the
shell; the engine never includes the calendar; the heart (common, engine,
calendar) uses no Qt.
"""
import pathlib
import re
import sys

# (folders whose files are checked, pattern of forbidden include targets, reason)
RULES = [
    (("dialogs", "scripts", "update", "search"), re.compile(r"^shell/"),
     "includes the shell: declare the needed interface in its own folder"),
    (("engine",), re.compile(r"^calendar/"),
     "includes the calendar: move what both need below both"),
    (("common", "engine", "calendar"), re.compile(r"^Q|^Qt|^q[a-z]+\.h$"),
     "uses Qt in the heart"),
]
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^">]+)[">]', re.M)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "src")
    found = 0
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(root).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for folders, forbidden, reason in RULES:
            if folder not in folders:
                continue
            for match in INCLUDE.finditer(text):
                if forbidden.search(match.group(1)):
                    line = text.count("\n", 0, match.start()) + 1
                    print(f"{path}:{line}: {match.group(1)} ({folder} {reason})")
                    found += 1
    if found:
        print(f"{found} include(s) across a layer boundary", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
