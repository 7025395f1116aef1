#!/usr/bin/env python3
"""Checks the layer rule of docs/architecture.md from the #include lines of every tracked
source outside tests/ and bench/; prints each include that breaks it and fails."""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Floors from the bottom up: a folder includes its own files and those of lower floors.
FLOORS = [
    ["platform/base"],
    ["platform/system"],
    ["platform/graphics"],
    ["platform/toolkit"],
    ["platform/packs", "clipboard", "controls"],
    ["windows"],
    ["app"],
]
# The backends stand on the system interface; only the start-up file picks one.
BACKENDS = {"platform/system/x11", "platform/system/simulated"}
BACKEND_CHOOSERS = {("app/main.cpp", "platform/system/x11")}
# Where the operating system is called: the backends, the system services and the toolkit's
# file functions.
POSIX_PLACES = {"platform/system", "platform/system/x11", "platform/system/simulated"}
POSIX_FILES = {"platform/toolkit/file_system.cpp", "platform/toolkit/string_files.cpp"}
POSIX_HEADER = re.compile(
    r"(unistd|fcntl|pwd|grp|poll|dirent|signal|spawn|dlfcn|termios|syslog|sys/.*)\.h$"
)
# Only the real desktop's backend talks to X11 or to Qt's platform layer.
X11_PLACE = "platform/system/x11"
X11_HEADER = re.compile(r"^(X11/|xcb/|qpa/|QtGui/qpa/|.*/private/|.*_p\.h$|QX11Info)")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

FLOOR_OF = {folder: n for n, floor in enumerate(FLOORS) for folder in floor}
for backend in BACKENDS:
    FLOOR_OF[backend] = FLOOR_OF["platform/system"] + 0.5


def folder_of(path):
    return str(pathlib.PurePosixPath(path).parent)


def resolve(source, name):
    """The tracked file that a quoted include names: beside the source first, then the root."""
    for base in (ROOT / folder_of(source), ROOT):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate.relative_to(ROOT).as_posix()
    return None


def quoted_problem(source, folder, target):
    if target is None:
        return "names no file of the project"
    to = folder_of(target)
    if to == folder:
        return None
    if to not in FLOOR_OF:
        return f"reaches {to}/, which has no place in the layers"
    if to in BACKENDS:
        if (source, to) in BACKEND_CHOOSERS:
            return None
        return f"reaches the backend {to}/, which only the start-up file picks"
    if FLOOR_OF[to] >= FLOOR_OF[folder]:
        return f"reaches {to}/, which is not below {folder}/"
    return None


def system_problem(source, folder, name):
    if X11_HEADER.match(name) and folder != X11_PLACE:
        return f"talks to X11 or Qt's platform layer outside {X11_PLACE}/"
    if POSIX_HEADER.match(name) and folder not in POSIX_PLACES and source not in POSIX_FILES:
        return "calls the operating system outside the places that do"
    return None


def main():
    sources = subprocess.run(
        ["git", "-C", str(ROOT), "ls-files", "*.cpp", "*.h"],
        check=True, capture_output=True, text=True,
    ).stdout.split()
    failures = []
    for source in sources:
        if source.startswith(("tests/", "bench/")):
            continue
        folder = folder_of(source)
        if folder not in FLOOR_OF:
            failures.append(f"{source}: {folder}/ has no place in the layers")
            continue
        lines = (ROOT / source).read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, name = match.groups()
            if kind == '"':
                problem = quoted_problem(source, folder, resolve(source, name))
            else:
                problem = system_problem(source, folder, name)
            if problem:
                shown = f'"{name}"' if kind == '"' else f"<{name}>"
                failures.append(f"{source}:{number}: #include {shown}: {problem}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} include(s) break the layers (docs/architecture.md)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
