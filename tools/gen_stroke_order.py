#!/usr/bin/python3
"""Generates data/stroke-order.txt (笔顺) and data/stroke-forms.txt.

    /usr/bin/python3 tools/gen_stroke_order.py            # rewrite both files
    /usr/bin/python3 tools/gen_stroke_order.py --check    # compare with the committed files
    /usr/bin/python3 tools/gen_stroke_order.py --report   # list every disagreement and its decision

Output
------
data/stroke-forms.txt: one line per stroke form, CODE<TAB>NAME<TAB>CJK STROKE<TAB>CLASS
(tools/stroke_forms.py; the CJK Strokes character is empty where Unicode has none).
data/stroke-order.txt: one line per character, in code-point order,
CHARACTER<TAB>CODES, one CODE byte per stroke in writing order.

Sources
-------
* hanzi-writer-data 2.0.1 (tools/hanzi_writer_data.py): each stroke's median line, in
  writing order. A character it lacks gets no stroke order: Rime alone gives only the
  five classes, not the forms.
* Rime's stroke dictionary (Debian's rime-data-stroke, RIME_DICT, pinned by SHA-256):
  each character's five-class sequence (h s p n z = 1 2 3 4 5). Its entries after the
  line MAINLAND_MARKER follow the mainland standard's glyphs and order; the ones above
  come from CNS 11643 (Taiwan's order). A character's sequence is its first mainland
  entry, else its first CNS entry; where it has several, the first whose length is the
  table's stroke count.
* The character table's stroke count (data/chartable.txt, data/chartable-supplementary.txt).
* The standard list (通用规范汉字表, 8,105 characters): Unihan's kTGH (Debian's
  unicode-data). A character of it that hanzi-writer-data lacks takes Rime's five
  classes under the classes' own names, 横 竖 撇 点 折 (a 提 is then a 横, a 竖钩 a 竖
  and a 捺 a 点, as the standard's 笔顺 tables count them), when Rime's count is the
  table's ("five classes only" in the report); where it is not, Rime's entry is for
  another glyph (CNS 11643's) and the character gets none ("left out"). Other
  characters hanzi-writer-data lacks get none, which keeps the data small.
* data/stroke-order-decisions.tsv: curated orders, CHARACTER<TAB>NAMES<TAB>SOURCE with
  NAMES the forms' names separated by spaces ("-" for no stroke order), each citing
  where the order comes from. A curated row wins over everything below.

Decisions (each listed by --report)
-----------------------------------
* Five classes: each stroke's form is read from its median line (tools/stroke_forms.py);
  where the geometry leaves a choice, Rime's class picks it. Where no form the geometry
  allows has Rime's class, Rime's class wins ("class" in the report): its order is the
  standard's 笔顺 table's, and the median line only shapes the form within it.
* Count: where hanzi-writer-data and Rime count a character's strokes differently, the
  one that gives the table's count wins; hanzi-writer-data's forms are kept only when
  its count is the table's ("count" in the report; otherwise the character is left out,
  "left out"). A character Rime lacks takes the geometry's forms ("no Rime").
"""
import argparse
import hashlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import hanzi_writer_data  # noqa: E402
import stroke_forms  # noqa: E402
from gen_chartable import UNICODE_DIR, GenError as UnihanError, check_or_write, read_unihan  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
TABLES = [DATA / "chartable.txt", DATA / "chartable-supplementary.txt"]
DECISIONS = DATA / "stroke-order-decisions.tsv"
ORDER = DATA / "stroke-order.txt"
FORMS = DATA / "stroke-forms.txt"
RIME_DICT = Path("/usr/share/rime-data/stroke.dict.yaml")
RIME_SHA256 = "c0c3f446ee50b3b0bdefd95cc58260aa91736f6d60eb0f60d381f13643abffe1"
MAINLAND_MARKER = "#The following entries inherited from the original table"
RIME_CLASS = {"h": 1, "s": 2, "p": 3, "n": 4, "z": 5}


class GenError(Exception):
    pass


def read_rime(path=None):
    """{character: [five-class sequences], mainland entries first}."""
    path = path or RIME_DICT
    try:
        data = path.read_bytes()
    except OSError as e:
        raise GenError(f"cannot read {path} (Debian's rime-data-stroke): {e}") from e
    digest = hashlib.sha256(data).hexdigest()
    if digest != RIME_SHA256:
        raise GenError(f"{path}: sha256 {digest}, expected {RIME_SHA256}")
    mainland, cns = {}, {}
    target, body = cns, False
    for line in data.decode("utf-8").split("\n"):
        if line == "...":
            body = True
        elif line.startswith(MAINLAND_MARKER):
            target = mainland
        elif body and "\t" in line and not line.startswith("#"):
            char, code = line.split("\t")[:2]
            if len(char) == 1 and code and set(code) <= set(RIME_CLASS):
                target.setdefault(char, []).append(tuple(RIME_CLASS[c] for c in code))
    if not mainland or not cns:
        raise GenError(f"{path}: no mainland or no CNS entries (is {MAINLAND_MARKER!r} still there?)")
    return {c: mainland.get(c, []) + cns.get(c, []) for c in set(mainland) | set(cns)}


