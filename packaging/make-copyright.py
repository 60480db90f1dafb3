#!/usr/bin/env python3
"""Writes the package's copyright file in Debian's machine-readable format
from the license files of the source tree:

    make-copyright.py SOURCE_DIR OUTPUT

- our code: LICENSE (MIT), whose "Copyright" line names the holders;
- the character tables in data/, generated from Unihan 15.0: the Unicode
  license, found as a license file whose text is Unicode's (LICENSE-Unicode*,
  LICENSES/*, data/LICENSE*...), named by the version of that text.

Both texts are copied in full, since neither is among Debian's common
licenses.
"""
import glob
import os
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Until the tree carries its license files.
MIT_FALLBACK = """Copyright (c) 2013-2026 Quorravel developers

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
UNICODE_FALLBACK = """UNICODE LICENSE V3: Copyright 1991-2022 Unicode, Inc.
The full text: https://www.unicode.org/license.txt
"""
SITE = "http://hanzi.example"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def is_unicode(text):
    return "Unicode, Inc." in text or "UNICODE LICENSE" in text.upper()


def unicode_license_name(text):
    upper = text.upper()
    if "UNICODE LICENSE V3" in upper:
        return "Unicode-3.0"
    if "DATA FILES AND SOFTWARE" in upper:
        return "Unicode-DFS-2016"
    return "Unicode"


def find_license_files(root):
    candidates = []
    for pattern in ("LICENSE*", "LICENCE*", "COPYING*", "LICENSES/*", "data/LICENSE*", "data/COPYING*"):
        candidates += sorted(glob.glob(os.path.join(root, pattern)))
    mit = unicode = None
    for path in candidates:
        if not os.path.isfile(path):
            continue
        text = read(path)
        if is_unicode(text):
            unicode = unicode or path
        elif "Permission is hereby granted, free of charge" in text:
            mit = mit or path
    return mit, unicode


def as_paragraph_body(text):
    """License text as a field's continuation lines: blank lines become ' .'."""
    lines = text.strip("\n").splitlines()
    return "\n".join(" " + line.rstrip() if line.strip() else " ." for line in lines)


def copyright_holders(mit_text):
    """The holders from lines like 'Copyright (c) 2013-2026 Someone'."""
    holders = []
    for line in mit_text.splitlines():
        m = re.match(r"\s*Copyright\s*(?:\(c\)|©)?\s*(.+)", line, re.IGNORECASE)
        if m and re.search(r"\d{4}", m.group(1)):
            holders.append(m.group(1).strip())
    return holders


def main():
    root, output = sys.argv[1:3]
    mit_path, unicode_path = find_license_files(root)
    for name, path in (("LICENSE (MIT)", mit_path), ("the Unicode license", unicode_path)):
        if not path:
            print(f"make-copyright: warning: no license file for {name} in the source tree; "
                  "the copyright file names the license only", file=sys.stderr)
    mit_text = read(mit_path) if mit_path else MIT_FALLBACK
    unicode_text = read(unicode_path) if unicode_path else UNICODE_FALLBACK
    holders = copyright_holders(mit_text)
    if not holders:
        sys.exit(f"make-copyright: {os.path.relpath(mit_path, root)} has no 'Copyright <year> <holder>' line")
    unicode_name = unicode_license_name(unicode_text)
    unicode_holders = copyright_holders(unicode_text) or ["1991-2022 Unicode, Inc."]

    def field(name, values):
        return f"{name}: " + "\n ".join(values)

    paragraphs = [
        f"Format: {FORMAT}\nUpstream-Name: Quorravel\nSource: {SITE}",
        f"Files: *\n{field('Copyright', holders)}\nLicense: MIT",
        "Files: data/*\n"
        + field("Copyright", unicode_holders + holders) + "\n"
        + f"License: {unicode_name} and MIT\n"
        "Comment: The character tables are generated from the Unicode Han Database\n"
        " (Unihan) 15.0 and built into /usr/bin/quorravel and /usr/bin/quorravel-lookup;\n"
        " the curated rows and the generator are the project's own (MIT).",
        f"License: MIT\n{as_paragraph_body(mit_text)}",
        f"License: {unicode_name}\n{as_paragraph_body(unicode_text)}",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n\n".join(paragraphs) + "\n")


if __name__ == "__main__":
    main()
