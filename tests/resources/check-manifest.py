#!/usr/bin/env python3
"""Checks quorravel.manifest: well-formed XML, one dependency on common
controls 6.0.0.0 for any architecture and language, the execution level
asInvoker without UI access, and per-monitor dpi awareness."""
import sys
import xml.etree.ElementTree as ET

V1 = "{urn:schemas-microsoft-com:asm.v1}"
V3 = "{urn:schemas-microsoft-com:asm.v3}"

root = ET.parse(sys.argv[1]).getroot()  # raises on malformed XML
problems = []

def expect(what, got, want):
    if got != want:
        problems.append(f"{what}: {got!r}, want {want!r}")

expect("root", root.tag, V1 + "assembly")
expect("manifestVersion", root.get("manifestVersion"), "1.0")

identities = root.findall(f"{V1}dependency/{V1}dependentAssembly/{V1}assemblyIdentity")
expect("dependencies", len(identities), 1)
if identities:
    expect("common controls", dict(identities[0].attrib), {
        "type": "win32",
        "name": "Microsoft.Windows.Common-Controls",
        "version": "6.0.0.0",
        "processorArchitecture": "*",
        "publicKeyToken": "6595b64144ccf1df",
        "language": "*",
    })

levels = root.findall(f"{V3}trustInfo/{V3}security/{V3}requestedPrivileges/{V3}requestedExecutionLevel")
expect("execution levels", len(levels), 1)
if levels:
    expect("execution level", dict(levels[0].attrib), {"level": "asInvoker", "uiAccess": "false"})

WS05 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS16 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
settings = f"{V3}application/{V3}windowsSettings/"
aware = root.findall(settings + WS05 + "dpiAware")
awareness = root.findall(settings + WS16 + "dpiAwareness")
expect("dpiAware", [e.text for e in aware], ["true/pm"])
expect("dpiAwareness", [e.text for e in awareness], ["PerMonitorV2, PerMonitor"])

for p in problems:
    print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
