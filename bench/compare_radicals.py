#!/usr/bin/python3
"""Compares data/radicals.txt with an independent list of modern radicals on the 3,500
common characters (the first level of the modern standard's table of characters: Unihan's
kTGH serial numbers 1 to 3,500), and prints figures; it judges nothing.

    python3 bench/compare_radicals.py INDEPENDENT.json

INDEPENDENT.json maps characters to their radical as printed ({"河": "氵", ...});
bench/compare-radicals.sh makes one from the npm package cnchar-radical. Three figures:
Unihan's Kangxi radical as CJKRadicals.txt prints it (no mapping), the mapping's rules
alone (tools/gen_radicals.py without its per-character lists), and data/radicals.txt.
"""
import bz2
import json
import subprocess
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UNIHAN = Path("/usr/share/unicode")


def common_characters():
    out = []
    with bz2.open(UNIHAN / "Unihan_OtherMappings.txt.bz2", "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == "kTGH" and int(fields[2].split()[0].split(":")[1]) <= 3500:
                out.append(chr(int(fields[0][2:], 16)))
    return out


def kangxi_radicals():
    ideographs = {}
    for line in (UNIHAN / "CJKRadicals.txt").read_text(encoding="utf-8").split("\n"):
        line = line.split("#", 1)[0].strip()
        if line:
            number, _, ideograph = (s.strip() for s in line.split(";"))
            ideographs[number] = chr(int(ideograph, 16))
    out = {}
    with bz2.open(UNIHAN / "Unihan_IRGSources.txt.bz2", "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == "kRSUnicode":
                out[chr(int(fields[0][2:], 16))] = ideographs[fields[2].split()[0].split(".")[0]]
    return out


def parse(text):
    return {line.split("\t")[0]: line.split("\t")[1] for line in text.split("\n") if line}


def main():
    independent = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    common = common_characters()
    checked = [c for c in common if c in independent]
    rules_alone = subprocess.run([sys.executable, str(ROOT / "tools/gen_radicals.py"),
                                  "--print-without-character-lists"],
                                 capture_output=True, check=True, text=True).stdout
    candidates = [
        ("Unihan's Kangxi radical, unmapped", kangxi_radicals()),
        ("the mapping's rules alone", parse(rules_alone)),
        ("data/radicals.txt", parse((ROOT / "data/radicals.txt").read_text(encoding="utf-8"))),
    ]
    print(f"{len(common)} common characters, {len(checked)} of them in the independent list")
    for name, ours in candidates:
        agree = sum(ours.get(c) == independent[c] for c in checked)
        print(f"  {name:36} agrees for {agree:5} ({100 * agree / len(checked):.1f} %)")
    ours = candidates[-1][1]
    differing = Counter((ours.get(c), independent[c]) for c in checked if ours.get(c) != independent[c])
    print("differences left (ours, independent: characters):")
    for (a, b), n in differing.most_common():
        chars = "".join(c for c in checked if ours.get(c) == a and independent[c] == b)
        print(f"  {a} {b}: {chars}")


if __name__ == "__main__":
    main()
