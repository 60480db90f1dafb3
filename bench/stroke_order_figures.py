#!/usr/bin/python3
"""Prints the stroke order's figures: coverage of the standard list, agreement of
the count with the table, and agreement with an independent source.

    /usr/bin/python3 bench/stroke_order_figures.py [--list-disagreements]

The standard list: Unihan's kTGH (通用规范汉字表 2013: entries 1-3500 are the first
level, 8,105 in all), from Debian's unicode-data.

The independent source, which tools/gen_stroke_order.py does not read: the npm
package cnchar-order 3.2.6 (MIT; its own table of each character's strokes by
name, fetched with npm pack into build/source-cache and checked against its
SHA-256). It is kept out of the build: only this script reads it.
"""
import bz2
import hashlib
import io
import re
import subprocess
import sys
import tarfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import hanzi_writer_data  # noqa: E402  (its cache folder)

UNIHAN = Path("/usr/share/unicode/Unihan_OtherMappings.txt.bz2")
CNCHAR = "cnchar-order"
CNCHAR_VERSION = "3.2.6"
CNCHAR_SHA256 = "98112307108d5815203d6eeafae05fac332f2040433f006782e305e96e729d58"
# cnchar's stroke letters -> five-class code (its 点2 is a 点; 竖钩 is class 2 as in
# the standard's tables; every other turning stroke is 5).
CNCHAR_CLASS = {"j": 1, "i": 1, "f": 2, "g": 2, "s": 3, "k": 4, "d": 4, "l": 4}
# cnchar's letters -> the names it allows (some letters stand for two forms).
CNCHAR_NAMES = {
    "a": "横折折撇", "b": "竖弯", "c": "横折", "d": "点", "o": "横斜钩", "j": "横", "l": "捺", "r": "横折钩",
    "f": "竖", "g": "竖钩", "k": "点", "s": "撇", "n": "撇折", "x": "竖折撇|竖折折", "w": "横折折折钩|横撇弯钩",
    "z": "竖折折钩", "i": "提", "t": "弯钩", "y": "斜钩|卧钩", "v": "横折折|横折弯", "e": "横撇|横钩",
    "p": "横折提", "q": "横折折折", "h": "竖提", "m": "撇点", "u": "竖弯钩"}


def standard_list():
    """[(index, character)] of kTGH, by index."""
    out = []
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == "kTGH":
                out.append((int(fields[2].split(":")[1]), chr(int(fields[0][2:], 16))))
    return sorted(out)


def cnchar_orders():
    cache = hanzi_writer_data.default_cache()
    path = cache / f"{CNCHAR}-{CNCHAR_VERSION}.tgz"
    if not path.exists():
        cache.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "pack", "--silent", f"{CNCHAR}@{CNCHAR_VERSION}", "--pack-destination", str(cache)],
                       check=True, stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    data = path.read_bytes()
    if hashlib.sha256(data).hexdigest() != CNCHAR_SHA256:
        sys.exit(f"{path}: not the pinned {CNCHAR} {CNCHAR_VERSION}")
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as tar:
        text = tar.extractfile("package/cnchar.order.min.js").read().decode("utf-8")
    return dict(re.findall(r'"(\S)":"([a-z]+)"', text))


def main():
    listing = "--list-disagreements" in sys.argv
    forms = {}
    for line in (ROOT / "data/stroke-forms.txt").read_text(encoding="utf-8").splitlines():
        code, name, _, cls = line.split("\t")
        forms[code] = (name, int(cls))
    ours = {}
    for line in (ROOT / "data/stroke-order.txt").read_text(encoding="utf-8").splitlines():
        char, codes = line.split("\t")
        ours[char] = [forms[c] for c in codes]
    counts = {}
    for table in ("chartable.txt", "chartable-supplementary.txt"):
        for line in (ROOT / "data" / table).read_text(encoding="utf-8").splitlines():
            key, strokes, _ = line.split("\t")
            if len(key) == 3:
                counts[key[1]] = int(strokes)
    standard = standard_list()
    medians = hanzi_writer_data.characters()
    first = [c for i, c in standard if i <= 3500]
    every = [c for _, c in standard]
    for label, chars in (("first level (3,500)", first), ("standard list (8,105)", every)):
        have = [c for c in chars if c in ours]
        same = [c for c in have if len(ours[c]) == counts.get(c)]
        print(f"{label}: {len(have)} of {len(chars)} have a stroke order ({100 * len(have) / len(chars):.2f}%); "
              f"count = table's for {len(same)} of them; {sum(c in medians for c in have)} with forms from median lines")
        missing = [c for c in chars if c not in ours]
        if missing:
            print(f"  without: {''.join(missing[:80])}{' ...' if len(missing) > 80 else ''}")
    cnchar = cnchar_orders()
    kinds, names_same, names_all, agree, compared = {}, 0, 0, 0, 0
    examples = {}
    for c in first:
        if c not in ours or c not in cnchar:
            continue
        compared += 1
        theirs = cnchar[c]
        mine = ours[c]
        if [cls for _, cls in mine] == [CNCHAR_CLASS.get(x, 5) for x in theirs]:
            agree += 1
        else:
            if len(mine) != len(theirs):
                kind = "count"
            elif sorted(cls for _, cls in mine) == sorted(CNCHAR_CLASS.get(x, 5) for x in theirs):
                kind = "order"
            else:
                kind = "class"
            kinds[kind] = kinds.get(kind, 0) + 1
            examples.setdefault(kind, []).append(c)
            if listing:
                print(f"{c}\t{kind}\t{' '.join(n for n, _ in mine)}\t{' '.join(CNCHAR_NAMES.get(x, x) for x in theirs)}")
        if len(mine) == len(theirs):
            for (name, _), x in zip(mine, theirs):
                names_all += 1
                names_same += name in CNCHAR_NAMES.get(x, "").split("|")
    print(f"five classes = {CNCHAR} {CNCHAR_VERSION}'s for {agree} of the {compared} first-level characters both have "
          f"({100 * agree / compared:.2f}%)")
    for kind, n in sorted(kinds.items()):
        print(f"  {kind}: {n}, e.g. {''.join(examples[kind][:20])}")
    print(f"stroke names = {CNCHAR}'s for {names_same} of {names_all} strokes ({100 * names_same / names_all:.2f}%)")


if __name__ == "__main__":
    main()