def table_strokes():
    """{character: stroke count} of both tables' one-character keys."""
    out = {}
    for path in TABLES:
        try:
            text = path.read_text(encoding="utf-8")
        except OSError as e:
            raise GenError(f"cannot read {path}: {e}") from e
        for line in text.split("\n"):
            if line:
                key, strokes, _ = line.split("\t")
                if len(key) == 3:
                    out[key[1]] = int(strokes)
    return out


def read_decisions(path=DECISIONS, counts=None):
    counts = counts or {}
    out = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or len(fields[0]) != 1 or not fields[2].strip():
            raise GenError(f"{path}:{number}: want CHARACTER<TAB>NAMES<TAB>SOURCE")
        names = [] if fields[1] == "-" else fields[1].split(" ")
        if names and fields[0] in counts and len(names) != counts[fields[0]]:
            raise GenError(f"{path}:{number}: {len(names)} strokes, the table has {counts[fields[0]]}")
        unknown = [n for n in names if n not in stroke_forms.BY_NAME]
        if unknown:
            raise GenError(f"{path}:{number}: no stroke form is called {' '.join(unknown)}")
        out[fields[0]] = names
    return out


def standard_list():
    try:
        return {chr(cp) for cp in read_unihan(UNICODE_DIR, "OtherMappings", {"kTGH"})}
    except UnihanError as e:
        raise GenError(str(e)) from e


def rime_sequence(entries, count):
    for seq in entries:
        if len(seq) == count:
            return seq
    return entries[0] if entries else None


def decide_character(medians, rime_entries, count):
    """(form names or None, [(kind, detail)])."""
    notes = []
    rime = rime_sequence(rime_entries, count) if count else (rime_entries[0] if rime_entries else None)
    if rime is None:
        names = [stroke_forms.geometric(m) or stroke_forms.decide(m, 5)[0] for m in medians]
        notes.append(("no Rime", "geometry alone"))
    elif len(rime) != len(medians):
        if count is not None and len(medians) != count:
            notes.append(("left out", f"hanzi-writer {len(medians)}, Rime {len(rime)}, table {count} strokes"))
            return None, notes
        names = [stroke_forms.geometric(m) or stroke_forms.decide(m, 5)[0] for m in medians]
        notes.append(("count", f"hanzi-writer {len(medians)} = table, Rime {len(rime)} strokes; geometry alone"))
    else:
        names = []
        for i, (m, cls) in enumerate(zip(medians, rime), 1):
            name, agreed = stroke_forms.decide(m, cls)
            if not agreed:
                notes.append(("class", f"stroke {i}: shape {stroke_forms.shape(m) or '?'}, "
                                        f"Rime {cls}: {name}"))
            names.append(name)
    if count is not None and len(names) != count:
        notes.append(("table count", f"{len(names)} strokes, table {count}"))
    return names, notes


def classes_only(rime_entries, count):
    seq = rime_sequence(rime_entries, count) if count else None
    if seq is None or len(seq) != count:
        found = f"Rime {len(seq)} strokes" if seq else "no Rime entry"
        return None, [("left out", f"no median lines; {found}, table {count}")]
    return [stroke_forms.CLASS_NAMES[c] for c in seq], [("five classes only", "no median lines")]


def generate(cache=None):
    medians = {c: v.medians for c, v in hanzi_writer_data.characters(cache).items()}
    rime = read_rime()
    counts = table_strokes()
    decisions = read_decisions(counts=counts)
    standard = standard_list()
    orders, report = {}, []
    for char in sorted(set(medians) | set(decisions) | standard):
        if char in decisions:
            names, notes = decisions[char], [("curated", DECISIONS.name)]
        elif len(char) != 1:
            continue
        elif char not in medians:
            names, notes = classes_only(rime.get(char, []), counts.get(char))
        else:
            names, notes = decide_character(medians[char], rime.get(char, []), counts.get(char))
        if names:
            orders[char] = "".join(stroke_forms.BY_NAME[n].code for n in names)
        report.extend((char, kind, detail) for kind, detail in notes)
    order_text = "".join(f"{c}\t{orders[c]}\n" for c in sorted(orders, key=ord))
    forms_text = "".join(f"{f.code}\t{f.name}\t{f.stroke_char}\t{f.five_class}\n" for f in stroke_forms.FORMS)
    return order_text, forms_text, orders, report


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="regenerate in memory and compare with the committed files")
    parser.add_argument("--report", action="store_true", help="list every disagreement and how it was decided")
    args = parser.parse_args(argv)
    try:
        order_text, forms_text, orders, report = generate()
    except (GenError, hanzi_writer_data.SourceError, OSError) as e:
        print(f"gen_stroke_order: {e}", file=sys.stderr)
        return 2
    kinds = {}
    for _, kind, _ in report:
        kinds[kind] = kinds.get(kind, 0) + 1
    summary = f"{len(orders)} characters; " + ", ".join(f"{v} {k}" for k, v in sorted(kinds.items()))
    if args.report:
        for char, kind, detail in report:
            print(f"{char}\tU+{ord(char):04X}\t{kind}\t{detail}")
        print(f"gen_stroke_order: {summary}", file=sys.stderr)
        return 0
    return check_or_write("gen_stroke_order", [(ORDER, order_text), (FORMS, forms_text)], summary, args.check,
                          "its sources")


if __name__ == "__main__":
    sys.exit(main())
