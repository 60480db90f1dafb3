#!/usr/bin/python3
"""Figures of data/char-words.txt on the 3,500 common characters (Unihan's kTGH serial
numbers 1 to 3,500): how many have two words or more among the three offered by default,
whether every word holds its character, and the readings the first three words give the
polyphones of a 生字表. Prints figures only; it judges nothing.

    python3 bench/char_words_figures.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from compare_radicals import common_characters  # noqa: E402  the same 3,500

ROOT = Path(__file__).resolve().parent.parent
POLYPHONES = "行长还重乐好了得的地着为中和看都"


def main():
    words = {}
    for line in (ROOT / "data/char-words.txt").read_text(encoding="utf-8").split("\n"):
        if line:
            character, *fields = line.split("\t")
            words[character] = [(f.split(" ", 1)[0], f.split(" ", 1)[1].split(" ")) for f in fields]
    common = common_characters()
    default = {c: words.get(c, [])[:3] for c in common}
    two = sum(len(w) >= 2 for w in default.values())
    three = sum(len(w) >= 3 for w in default.values())
    print(f"{len(common)} common characters: {two} ({100 * two / len(common):.1f} %) with two words or more "
          f"by default, {three} ({100 * three / len(common):.1f} %) with three")
    print("  without any word:", "".join(c for c in common if not default[c]))
    print("  with one word:   ", "".join(c for c in common if len(default[c]) == 1))
    total = sum(len(w) for w in words.values())
    holding = sum(c in word for c, ws in words.items() for word, _ in ws)
    print(f"all {len(words)} characters: {total} words, {holding} of them hold their character")
    print("readings of the first three words:")
    for c in POLYPHONES:
        readings = sorted({syllables[word.index(c)] for word, syllables in default.get(c, words.get(c, []))[:3]})
        shown = "、".join(f"{word} {' '.join(s)}" for word, s in words.get(c, [])[:3])
        print(f"  {c}  {len(readings)} readings ({', '.join(readings)}): {shown}")


if __name__ == "__main__":
    main()
