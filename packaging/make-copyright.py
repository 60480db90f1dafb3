#!/usr/bin/env python3
"""Writes the package's copyright file in Debian's machine-readable format
from the license files of the source tree:

    make-copyright.py SOURCE_DIR OUTPUT

- LICENSE: the MIT license of our code; its "Copyright" line names the holders.
- LICENSE-UNICODE: the Unicode license of the files derived from the Unicode
  Character Database and Unihan (the character tables in data/ and the core's
  property table), which both programs carry built in.

Both texts are copied in full, since neither is among Debian's common
licenses. Until the tree has these files, the MIT text and a pointer to the
Unicode license stand in, with a warning.
"""
import glob
import os
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
SITE = "http://hanzi.example"
# The files the Unicode license covers that go into the programs.
UNICODE_DERIVED = ("data/chartable*.txt", "src/core/InvisibleRanges.inc")

MIT_FALLBACK = """Copyright (c) 2026 The Quorravel authors

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
"""
UNICODE_FALLBACK = """UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE
Copyright © 1991-2022 Unicode, Inc.
The full text: https://www.unicode.org/license.txt
"""


def read_or(root, name, fallback):
    path = os.path.join(root, name)
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            return f.read()
    print(f"make-copyright: warning: the tree has no {name}; a stand-in text is used", file=sys.stderr)
    return fallback


def unicode_license_name(text):
    upper = text.upper()
    if "UNICODE LICENSE V3" in upper:
        return "Unicode-3.0"
    if "UNICODE, INC. LICENSE AGREEMENT - DATA FILES AND SOFTWARE" in upper:
        return "Unicode-DFS-2016"
    sys.exit("make-copyright: LICENSE-UNICODE holds neither Unicode License v3 nor the "
             "Data Files and Software agreement")


def copyright_holders(text):
    """The holders from lines like 'Copyright (c) 2013-2026 Someone'."""
    holders = []
    for line in text.splitlines():
        m = re.match(r"\s*Copyright\s+(?:\(c\)\s*|©\s*)?(\d{4}.*)", line, re.IGNORECASE)
        if m:
            holders.append(re.sub(r"\s*All rights reserved\.?$", "", m.group(1).strip()))
    return holders


def as_field_body(text):
    """A text as a field's continuation lines: blank lines become ' .'."""
    lines = text.strip("\n").splitlines()
    return "\n".join(" " + line.rstrip() if line.strip() else " ." for line in lines)


def main():
    root, output = sys.argv[1:3]
    mit = read_or(root, "LICENSE", MIT_FALLBACK)
    uni = read_or(root, "LICENSE-UNICODE", UNICODE_FALLBACK)
    ours, theirs = copyright_holders(mit), copyright_holders(uni)
    if not ours or not theirs:
        sys.exit("make-copyright: a license file has no 'Copyright <year> <holder>' line")
    uni_name = unicode_license_name(uni)
    derived = sorted(os.path.relpath(p, root) for pattern in UNICODE_DERIVED
                     for p in glob.glob(os.path.join(root, pattern)))
    if not derived:
        sys.exit("make-copyright: none of the files derived from Unicode data is in the tree")

    def field(name, values):
        return f"{name}: " + "\n ".join(values)

    paragraphs = [
        f"Format: {FORMAT}\nUpstream-Name: Quorravel\nSource: {SITE}",
        f"Files: *\n{field('Copyright', ours)}\nLicense: MIT",
        f"{field('Files', derived)}\n{field('Copyright', theirs + ours)}\nLicense: {uni_name}\n"
        "Comment: Generated from the Unicode Character Database and the Unicode Han\n"
        " Database (Unihan) 15.0 by the generators in tools/, and built into\n"
        " /usr/bin/quorravel and /usr/bin/quorravel-lookup.",
        f"License: MIT\n{as_field_body(mit)}",
        f"License: {uni_name}\n{as_field_body(uni)}",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n\n".join(paragraphs) + "\n")


if __name__ == "__main__":
    main()
