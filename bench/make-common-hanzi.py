#!/usr/bin/env python3
"""Writes bench/common-hanzi.txt, the character frequencies the benchmarks'
text is drawn from: for each Unihan kFrequency class (1 = most frequent, to 5),
one line holding the class, a TAB and its characters in code-point order.

Source: Unihan 15.0 (Unihan_DictionaryLikeData.txt.bz2 in Debian's
unicode-data). Running it again gives the same bytes."""
import bz2
import pathlib
import sys

UNIHAN = pathlib.Path("/usr/share/unicode/Unihan_DictionaryLikeData.txt.bz2")
OUT = pathlib.Path(__file__).resolve().parent / "common-hanzi.txt"

classes = {}
with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
    for line in f:
        fields = line.rstrip("\n").split("\t")
        if len(fields) == 3 and fields[0].startswith("U+") and fields[1] == "kFrequency":
            classes.setdefault(int(fields[2]), []).append(int(fields[0][2:], 16))
if sorted(classes) != [1, 2, 3, 4, 5]:
    sys.exit(f"make-common-hanzi: unexpected kFrequency classes {sorted(classes)}")
OUT.write_text("".join(f"{c}\t{''.join(map(chr, sorted(classes[c])))}\n" for c in sorted(classes)), encoding="utf-8")
print(f"make-common-hanzi: {sum(map(len, classes.values()))} characters in {OUT}")
