#!/usr/bin/python3
"""Generates data/radical-table.txt and data/radicals.txt: each character's radical (部首) as
mainland dictionaries print it, and its strokes besides the radical (部外笔画).

    /usr/bin/python3 tools/gen_radicals.py           # rewrite both files
    /usr/bin/python3 tools/gen_radicals.py --check   # compare with the committed files

Output
------
data/radical-table.txt: the radical table in dictionary order, one radical a line:
    RADICAL<TAB>STROKES
The order is that of the 214 Kangxi radicals; under each number its main form, then its
side form, then its simplified form, each once (阝 stands once, at 邑's place).

data/radicals.txt: one line per character of data/chartable.txt that has a radical, in
code-point order:
    CHARACTER<TAB>RADICAL<TAB>RESIDUAL
RADICAL is a line of the radical table; RESIDUAL is the character's stroke count in the
table minus the radical's strokes there.

Sources
-------
Unihan 15.0 of Debian's unicode-data (/usr/share/unicode): kRSUnicode (the Kangxi radical
number, with ' for its simplified form), kRSAdobe_Japan1_6 (how many strokes the radical
has as it is written in the character), kTraditionalVariant; CJKRadicals.txt (each
radical number's unified ideograph, the printed form); and these curated files in data/:

    radical-side-forms.tsv   the side forms (氵 扌 亻...), their strokes and rule
    radical-positions.tsv    the form of a character where Unihan cannot tell it
    radical-overrides.tsv    characters that the modern standard files under another
                             radical than Unihan, with the convention followed

Rules, for the first kRSUnicode value of a character:
  * the ideograph of a radical number or of its simplified form in CJKRadicals.txt is its
    own radical (丬, 黄), with no strokes besides it;
  * a number with ' takes the simplified form (讠 钅 门 马 ...);
  * radical-positions.tsv names the form of a character where the rules below
    cannot tell it;
  * a radical with a side form of rule "always" (艹 辶 阝) takes it, except the
    radical's own ideograph (艸 辵 阜 邑 keep theirs);
  * a radical with a side form of rule "position" takes the side form when the
    character writes it so. Adobe-Japan1 counts the radical's strokes as written: a
    count equal to the side form's (and not the main form's) gives the side form, one
    equal to the main form's gives the main form. Without such a count for the
    character, that of its traditional form under the same radical serves. Where
    neither tells (亻 and 人 both have two strokes), or where the Japanese form differs
    from the mainland one (祀), radical-positions.tsv has decided first; else the side form stands, the common case ("position"), or the main form
    where that is the common case ("position-main": 火 beside 灬, 牛 beside 牜);
  * radical-overrides.tsv replaces all of it.
The residual is the stroke count minus the printed radical's; the generator prints how
many of the 3,500 common characters (kTGH 2013 serial numbers 1 to 3,500) differ from
Unihan's own residual. Where the stroke count is smaller than the radical's (a few rare
forms of radicals whose Unihan counts disagree: 镸 has 7 strokes, 長 8), Unihan's residual
stands, and 0 where it is negative (肀 is 聿.-2).
"""
import argparse
import sys
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
# The character table's generator reads Unihan and the curated files the same way.
from gen_chartable import GenError, check_or_write, curated_rows, read_unihan  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
TABLE = DATA / "chartable.txt"
RADICAL_TABLE = DATA / "radical-table.txt"
RADICALS = DATA / "radicals.txt"
UNICODE_DIR = Path("/usr/share/unicode")
COMMON_LAST = 3500  # the first level of the modern standard's table of characters


def read_cjk_radicals(unicode_dir):
    """{'85': '水', "149'": '讠', ...}: each radical number's unified ideograph."""
    path = unicode_dir / "CJKRadicals.txt"
    try:
        lines = path.read_text(encoding="utf-8").split("\n")
    except OSError as e:
        raise GenError(f"cannot read {path}: {e} (Debian package unicode-data)") from e
    out = {}
    for line in lines:
        line = line.split("#", 1)[0].strip()
        if line:
            number, _, ideograph = (s.strip() for s in line.split(";"))
            out[number] = chr(int(ideograph, 16))
    if len(out) < 214:
        raise GenError(f"{path} names {len(out)} radicals, fewer than the 214 Kangxi radicals")
    return out


def table_strokes():
    """{character: stroke count} of the main table's one-unit keys."""
    out = {}
    for line in TABLE.read_text(encoding="utf-8").split("\n"):
        if line:
            key, strokes, _ = line.split("\t")
            if len(key) == 3:
                out[key[1]] = int(strokes)
    return out


def parse_rs(value):
    """'149\\'.6' -> ("149'", 6): the first radical-stroke value."""
    number, _, residual = value.split()[0].partition(".")
    return number, int(residual)


def adobe_radical_strokes(value, number):
    """The radical's strokes as written, from kRSAdobe_Japan1_6 'C+1359+85.3.5', for radical `number`."""
    for item in value.split():
        radical, strokes, _ = item.split("+")[2].split(".")
        if radical == number:
            return int(strokes)
    return None


