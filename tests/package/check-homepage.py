#!/usr/bin/env python3
"""The package's Homepage is the address the window opens: both come from one
CMake variable, and this checks that they still do in a configured build tree.

    check-homepage.py BUILD_DIR

Reads the Homepage from the tree's CPackConfig.cmake and the window unit's
address from the definition it is compiled with (compile_commands.json).
"""
import json
import os
import re
import shlex
import sys


def fail(message):
    sys.exit(f"check-homepage: FAIL: {message}")


def main():
    build = sys.argv[1]
    with open(os.path.join(build, "CPackConfig.cmake"), encoding="utf-8") as f:
        m = re.search(r'^set\(CPACK_DEBIAN_PACKAGE_HOMEPAGE "([^"]*)"\)$', f.read(), re.MULTILINE)
    homepage = m.group(1) if m else ""
    if not re.fullmatch(r"https?://\S+", homepage):
        fail(f"the package's Homepage is {homepage!r}, no web address")
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = [c for c in json.load(f) if c["file"].replace("\\", "/").endswith("src/app/Unit1.cpp")]
    if not commands:
        fail("compile_commands.json has no command for src/app/Unit1.cpp")
    for command in commands:
        words = command.get("arguments") or shlex.split(command["command"])
        sites = [w.split("=", 1)[1] for w in words if w.startswith("-DQUORRAVEL_SITE_ADDRESS=")]
        if sites != [f'"{homepage}"']:
            fail(f"src/app/Unit1.cpp is compiled with the site {sites}, the package's Homepage is {homepage!r}")
    print(f"check-homepage: the package's Homepage and the window's site are both {homepage}")


if __name__ == "__main__":
    main()
