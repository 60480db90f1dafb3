#!/usr/bin/env python3
"""The README's Windows figures give the programs' true sizes: each row of the
form "| `NAME.exe`, ... | X.Y MB |" is compared with that file in the zip
that scripts/build-windows.sh packs, rounded to 0.1 MB (10^6 bytes).

    check-readme-sizes.py README.md BUILD_DIR
"""
import glob
import re
import sys
import zipfile


def main():
    readme, build = sys.argv[1:3]
    zips = glob.glob(f"{build}/quorravel-*-windows-x86_64.zip")
    if len(zips) != 1:
        sys.exit(f"check-readme-sizes: {len(zips)} zips in {build}; scripts/build-windows.sh packs one")
    with zipfile.ZipFile(zips[0]) as z:
        sizes = {info.filename.rsplit("/", 1)[-1]: info.file_size for info in z.infolist()}
    with open(readme, encoding="utf-8") as f:
        rows = re.findall(r"^\| `([\w-]+\.exe)`[^|]*\| ([\d.]+) MB \|$", f.read(), re.MULTILINE)
    if not rows:
        sys.exit("check-readme-sizes: the README gives no size of a .exe")
    wrong = []
    for name, figure in rows:
        if name not in sizes:
            wrong.append(f"{name} is not in {zips[0]}")
        elif f"{sizes[name] / 1e6:.1f}" != figure:
            wrong.append(f"the README gives {name} as {figure} MB, the zip's is {sizes[name] / 1e6:.2f} MB")
        else:
            print(f"check-readme-sizes: {name}: {figure} MB, as in the zip ({sizes[name]} bytes)")
    if wrong:
        sys.exit("check-readme-sizes: " + "; ".join(wrong))


if __name__ == "__main__":
    main()