class Generator:
    def __init__(self, unicode_dir, character_lists=True):
        self.character_lists = character_lists
        self.ideographs = read_cjk_radicals(unicode_dir)
        self.radical_ideographs = set(self.ideographs.values())
        irg = read_unihan(unicode_dir, "IRGSources", {"kRSUnicode", "kTotalStrokes"})
        self.rs = {cp: parse_rs(f["kRSUnicode"]) for cp, f in irg.items() if "kRSUnicode" in f}
        self.total = {cp: int(f["kTotalStrokes"].split()[0]) for cp, f in irg.items() if "kTotalStrokes" in f}
        self.adobe = {cp: f["kRSAdobe_Japan1_6"] for cp, f in
                      read_unihan(unicode_dir, "RadicalStrokeCounts", {"kRSAdobe_Japan1_6"}).items()}
        self.traditional = {cp: [int(v[2:], 16) for v in f["kTraditionalVariant"].split()] for cp, f in
                            read_unihan(unicode_dir, "Variants", {"kTraditionalVariant"}).items()}
        self.common = {cp for cp, f in read_unihan(unicode_dir, "OtherMappings", {"kTGH"}).items()
                       if int(f["kTGH"].split()[0].split(":")[1]) <= COMMON_LAST}
        self.load_curated()

    def load_curated(self):
        self.side = {}  # radical number -> (side form, strokes, rule)
        for radical, form, strokes, rule in curated_rows("radical-side-forms.tsv", 4):
            if radical not in self.ideographs or rule not in ("always", "position", "position-main"):
                raise GenError(f"radical-side-forms.tsv: radical {radical}: unknown radical or rule {rule!r}")
            self.side[radical] = (form, int(strokes), rule)
        self.positions, self.overrides = {}, {}
        if not self.character_lists:  # the forms' rules alone, to measure what the lists add
            return
        for char, form in curated_rows("radical-positions.tsv", 2):
            self.positions[char] = form
        for char, radical, convention in curated_rows("radical-overrides.tsv", 3):
            if not convention.strip():
                raise GenError(f"radical-overrides.tsv: {char}: name the convention followed")
            self.overrides[char] = radical

    def radical_table(self):
        """[(form, strokes)] in dictionary order."""
        table, seen = [], set()

        def add(form, strokes):
            if form not in seen:
                seen.add(form)
                table.append((form, strokes))

        for n in range(1, 215):
            main = self.ideographs[str(n)]
            add(main, self.total[ord(main)])
            if str(n) in self.side:
                form, strokes, _ = self.side[str(n)]
                add(form, strokes)
            if f"{n}'" in self.ideographs:
                simplified = self.ideographs[f"{n}'"]
                add(simplified, self.total[ord(simplified)])
        return table

    def written_strokes(self, cp, number):
        """How many strokes Adobe-Japan1 counts for radical `number` in cp, or in its traditional form."""
        for candidate in [cp] + self.traditional.get(cp, []):
            if candidate in self.adobe and self.rs.get(candidate, ("",))[0].rstrip("'") == number:
                strokes = adobe_radical_strokes(self.adobe[candidate], number)
                if strokes is not None:
                    return strokes
        return None

    def printed_radical(self, cp, stats):
        char = chr(cp)
        if char in self.overrides:
            stats["override"] += 1
            return self.overrides[char]
        if char in self.radical_ideographs:  # a radical's own ideograph (丬 黄) is its radical
            return char
        number = self.rs[cp][0]
        if number.endswith("'"):
            return self.ideographs[number]
        main = self.ideographs[number]
        if number not in self.side or char == main:
            return main
        form, side_strokes, rule = self.side[number]
        if char in self.positions:
            stats["position listed"] += 1
            return self.positions[char]
        if rule == "always":
            return form
        written = self.written_strokes(cp, number)
        main_strokes = self.total[ord(main)]
        if written is not None and side_strokes != main_strokes:
            if written == side_strokes:
                return form
            if written == main_strokes:
                return main
        if rule == "position-main":
            return main
        stats["side form by default"] += 1
        return form

    def generate(self):
        table = self.radical_table()
        strokes_of = dict(table)
        strokes = table_strokes()
        stats = Counter()
        for char in list(self.overrides) + list(self.positions):
            if char not in strokes:
                raise GenError(f"{char} of a curated file is not in {TABLE.name}")
        for char, radical in list(self.overrides.items()) + list(self.positions.items()):
            if radical not in strokes_of:
                raise GenError(f"{char}: {radical} is not in the radical table")
        lines = []
        for char in sorted(strokes):
            cp = ord(char)
            if cp not in self.rs:
                stats["no radical"] += 1
                continue
            radical = self.printed_radical(cp, stats)
            residual = strokes[char] - strokes_of[radical]
            if residual < 0:  # Unihan's counts disagree (镸: 7 strokes under 長); its residual stands
                stats["residual from Unihan"] += 1
                residual = max(0, self.rs[cp][1])
            if cp in self.common:
                stats["common"] += 1
                if residual != self.rs[cp][1] and char not in self.overrides:
                    stats["common: residual differs from Unihan's"] += 1
            lines.append(f"{char}\t{radical}\t{residual}\n")
        stats["characters"] = len(lines)
        return "".join(f"{f}\t{s}\n" for f, s in table), "".join(lines), stats


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="regenerate in memory and compare with the committed files")
    parser.add_argument("--unicode-dir", type=Path, default=UNICODE_DIR)
    parser.add_argument("--print-without-character-lists", action="store_true",
                        help="print radicals.txt as the rules make it without radical-positions.tsv "
                             "and radical-overrides.tsv, and write nothing")
    args = parser.parse_args(argv)
    try:
        generator = Generator(args.unicode_dir, not args.print_without_character_lists)
        table, radicals, stats = generator.generate()
    except GenError as e:
        print(f"gen_radicals: {e}", file=sys.stderr)
        return 2
    if args.print_without_character_lists:
        sys.stdout.write(radicals)
        return 0
    summary = ", ".join(f"{v} {k}" for k, v in sorted(stats.items()))
    return check_or_write("gen_radicals", [(RADICAL_TABLE, table), (RADICALS, radicals)], summary, args.check,
                          "Unihan and data/")


if __name__ == "__main__":
    sys.exit(main())
