#!/usr/bin/python3
"""make-real-text.py CHARACTERS OUTPUT

Writes CHARACTERS characters of real Chinese text: the zh_CN translations of
the message catalogs installed on this machine (/usr/share/locale/zh_CN, Qt's
in /usr/share/qt6/translations is not read: its .qm format differs), each
distinct message once, in sorted order of file and message, one a line,
repeated from the start when they run out. Prints where the text came from."""
import gettext
import glob
import sys


def messages():
    for path in sorted(glob.glob("/usr/share/locale/zh_CN/LC_MESSAGES/*.mo")):
        try:
            with open(path, "rb") as f:
                catalog = gettext.GNUTranslations(f)._catalog
        except (OSError, gettext.error, UnicodeDecodeError):
            continue
        for key in sorted(catalog, key=str):
            value = catalog[key]
            if key and isinstance(value, str) and value.strip():
                yield path, value.replace("\r", "")


def main(argv):
    want, output = int(argv[1]), argv[2]
    seen, lines, files = set(), [], set()
    for path, value in messages():
        if value not in seen:
            seen.add(value)
            lines.append(value)
            files.add(path)
    if not lines:
        sys.exit("make-real-text: no zh_CN message catalogs in /usr/share/locale")
    distinct = sum(len(v) + 1 for v in lines)
    out, size, i = [], 0, 0
    while size < want:
        piece = lines[i % len(lines)] + "\n"
        piece = piece[:want - size]
        out.append(piece)
        size += len(piece)
        i += 1
    with open(output, "w", encoding="utf-8") as f:
        f.write("".join(out))
    print(f"real text: {size} characters from {len(lines)} distinct messages of {len(files)} zh_CN catalogs "
          f"({distinct} characters before repeating)")


if __name__ == "__main__":
    main(sys.argv)
