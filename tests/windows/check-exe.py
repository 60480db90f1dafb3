#!/usr/bin/env python3
"""Checks a cross-built .exe as a file: it imports only DLLs that ship with
Windows (objdump -p), and its resources hold the manifest with the wanted
settings and the version block 1.0.0.0 with the names Task Manager and a
file's properties show.

    check-exe.py OBJDUMP PROGRAM.exe [MANIFEST-SETTING...]

A MANIFEST-SETTING is ELEMENT=TEXT, e.g. activeCodePage=UTF-8, or
requestedExecutionLevel@level=asInvoker for an attribute.
"""

import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

# DLLs every Windows 10 and 11 has; the compiler's runtime DLLs
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) are not among them.
SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
    "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "uxtheme.dll",
    "dwmapi.dll", "imm32.dll", "msimg32.dll", "version.dll", "ws2_32.dll", "bcrypt.dll", "ntdll.dll",
}


def imported_dlls(objdump, exe):
    listing = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    return re.findall(r"^\s*DLL Name: (\S+)", listing, re.M)


def resource_section(exe):
    data = open(exe, "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit(f"{exe}: not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    table = pe + 24 + optional_size
    for i in range(sections):
        name, _, _, raw_size, raw_offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if name.rstrip(b"\0") == b".rsrc":
            return data[raw_offset:raw_offset + raw_size]
    return b""


def manifest_problems(rsrc, settings):
    m = re.search(rb"<\?xml.*?</assembly>", rsrc, re.S)
    if not m:
        return ["no manifest in the resources"]
    root = ET.fromstring(m.group(0))
    problems = []
    for setting in settings:
        what, want = setting.split("=", 1)
        element, _, attribute = what.partition("@")
        found = [e.get(attribute) if attribute else (e.text or "").strip()
                 for e in root.iter() if e.tag.rsplit("}", 1)[-1] == element]
        if want not in found:
            problems.append(f"manifest: {what} is {found or 'missing'}, wanted {want}")
    return problems


def version_problems(rsrc):
    at = rsrc.find("VS_VERSION_INFO".encode("utf-16-le"))
    fixed = rsrc.find(struct.pack("<I", 0xFEEF04BD), max(at, 0))
    if at < 0 or fixed < 0:
        return ["no version block in the resources"]
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", rsrc, fixed + 8)
    want = (0x00010000, 0, 0x00010000, 0)
    if (file_ms, file_ls, product_ms, product_ls) != want:
        return ["version block: file or product version is not 1.0.0.0"]
    problems = []
    for name in ("FileDescription", "ProductName", "CompanyName"):
        # A String entry: wLength, wValueLength (in characters, with the
        # final NUL), wType, then its key.
        key = rsrc.find((name + "\0").encode("utf-16-le"), fixed)
        if key < 0 or struct.unpack_from("<H", rsrc, key - 4)[0] < 2:
            problems.append(f"version block: no {name}")
    return problems


def main():
    objdump, exe, *settings = sys.argv[1:]
    problems = []
    dlls = imported_dlls(objdump, exe)
    if not dlls:
        problems.append("objdump lists no imported DLL at all")
    problems += [f"imports {dll}, which Windows does not ship" for dll in dlls if dll.lower() not in SYSTEM_DLLS]
    rsrc = resource_section(exe)
    problems += manifest_problems(rsrc, settings) + version_problems(rsrc)
    for problem in problems:
        print(f"FAIL: {exe}: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"{exe}: imports {', '.join(dlls)}; manifest and version block as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
