#!/usr/bin/env python3
"""Installs the build into a scratch prefix and checks what desktops and
software centres read there: the desktop entry, the metainfo and the hicolor
icons all under one id, the entry's program installed, each PNG at the size of
its folder, the Chinese guide; then lets appstreamcli validate the whole tree.

    check-install-tree.py CMAKE BUILD_DIR PREFIX APP_ID
"""
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

cmake, build, prefix, app_id = sys.argv[1:5]
SIZES = (16, 24, 32, 48, 128, 256)
problems = []

shutil.rmtree(prefix, ignore_errors=True)
env = {k: v for k, v in os.environ.items() if k != "DESTDIR"}
subprocess.run([cmake, "--install", build, "--prefix", prefix],
               check=True, env=env, stdout=subprocess.DEVNULL)
share = os.path.join(prefix, "share")

def need(path):
    if not os.path.isfile(path):
        problems.append(f"not installed: {os.path.relpath(path, prefix)}")
        return False
    return True

# Desktop entry: named after the id, showing the id's icon, starting an installed program.
desktop = os.path.join(share, "applications", app_id + ".desktop")
program = None
if need(desktop):
    entry = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    if entry.get("Icon") != app_id:
        problems.append(f"Icon={entry.get('Icon')}, want {app_id}")
    program = entry.get("Exec", "").split(" ")[0]
    if not os.access(os.path.join(prefix, "bin", program), os.X_OK):
        problems.append(f"Exec={program} is not an installed program in bin/")

# Metainfo: the same id, launching that entry, providing that program.
metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
if need(metainfo):
    root = ET.parse(metainfo).getroot()
    checks = {
        "id": (root.findtext("id"), app_id),
        "launchable": (root.findtext("launchable[@type='desktop-id']"), app_id + ".desktop"),
        "binary": (root.findtext("provides/binary"), program),
    }
    for what, (got, want) in checks.items():
        if got != want:
            problems.append(f"metainfo {what}: {got}, want {want}")

# Icons: one per size, each as large as its folder says, plus the scalable one.
for n in SIZES:
    png = os.path.join(share, "icons", "hicolor", f"{n}x{n}", "apps", app_id + ".png")
    if need(png):
        with open(png, "rb") as f:
            head = f.read(24)
        size = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
        if size != (n, n):
            problems.append(f"{os.path.relpath(png, prefix)} is {size}, want {(n, n)}")
need(os.path.join(share, "icons", "hicolor", "scalable", "apps", app_id + ".svg"))
# The Chinese guide the manual page points to.
need(os.path.join(share, "doc", "quorravel", "使用说明.txt"))

tree = subprocess.run(["appstreamcli", "validate-tree", "--no-net", prefix])
if tree.returncode != 0:
    problems.append("appstreamcli validate-tree failed")

for p in problems:
    print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
