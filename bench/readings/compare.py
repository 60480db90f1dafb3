"""The comparison of bench/compare-readings.sh: the common characters and
their traditional forms from Unihan, the two sources' readings from
sources.js, the table's readings from quorravel-lookup in tone numbers.

    compare.py QUORRAVEL_LOOKUP SOURCES_JS SCRATCH
"""
import bz2
import json
import os
import subprocess
import sys

UNIHAN = "/usr/share/unicode"


def unihan(part, field):
    out = {}
    with bz2.open(f"{UNIHAN}/Unihan_{part}.txt.bz2", "rt", encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#") and line.strip():
                cp, name, value = line.rstrip("\n").split("\t", 2)
                if name == field:
                    out[int(cp[2:], 16)] = value
    return out


def main():
    lookup, sources_js, scratch = sys.argv[1:4]
    level = unihan("OtherMappings", "kTGH")
    traditional = unihan("Variants", "kTraditionalVariant")
    common = sorted(cp for cp, v in level.items() if int(v.split(":")[1]) <= 3500)
    forms = sorted({int(v[2:], 16) for cp in common for v in traditional.get(cp, "").split()} - set(common))
    groups = {"common characters": [chr(c) for c in common], "their traditional forms": [chr(c) for c in forms]}
    characters = [c for group in groups.values() for c in group]
    listing = os.path.join(scratch, "characters.txt")
    with open(listing, "w", encoding="utf-8") as f:
        f.write("\n".join(characters) + "\n")
    given = {}
    for line in subprocess.run(["node", sources_js, listing, scratch], capture_output=True, text=True,
                               check=True).stdout.splitlines():
        c, a, b = line.split("\t")
        given[c] = ({r for r in a.split(",") if r}, {r for r in b.split(",") if r})
    items = json.loads(subprocess.run([lookup, "--format=json", "--unique", "--tone=numbers"],
                                      input="".join(characters).encode(), capture_output=True, check=True).stdout)
    ours = {i["character"]: set(i["readings"]) for i in items}
    for name, group in groups.items():
        both = [(c, r) for c in group for r in sorted(given[c][0] & given[c][1])]
        missing = [(c, r) for c, r in both if r not in ours.get(c, set())]
        unconfirmed = [(c, r) for c in group for r in sorted(ours.get(c, set()))
                       if r not in given[c][0] | given[c][1]]
        print(f"{name}: {len(group)}; readings both sources give: {len(both)}, missing from the table: "
              f"{len(missing)}; the table's readings that neither source gives: {len(unconfirmed)}")
        print("  missing: " + " ".join(f"{c}{r}" for c, r in missing))


if __name__ == "__main__":
    main()
