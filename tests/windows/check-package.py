#!/usr/bin/env python3
"""Checks the Windows zip as the people who unpack it get it: one folder
holding exactly the two programs, the guide 使用说明.txt and the licenses; the
programs stripped (no debug sections) and importing only system DLLs is
checked elsewhere; the text files with Windows line ends only, the guide in
UTF-8 with a byte order mark, in Chinese with an English part, naming what to
start, the installer's silent commands and the console companion's
word-list example.

    check-package.py OBJDUMP BUILD-DIR
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import zipfile

LICENSES = ("LICENSE.txt", "LICENSE-UNICODE.txt", "LICENSE-CC-BY-SA.txt", "LICENSE-JIEBA.txt",
            "LICENSE-HANZI-WRITER-DATA.txt", "LICENSE-RIME.txt", "LICENSE-CJK-DECOMP.txt")
EXPECTED = {"quorravel.exe", "quorravel-lookup.exe", "使用说明.txt", *LICENSES}
TEXTS = ("使用说明.txt", *LICENSES)
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def main():
    objdump, build = sys.argv[1], sys.argv[2]
    zips = glob.glob(os.path.join(build, "quorravel-*-windows-x86_64.zip"))
    if len(zips) != 1:
        print(f"FAIL: expected one zip in {build}, found {zips} (run scripts/build-windows.sh)")
        return 1
    archive = zipfile.ZipFile(zips[0])
    names = [info.filename for info in archive.infolist() if not info.is_dir()]
    folder = os.path.basename(zips[0])[: -len(".zip")]
    check(all(name.startswith(folder + "/") for name in names), f"every entry inside the folder {folder}/")
    # Without the UTF-8 flag Explorer reads a name in the system's code page.
    unmarked = [i.filename for i in archive.infolist() if not i.filename.isascii() and not i.flag_bits & 0x800]
    check(not unmarked, f"non-ASCII names are marked as UTF-8 ({unmarked} are not)")
    files = {name.split("/", 1)[1] for name in names if "/" in name}
    check(files == EXPECTED, f"the zip holds exactly {sorted(EXPECTED)} (it holds {sorted(files)})")

    for text in TEXTS:
        if text not in files:
            continue
        data = archive.read(f"{folder}/{text}")
        bare_lf = len(re.findall(rb"(?<!\r)\n", data))
        check(bare_lf == 0 and data.endswith(b"\r\n"), f"{text} has Windows line ends only ({bare_lf} bare LF)")

    if "使用说明.txt" in files:
        data = archive.read(f"{folder}/使用说明.txt")
        check(data.startswith(b"\xef\xbb\xbf"), "使用说明.txt starts with a UTF-8 byte order mark")
        guide = data[3:].decode("utf-8")
        chinese = sum(1 for c in guide if "\u4e00" <= c <= "\u9fff")
        check(chinese > 200, f"使用说明.txt is written in Chinese ({chinese} ideographs)")
        check("English" in guide and "double-click" in guide, "使用说明.txt has an English part")
        version = folder[len("quorravel-"): -len("-windows-x86_64")]
        for needed in ("quorravel.exe", "quorravel-lookup.exe --format=csv --bom --unique --sort=strokes -f 课文.txt -o 生字表.csv",
                       *LICENSES, "关于", "查询", f"msiexec /i quorravel-{version}-x64.msi /qn",
                       f"msiexec /x quorravel-{version}-x64.msi /qn", "汉字笔画拼音查询"):
            check(needed in guide, f"使用说明.txt names {needed}")
        check("@" not in guide, "使用说明.txt has every placeholder filled in")
        check("apt-get" not in guide and "```" not in guide, "使用说明.txt has no developer commands or Markdown")

    with tempfile.TemporaryDirectory() as unpacked:
        for exe in ("quorravel.exe", "quorravel-lookup.exe"):
            if exe not in files:
                continue
            path = archive.extract(f"{folder}/{exe}", unpacked)
            headers = subprocess.run([objdump, "-h", path], capture_output=True, text=True, check=True).stdout
            debug = sorted(set(re.findall(r"\s(\.debug_\w+)", headers)))
            check(not debug, f"{exe} is stripped ({os.path.getsize(path) / 1e6:.1f} MB; debug sections: {debug})")
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
