#!/usr/bin/python3
"""A hand-checked sample of the 组词 of the 1,000 most frequent characters.

    /usr/bin/python3 bench/char_words_sample.py --draw    # print a fresh sample (TSV)
    /usr/bin/python3 bench/char_words_sample.py           # score bench/char-words-sample.tsv

How it is drawn: a character's frequency is the sum, over jieba's dictionary, of each
word's frequency times the times the word holds it; the 1,000 most frequent characters
that data/char-words.txt lists give their first three words (what a 生字表 shows by
default); 150 of those (character, word) pairs are drawn with random.Random(SEED), in
the order drawn. The sample file holds them with two verdicts a person gave by hand:
`reading` (ok, or wrong: the word's reading in the standard dictionaries differs) and
`child` (ok, or unsuitable: a word a primary-school teacher would not give a child), and
a note. Scoring prints the figures and names the pairs no longer offered as sampled.
"""
import random
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import cedict  # noqa: E402

SAMPLE = Path(__file__).resolve().parent / "char-words-sample.tsv"
SEED, SIZE, CHARACTERS, SHOWN = 28, 150, 1000, 3
HEADER = "character\tword\treading\treading verdict\tchild verdict\tnote"


def offered():
    out = {}
    for line in (ROOT / "data/char-words.txt").read_text(encoding="utf-8").split("\n"):
        if line:
            character, *fields = line.split("\t")
            out[character] = [tuple(f.split(" ", 1)) for f in fields]
    return out


def draw(words):
    counts = Counter()
    for word, (frequency, _) in cedict.jieba_words().items():
        for c in word:
            counts[c] += frequency
    top = sorted((c for c in counts if c in words), key=lambda c: (-counts[c], c))[:CHARACTERS]
    pairs = [(c, word, reading) for c in top for word, reading in words[c][:SHOWN]]
    return random.Random(SEED).sample(pairs, SIZE)


def main(argv):
    words = offered()
    if argv[1:] == ["--draw"]:
        print(HEADER)
        for c, word, reading in draw(words):
            print(f"{c}\t{word}\t{reading}\t\t\t")
        return 0
    rows = [line.split("\t") for line in SAMPLE.read_text(encoding="utf-8").split("\n")[1:] if line]
    wrong = [r for r in rows if r[3] != "ok"]
    unsuitable = [r for r in rows if r[4] != "ok"]
    gone = [r for r in rows if (r[1], r[2]) not in words.get(r[0], [])[:SHOWN]]
    print(f"{len(rows)} words of the first {SHOWN} of the {CHARACTERS} most frequent characters")
    print(f"  wrong readings: {len(wrong)}", " ".join(f"{r[1]} {r[2]}" for r in wrong))
    print(f"  unsuitable for a primary-school child: {len(unsuitable)} "
          f"({100 * len(unsuitable) / len(rows):.1f} %)", " ".join(r[1] for r in unsuitable))
    print(f"  no longer offered as sampled: {len(gone)}", " ".join(f"{r[1]} {r[2]}" for r in gone))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
