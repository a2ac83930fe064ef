#!/usr/bin/env python3
"""Fails when the manual page leaves out an option, a --conflicts value or an exit status that
`quorvel-merge --help` names.

    check_manpage.py QUORVEL_MERGE MANPAGE
"""

import re
import subprocess
import sys


def plain(troff):
    """The words of a troff page without its escapes: `\\-` is a dash, fonts are dropped."""
    text = re.sub(r"\\f[BIRP]", "", troff)
    return text.replace("\\-", "-").replace("\\e", "\\")


def section(text, name):
    match = re.search(rf"^\.SH {name}\n(.*?)(?=^\.SH |\Z)", text, re.M | re.S)
    return match.group(1) if match else ""


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    help_text = subprocess.run([sys.argv[1], "--help"], check=True, capture_output=True,
                               text=True).stdout
    with open(sys.argv[2], encoding="utf-8") as f:
        page = plain(f.read())

    options = section(page, "OPTIONS")
    statuses = section(page, "EXIT STATUS")
    missing = []
    help_options = help_text.split("Options:", 1)[1]
    for option in sorted(set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", help_options))):
        if not re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", options):
            missing.append(f"option {option}")
    conflicts = re.search(r"--conflicts HOW\s+[^:]*:\s*(.*)", help_text)
    if not conflicts:
        missing.append("the --conflicts line of the help text")
    else:
        for value in re.findall(r"[a-z][a-z-]*", re.sub(r"\(.*?\)|\bor\b", "", conflicts.group(1))):
            if not re.search(rf"^\.B {re.escape(value)}$", options, re.M):
                missing.append(f"--conflicts value {value}")
    exit_line = re.search(r"Exit status:(.*)", help_text)
    for status in re.findall(r"\b(\d+)\b", exit_line.group(1) if exit_line else ""):
        if not re.search(rf"^\.B {status}$", statuses, re.M):
            missing.append(f"exit status {status}")
    if not options or not statuses or not exit_line:
        missing.append("the OPTIONS or EXIT STATUS section, or the help's exit statuses")

    for what in missing:
        print(f"{sys.argv[2]} does not describe {what}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
