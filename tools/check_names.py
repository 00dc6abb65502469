#!/usr/bin/env python3
"""Fails when src/ holds identifiers named by another toolkit's habits.

Usage: check_names.py [source root]   (default: src next to this folder)

Window, control and handler names must say what they do: no control_event
handlers, no "fm"/"frm" window names, no numbered controls, no "Module1".
String and character literals are skipped: captions, messages and settings
keys keep their texts.
"""
import pathlib
import re
import sys

PATTERNS = [
    r"\w+_(Click|DblClick|Timer|Load|Unload|QueryUnload|Resize|Activate|Deactivate|KeyDown"
    r"|ItemClick|ColumnClick|ButtonClick|Change)\b",
    r"\b\w*[a-z](fm|frm)\b",
    r"\bfrm[A-Z]\w*",
    r"\b(Timer|Picture|StatusBar|DTPicker|Label|List|Line)\d+\b",
    r"\b[Mm]odule1\b",
]
FORBIDDEN = re.compile("|".join(f"(?:{p})" for p in PATTERNS))
LITERAL = re.compile(r'R"(?P<d>[^(\s]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                     re.S)


def strip_literals(text):
    """Blanks literals but keeps line breaks, so line numbers stay right."""
    return LITERAL.sub(lambda m: "\n" * m.group(0).count("\n") + '""', text)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "src")
    found = 0
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        code = strip_literals(path.read_text(encoding="utf-8", errors="replace"))
        for number, line in enumerate(code.splitlines(), 1):
            for match in FORBIDDEN.finditer(line):
                print(f"{path}:{number}: {match.group(0)}")
                found += 1
    if found:
        print(f"{found} identifier(s) named by toolkit habit, not by what they do", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
