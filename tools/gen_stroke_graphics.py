#!/usr/bin/python3
"""Writes the stroke outlines the 字帖 page draws, from hanzi-writer-data.

    gen_stroke_graphics.py OUTPUT.bin            write the outlines
    gen_stroke_graphics.py --check OUTPUT.bin    exit 1 unless OUTPUT.bin is what the source gives

Keeps each stroke's outline only (no medians), in writing order, with the y
axis turned down and every coordinate quantised to a byte: the 1024-unit box
becomes a 256-unit one (a step of 0.06 mm on a 15 mm cell). The file, all
integers little-endian:

    u32 N, then N x (u32 code point, u32 offset), by code point
    at each offset: u8 strokes, then per stroke u16 length and `length` bytes
    of path: a command byte (M L Q C Z) and its coordinates, a byte each

tools/embed_bytes.cpp compiles the file into the programs (src/pages/StrokeOutlines.h).
"""

import argparse
import re
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import hanzi_writer_data  # noqa: E402

COORDINATES = {"M": 2, "L": 2, "Q": 4, "C": 6, "Z": 0}
TOKEN = re.compile(r"[MLQCZ]|-?\d+(?:\.\d+)?")


def quantise(value, y):
    # Drawn under translate(0, 900) scale(1, -1): y down from 900.
    q = round(((900 - value) if y else value) / 4)
    return max(0, min(255, q))


def encode_path(path):
    out = bytearray()
    tokens = TOKEN.findall(path)
    if not tokens or tokens[0] != "M":
        raise hanzi_writer_data.SourceError(f"a stroke that does not start with M: {path[:40]}")
    i = 0
    command = None
    while i < len(tokens):
        if tokens[i] in COORDINATES:
            command = tokens[i]
            i += 1
        elif command in (None, "Z"):
            raise hanzi_writer_data.SourceError(f"a number without a command: {path[:40]}")
        # A command's letter may stand once for several sets of coordinates.
        count = COORDINATES[command]
        numbers = tokens[i:i + count]
        if len(numbers) != count or any(n in COORDINATES for n in numbers):
            raise hanzi_writer_data.SourceError(f"{command} without its coordinates: {path[:40]}")
        out.append(ord(command))
        out.extend(quantise(float(n), k % 2 == 1) for k, n in enumerate(numbers))
        i += count
    return bytes(out)


def build(characters):
    index, blobs, offset = [], [], 0
    table = sorted((ord(c), record) for c, record in characters.items())
    header = 4 + 8 * len(table)
    for code_point, record in table:
        blob = bytearray([len(record.strokes)])
        for stroke in record.strokes:
            path = encode_path(stroke)
            blob += struct.pack("<H", len(path)) + path
        index.append(struct.pack("<II", code_point, header + offset))
        blobs.append(bytes(blob))
        offset += len(blob)
    return struct.pack("<I", len(table)) + b"".join(index) + b"".join(blobs)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", type=Path)
    parser.add_argument("--check", action="store_true", help="compare with OUTPUT instead of writing it")
    args = parser.parse_args()
    try:
        data = build(hanzi_writer_data.characters())
    except hanzi_writer_data.SourceError as e:
        sys.exit(f"gen_stroke_graphics: {e}")
    if args.check:
        if not args.output.exists() or args.output.read_bytes() != data:
            sys.exit(f"gen_stroke_graphics: {args.output} differs from what {hanzi_writer_data.TARBALL} gives")
        return
    args.output.parent.mkdir(parents=True, exist_ok=True)
    temporary = args.output.with_suffix(".tmp")
    temporary.write_bytes(data)
    temporary.replace(args.output)


if __name__ == "__main__":
    main()
