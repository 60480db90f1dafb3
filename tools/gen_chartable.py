#!/usr/bin/python3
"""Generates the character tables, data/chartable.txt and data/chartable-supplementary.txt, from Unihan 15.0.

Run it with Debian's interpreter, which has python3-icu:

    /usr/bin/python3 tools/gen_chartable.py           # rewrite both tables
    /usr/bin/python3 tools/gen_chartable.py --check   # compare with the committed files

Output format
-------------
UTF-8, no byte-order mark, one table line per LF-terminated line:

    "KEY"<TAB>STROKES<TAB>"READINGS"

data/chartable.txt, 28,098 lines: KEY is one UTF-16 code unit (two in the line of 牙合);
STROKES is a decimal number without a leading zero (1 to 51 in lines 1 to 20,960; 52 for
䨻 after them); READINGS is up to 20 code units: readings separated by commas, written
only with the 54 characters of INVENTORY. It is empty ("") only after line 20,960, where
Unihan gives a character no reading; such a line may be 8 code units long, every other
line 9 to 28.

data/chartable-supplementary.txt, 70,004 lines: every ideograph above U+FFFF that Unihan
gives a stroke count, in code-point order, in the same format; KEY is the character's
two UTF-16 code units, STROKES runs to 84. Lookups of whole characters read it; the
window never does. Every run gives the same bytes for both files.

Where the lines come from
-------------------------
Inputs: the Unihan files and EquivalentUnifiedIdeograph.txt of Debian's unicode-data
(/usr/share/unicode, Unicode 15.0.0; any other version is refused), glibc's iconv for
the GB18030 decoding of the private-use keys, and these curated files in data/:

    given-rows.tsv          rows stored exactly as given, at their line (two mended)
    placed-keys.tsv         keys that stand at a fixed line, values from Unihan
    tail-keys.txt           the keys of lines 20,635 to 20,823, in their fixed order
    appended-keys.txt       the 137 code points appended after line 20,823
    curated-readings.tsv    a reading, with its source, for each key of lines 1 to
                            20,960 that Unihan gives none

Order of the lines of data/chartable.txt:
  * lines 1 to 8 (the lead-in) are given rows;
  * lines 9 to 20,634 (the body) hold every code point of U+4E00..U+9FA5 that is neither
    in the lead-in, the tail nor appended-keys.txt. Given and placed rows stand at their
    line; the others fill the free lines in radical-and-stroke order: the first kRSUnicode
    value's radical number, then its simplified-radical mark (none first), then the
    residual strokes, then the code point;
  * lines 20,635 to 20,823 (the tail) hold tail-keys.txt in its order;
  * lines 20,824 to 20,960 hold appended-keys.txt in code-point order;
  * lines 20,961 to 28,098 hold, in code-point order, every other code point of the BMP
    that Unihan gives a kTotalStrokes value: CJK Extension A, U+9FA6..U+9FFF and the
    compatibility ideographs.

Values of a row that is not given:
  * Source character: the key itself for a unified ideograph. A private-use key U+E815+i
    stands for GBK code FE50+i (FE7F skipped), which glibc decodes from GB18030 to its
    standard character; a CJK radical form among those is replaced by its equivalent
    unified ideograph (EquivalentUnifiedIdeograph.txt). A compatibility ideograph with a
    kCompatibilityVariant takes its readings from that unified ideograph.
  * Stroke count: the first kTotalStrokes value of the key (compatibility ideographs carry
    their own) or of its source character.
  * Readings, by the first of these rules that gives any; the counts printed after each
    run name the rule of every row:
      "kTGHZ2013+kXHC1983"  the source character has a reading in either dictionary of
                            the modern standard language: kTGHZ2013's readings, then
                            those of kXHC1983 that are new;
      "simplified form"     it has neither, and it is the one traditional or variant form
                            of its simplified form (its kSimplifiedVariant is a single
                            character whose kTraditionalVariant, leaving out that character
                            itself, is the source character alone): the simplified form's
                            readings by the rule above, when it has any. The forms of
                            one-to-many pairs (乾 幹 / 干, 發 髮 / 发) keep their own;
      "kHanyuPinyin"        the historical Hanyu Da Zidian;
      "kMandarin"           Unihan's customary reading;
      "curated"             curated-readings.tsv, for a key of lines 1 to 20,960 only;
      "no reading"          an empty readings field, for the other keys.
    The dictionary locations before the colon are dropped.
  * Readings shared with the simplified form: a traditional or variant form (its
    kSimplifiedVariant is a single other character) then adds those readings of its
    simplified form by the first rule that Unihan gives the form itself too, in any of
    the four fields, that its readings lack, and that no other traditional form of the
    simplified form has by the rules above: 殼 adds qiào of 壳, 繫 jì of 系, while 幹
    does not take gān, which is 乾's. The counts name these rows "shared with the
    simplified form".
  * Folding into the inventory: a toneless a becomes ɑ (U+0251); ê, with or without a
    tone, becomes e with that tone; a tone mark on m or n is dropped (ḿ, m̀, ń, ň, ǹ...);
    duplicates after folding are dropped, the first one kept.
  * Capping: readings are taken in the rule's order while the readings field stays
    within 20 code units and the line within 28; a reading that does not fit is left out.
  * Sorting: the readings of a line are sorted by the Unicode collation (ICU root):
    base letters first, then tone marks, none < acute < grave < caron < macron;
    "á,à,ǎ,ā,ɑ", "hé,hè,hú,huo,huó,huò".
Given rows ("given") are never folded, capped or sorted.
"""

import argparse
import bz2
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
from collections import Counter, namedtuple
from pathlib import Path

try:
    import icu  # Debian package python3-icu
except ImportError:  # pragma: no cover - depends on the interpreter
    sys.exit("gen_chartable: PyICU is missing; run this with /usr/bin/python3 "
             "(Debian packages python3 and python3-icu)")

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
TABLE = DATA / "chartable.txt"
SUPPLEMENTARY = DATA / "chartable-supplementary.txt"
UNICODE_DIR = Path("/usr/share/unicode")
UNICODE_VERSION = "15.0.0"

# The two dictionaries of the modern standard language, then the historical Hanyu Da
# Zidian and Unihan's customary reading.
MODERN_FIELDS = ("kTGHZ2013", "kXHC1983")
OLDER_FIELDS = ("kHanyuPinyin", "kMandarin")
READING_FIELDS = MODERN_FIELDS + OLDER_FIELDS
# The rule that gave a row its readings, as the counts name it.
GIVEN, MODERN, SIMPLIFIED = "given", "kTGHZ2013+kXHC1983", "simplified form"
# Rows that also took readings from their simplified form (shared_readings).
SHARED = "shared with the simplified form"
CURATED, NONE = "curated", "no reading"
RULES = (GIVEN, MODERN, SIMPLIFIED) + OLDER_FIELDS + (CURATED, NONE)
# Lines 1 to 20,960 keep their keys and order; every other ideograph of the BMP follows.
FIXED_LAST = 20960
BODY_FIRST, BODY_LAST = 9, 20634
TAIL_FIRST, TAIL_LAST = 20635, 20823
MAX_READINGS_UNITS, MAX_LINE_UNITS = 20, 28
INVENTORY = frozenset("bcdefghijklmnopqrstuwxyz" "aX" "àáèéìíòóùú" "āēěīōū" "ǎǐǒǔ"
                      "üǘǚǜ" "ɑɡ" ", ")
assert len(INVENTORY) == 54

# Combining marks that folding removes: the circumflex of ê, and any tone on m or n.
CIRCUMFLEX = "\u0302"
TONE_MARKS = "\u0300\u0301\u0304\u030c"


class GenError(Exception):
    pass


# The text of both generated files.
Tables = namedtuple("Tables", "main supplementary")


# ---------------------------------------------------------------------------
# Reading the sources


def parse_code_points(text):
    """'U+7259 U+5408' -> '牙合'."""
    out = []
    for item in text.split():
        if not re.fullmatch(r"U\+[0-9A-F]{4,6}", item):
            raise GenError(f"not a code point: {item!r}")
        out.append(chr(int(item[2:], 16)))
    return "".join(out)


def curated_rows(name, columns):
    """The data lines of a curated TAB-separated file; '#' starts a comment column/line."""
    path = DATA / name
    rows = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not raw or raw.startswith("#"):
            continue
        cells = [c for c in raw.split("\t") if not c.startswith("#")]
        if len(cells) != columns:
            raise GenError(f"{path}:{number}: expected {columns} fields, found {len(cells)}")
        rows.append(cells)
    return rows


def check_version(path, first_lines):
    found = None
    for line in first_lines:
        m = re.match(r"#\s*Unicode version:\s*(\S+)", line) or \
            re.match(r"#\s*\w+-(\d+\.\d+\.\d+)\.txt", line)
        if m:
            found = m.group(1)
            break
    if found != UNICODE_VERSION:
        raise GenError(f"{path} is Unicode {found or 'of an unknown version'}; this generator "
                       f"is written for Unihan {UNICODE_VERSION} (Debian 12's unicode-data) "
                       "and would build a different table from other data")


def read_unihan(unicode_dir, part, fields):
    """{code point: {field: value}} for the wanted fields of Unihan_<part>.txt.bz2."""
    path = unicode_dir / f"Unihan_{part}.txt.bz2"
    try:
        with bz2.open(path, "rt", encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError as e:
        raise GenError(f"cannot read {path}: {e} (Debian package unicode-data)") from e
    check_version(path, lines[:10])
    out = {}
    for line in lines:
        if not line or line.startswith("#"):
            continue
        cp, field, value = line.split("\t", 2)
        if field in fields:
            out.setdefault(int(cp[2:], 16), {})[field] = value
    return out


def read_equivalent_unified(unicode_dir):
    path = unicode_dir / "EquivalentUnifiedIdeograph.txt"
    try:
        lines = path.read_text(encoding="utf-8").split("\n")
    except OSError as e:
        raise GenError(f"cannot read {path}: {e} (Debian package unicode-data)") from e
    check_version(path, lines[:3])
    out = {}
    for line in lines:
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        first, target = (s.strip() for s in line.split(";"))
        lo, _, hi = first.partition("..")
        for cp in range(int(lo, 16), int(hi or lo, 16) + 1):
            out[cp] = int(target, 16)
    return out


def private_use_sources(keys):
    """Decodes the GBK codes behind the private-use keys with glibc's GB18030 converter.

    Python's and ICU's gb18030 codecs still map several of these codes to the private-use
    area; glibc maps every one of them to a standard character."""
    codes = [c for c in range(0xFE50, 0xFEA1) if c != 0xFE7F]
    raw = b"".join(codes[ord(k) - 0xE815].to_bytes(2, "big") for k in keys)
    try:
        done = subprocess.run(["iconv", "-f", "GB18030", "-t", "UTF-8"], input=raw,
                              capture_output=True, check=True, env=dict(os.environ, LC_ALL="C"))
    except (OSError, subprocess.CalledProcessError) as e:
        raise GenError(f"glibc iconv could not decode GB18030: {e}") from e
    decoded = done.stdout.decode("utf-8")
    if len(decoded) != len(keys):
        raise GenError("iconv returned an unexpected number of characters")
    return dict(zip(keys, decoded))


# ---------------------------------------------------------------------------
# Readings


def raw_readings(field, value):
    """The readings of one Unihan field value, in the field's order."""
    out = []
    for entry in value.split(" "):
        if field != "kMandarin":
            entry = entry.split(":", 1)[1]  # dictionary locations before the colon
        out.extend(entry.split(","))
    return out


def fold(reading):
    decomposed = unicodedata.normalize("NFD", reading)
    out = []
    for ch in decomposed:
        if ch == CIRCUMFLEX and out and out[-1] == "e":
            continue
        if ch in TONE_MARKS and out and out[-1] in "mn":
            continue
        out.append(ch)
    folded = unicodedata.normalize("NFC", "".join(out))
    return folded.replace("a", "\u0251")


class Readings:
    def __init__(self):
        self.collator = icu.Collator.createInstance(icu.Locale.getRoot())

    def sort(self, readings):
        return sorted(readings, key=lambda r: (self.collator.getSortKey(r), r))

    def build(self, readings, room):
        """Folded, de-duplicated, capped to `room` code units and sorted.
        Returns (field text, folded?, capped?)."""
        folded, seen, changed = [], set(), False
        for r in readings:
            f = fold(r)
            changed |= f != r
            if f not in seen:
                seen.add(f)
                folded.append(f)
        kept, length = [], -1
        for r in folded:
            if length + 1 + units(r) <= room:
                kept.append(r)
                length += 1 + units(r)
        return ",".join(self.sort(kept)), changed, len(kept) < len(folded)


def units(text):
    return len(text.encode("utf-16-le")) // 2


# ---------------------------------------------------------------------------
# The table


def load_curated():
    given = {}
    for line, key, strokes, readings in curated_rows("given-rows.tsv", 4):
        given[int(line)] = (parse_code_points(key), strokes, readings)
    placed = {}
    for line, key in curated_rows("placed-keys.tsv", 2):
        placed[int(line)] = parse_code_points(key)
    tail = [parse_code_points(key) for (key,) in curated_rows("tail-keys.txt", 1)]
    appended = [parse_code_points(key) for (key,) in curated_rows("appended-keys.txt", 1)]
    readings = {parse_code_points(key): value
                for key, value in curated_rows("curated-readings.tsv", 2)}
    return given, placed, tail, appended, readings


def layout(given, placed, tail, appended, rs_order):
    """The key of every line, lines counted from 1 (index 0 unused)."""
    if len(tail) != TAIL_LAST - TAIL_FIRST + 1:
        raise GenError(f"tail-keys.txt holds {len(tail)} keys, not {TAIL_LAST - TAIL_FIRST + 1}")
    keys = [None] * (FIXED_LAST + 1)
    for line, key in list(placed.items()) + [(l, k) for l, (k, _, _) in given.items()]:
        if keys[line] not in (None, key):
            raise GenError(f"line {line} is given two keys: {keys[line]} and {key}")
        keys[line] = key
    for i, key in enumerate(tail):
        line = TAIL_FIRST + i
        if keys[line] not in (None, key):
            raise GenError(f"line {line}: tail-keys.txt says {key}, another file {keys[line]}")
        keys[line] = key
    if len(appended) != FIXED_LAST - TAIL_LAST:
        raise GenError(f"appended-keys.txt holds {len(appended)} keys, not {FIXED_LAST - TAIL_LAST}")
    for i, key in enumerate(sorted(appended)):
        keys[TAIL_LAST + 1 + i] = key
    if any(keys[line] is None for line in range(1, BODY_FIRST)):
        raise GenError("the lead-in (lines 1 to 8) must be given rows")

    fixed = set(k for k in keys if k)
    if len(fixed) != sum(1 for k in keys if k):
        raise GenError("a key stands at two lines")
    body = [chr(cp) for cp in range(0x4E00, 0x9FA6) if chr(cp) not in fixed]
    body.sort(key=rs_order)
    free = [line for line in range(BODY_FIRST, BODY_LAST + 1) if keys[line] is None]
    if len(free) != len(body):
        raise GenError(f"the body has {len(free)} free lines for {len(body)} keys")
    for line, key in zip(free, body):
        keys[line] = key
    return keys


def generate(unicode_dir):
    """Returns (Tables, statistics of the main table, statistics of the supplementary)."""
    irg = read_unihan(unicode_dir, "IRGSources",
                      {"kTotalStrokes", "kRSUnicode", "kCompatibilityVariant"})
    readings_data = read_unihan(unicode_dir, "Readings", set(READING_FIELDS))
    variants = read_unihan(unicode_dir, "Variants", {"kSimplifiedVariant", "kTraditionalVariant"})
    equivalent = read_equivalent_unified(unicode_dir)
    given, placed, tail, appended, curated = load_curated()

    def rs_order(key):
        value = irg.get(ord(key), {}).get("kRSUnicode")
        m = value and re.match(r"(\d+)('*)\.(-?\d+)", value)
        if not m:
            raise GenError(f"U+{ord(key):04X} has no kRSUnicode value")
        return int(m.group(1)), len(m.group(2)), int(m.group(3)), ord(key)

    keys = layout(given, placed, tail, appended, rs_order)
    private = private_use_sources([k for k in keys[1:] if "\ue000" <= k <= "\uf8ff"])
    # Every other ideograph of the BMP with a stroke count, in code-point order.
    fixed = set(keys)
    keys += [chr(cp) for cp in sorted(irg) if cp <= 0xFFFF and "kTotalStrokes" in irg[cp]
             and chr(cp) not in fixed]

    def sources(cp):
        """The code points whose stroke count and whose readings the key takes."""
        if chr(cp) in private:
            source = ord(private[chr(cp)])
            source = equivalent.get(source, source)
            return source, source
        variant = irg.get(cp, {}).get("kCompatibilityVariant")
        return cp, int(variant[2:], 16) if variant else cp

    def strokes_of(cp, where):
        strokes = irg.get(cp, {}).get("kTotalStrokes", "").split()
        if not strokes:
            raise GenError(f"U+{cp:04X} ({where}): no kTotalStrokes in Unihan")
        return strokes[0]

    def modern_readings(cp):
        """kTGHZ2013's readings, then kXHC1983's (duplicates go when folding)."""
        fields = readings_data.get(cp, {})
        return [r for f in MODERN_FIELDS if f in fields for r in raw_readings(f, fields[f])]

    def one_to_one_simplified(cp):
        """The simplified form of a traditional or variant form that is its only one.
        A simplified form may list itself among its traditional forms (没: 沒 没): it is
        then written unchanged in traditional text too, which makes no second form."""
        simplified = variants.get(cp, {}).get("kSimplifiedVariant", "").split()
        if len(simplified) != 1 or int(simplified[0][2:], 16) == cp:
            return None
        target = int(simplified[0][2:], 16)
        traditional = {int(v[2:], 16)
                       for v in variants.get(target, {}).get("kTraditionalVariant", "").split()}
        return target if traditional - {target} == {cp} else None

    def unihan_readings(cp):
        """(rule, readings in source order) of a source character; (NONE, []) when
        Unihan gives it no reading."""
        modern = modern_readings(cp)
        if modern:
            return MODERN, modern
        simplified = one_to_one_simplified(cp)
        if simplified is not None and modern_readings(simplified):
            return SIMPLIFIED, modern_readings(simplified)
        fields = readings_data.get(cp, {})
        for name in OLDER_FIELDS:
            if name in fields:
                return name, raw_readings(name, fields[name])
        return NONE, []

    def own_readings(cp):
        """Every reading Unihan gives the character itself, in any field, folded."""
        fields = readings_data.get(cp, {})
        return {fold(r) for f in READING_FIELDS if f in fields for r in raw_readings(f, fields[f])}

    def shared_readings(cp, readings):
        """The readings a traditional or variant form adds from its simplified form: those
        of the simplified form's modern readings that Unihan gives the form itself too (in
        any field), that its readings lack, and that no other traditional form of the
        simplified form has by its own rule (乾 gān / 幹 gàn: each keeps its own)."""
        simplified = variants.get(cp, {}).get("kSimplifiedVariant", "").split()
        if len(simplified) != 1 or int(simplified[0][2:], 16) == cp:
            return []
        target = int(simplified[0][2:], 16)
        others = {int(v[2:], 16)
                  for v in variants.get(target, {}).get("kTraditionalVariant", "").split()} - {target, cp}
        taken = {fold(r) for other in others for r in unihan_readings(other)[1]}
        have = {fold(r) for r in readings}
        own = own_readings(cp)
        return [r for r in modern_readings(target)
                if fold(r) in own and fold(r) not in have and fold(r) not in taken]

    builder = Readings()

    def row(cp, key, where, stats):
        """(strokes, readings field, rule) of a row that is not given."""
        strokes_cp, readings_cp = sources(cp)
        strokes = strokes_of(strokes_cp, where)
        rule, readings = unihan_readings(readings_cp)
        if rule == NONE:
            return strokes, "", NONE
        shared = shared_readings(readings_cp, readings)
        stats[SHARED] += bool(shared)
        readings = readings + shared
        # Four quotation marks and two TABs besides key, strokes and readings.
        room = min(MAX_READINGS_UNITS, MAX_LINE_UNITS - 6 - units(key) - len(strokes))
        field, folded, capped = builder.build(readings, room)
        stats["folded"] += folded
        stats["capped"] += capped
        stats["touched"] += folded or capped
        return strokes, field, rule

    stats = Counter()
    used_curated = set()
    lines = []
    for line, key in enumerate(keys[1:], 1):
        if line in given:
            _, strokes, field = given[line]
            rule = GIVEN
        else:
            strokes, field, rule = row(ord(key), key, f"line {line}", stats)
            if rule == NONE and key in curated:
                field, rule = curated[key], CURATED
                used_curated.add(key)
            elif rule == NONE and line <= FIXED_LAST:
                raise GenError(f"U+{ord(key):04X} (line {line}) has no reading in Unihan; "
                               "add one to data/curated-readings.tsv with its source")
        stats[rule] += 1
        text = f'"{key}"\t{strokes}\t"{field}"'
        check_line(line, key, strokes, field, text)
        lines.append(text)

    unused = sorted(set(curated) - used_curated)
    if unused:
        raise GenError("curated-readings.tsv holds keys that have a Unihan reading or no "
                       "line: " + ", ".join(f"U+{ord(k[0]):04X}" for k in unused))

    # The characters above U+FFFF, in code-point order; the key is their surrogate pair.
    supplementary_stats = Counter()
    supplementary = []
    for cp in sorted(c for c in irg if c > 0xFFFF and "kTotalStrokes" in irg[c]):
        key = chr(cp)
        strokes, field, rule = row(cp, key, "supplementary table", supplementary_stats)
        supplementary_stats[rule] += 1
        text = f'"{key}"\t{strokes}\t"{field}"'
        check_supplementary_line(cp, strokes, field, text)
        supplementary.append(text)

    return (Tables("".join(l + "\n" for l in lines),
                   "".join(l + "\n" for l in supplementary)),
            stats, supplementary_stats)


def check_supplementary_line(cp, strokes, field, text):
    problems = line_problems(strokes, field, text, min_readings=0)
    if problems:
        raise GenError(f"supplementary U+{cp:04X}: " + "; ".join(problems))


def check_line(line, key, strokes, field, text):
    # Only the lines after the fixed ones may have an empty readings field.
    problems = line_problems(strokes, field, text, min_readings=int(line <= FIXED_LAST))
    if any(ord(c) > 0xFFFF for c in key):
        problems.append("key above U+FFFF")
    if problems:
        raise GenError(f"line {line} (U+{ord(key[0]):04X}): " + "; ".join(problems))


def line_problems(strokes, field, text, min_readings):
    problems = []
    # Unihan counts up to 84 strokes above U+FFFF (𱁬) and 52 in the BMP (䨻).
    if not re.fullmatch(r"[1-9][0-9]?", strokes):
        problems.append(f"stroke count {strokes!r}")
    if not min_readings <= units(field) <= MAX_READINGS_UNITS:
        problems.append(f"readings field of {units(field)} code units")
    outside = sorted(set(field) - INVENTORY)
    if outside:
        problems.append("readings outside the inventory: " + " ".join(
            f"U+{ord(c):04X}" for c in outside))
    if units(text) > MAX_LINE_UNITS:
        problems.append(f"line of {units(text)} code units")
    return problems


# ---------------------------------------------------------------------------


def write_atomically(path, data):
    fd, temporary = tempfile.mkstemp(prefix=path.name + ".", suffix=".tmp", dir=path.parent)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def check_or_write(program, outputs, summary, check, sources):
    """Writes [(path, text)], or with check compares them with the committed files;
    the exit status, as each generator's main returns it."""
    if check:
        stale = [p for p, text in outputs if not p.exists() or p.read_bytes() != text.encode("utf-8")]
        for path in stale:
            print(f"{program}: {path} is not what the generator makes from {sources}; "
                  f"regenerate it with /usr/bin/python3 tools/{program}.py", file=sys.stderr)
        if not stale:
            print(f"{program}: up to date ({summary})")
        return 1 if stale else 0
    for path, text in outputs:
        write_atomically(path, text.encode("utf-8"))
    print(f"{program}: wrote {' and '.join(p.name for p, _ in outputs)} ({summary})")
    return 0


def describe_difference(old, new):
    old_lines, new_lines = old.split("\n"), new.split("\n")
    differing = [i for i in range(max(len(old_lines), len(new_lines)))
                 if (old_lines[i] if i < len(old_lines) else None)
                 != (new_lines[i] if i < len(new_lines) else None)]
    out = [f"{len(differing)} lines differ (committed file {old.count(chr(10))} lines, "
           f"generated {new.count(chr(10))} lines)"]
    for i in differing[:10]:
        out.append(f"  line {i + 1}:")
        out.append(f"    committed: {old_lines[i] if i < len(old_lines) else '(none)'}")
        out.append(f"    generated: {new_lines[i] if i < len(new_lines) else '(none)'}")
    if len(differing) > 10:
        out.append(f"  ... and {len(differing) - 10} more")
    return "\n".join(out)


def summary(stats, kinds):
    parts = [f"{stats[k]} {k}" for k in kinds]
    return (f"rows: {', '.join(parts)}; of the Unihan rows {stats['folded']} folded, "
            f"{stats['capped']} capped, {stats['touched']} either; {stats[SHARED]} {SHARED}")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="regenerate in memory and compare with the committed tables")
    parser.add_argument("--output", type=Path, default=TABLE,
                        help="where the main table goes (or, with --check, what to compare)")
    parser.add_argument("--supplementary-output", type=Path, default=SUPPLEMENTARY,
                        help="the same for the table of the characters above U+FFFF")
    parser.add_argument("--unicode-dir", type=Path, default=UNICODE_DIR,
                        help="folder with Unihan_*.txt.bz2 (default: %(default)s)")
    args = parser.parse_args(argv)
    try:
        tables, stats, supplementary_stats = generate(args.unicode_dir)
    except GenError as e:
        print(f"gen_chartable: {e}", file=sys.stderr)
        return 2
    outputs = [
        (args.output, tables.main,
         summary(stats, RULES)),
        (args.supplementary_output, tables.supplementary,
         summary(supplementary_stats, (MODERN, SIMPLIFIED) + OLDER_FIELDS + (NONE,))),
    ]
    if args.check:
        outdated = 0
        for path, text, counts in outputs:
            try:
                committed = path.read_bytes()
            except OSError as e:
                print(f"gen_chartable: cannot read {path}: {e}", file=sys.stderr)
                return 2
            if committed != text.encode("utf-8"):
                print(f"gen_chartable: {path} is not what the generator makes from "
                      f"Unihan {UNICODE_VERSION} and data/:\n"
                      + describe_difference(committed.decode("utf-8", "replace"), text)
                      + "\nRegenerate it with /usr/bin/python3 tools/gen_chartable.py",
                      file=sys.stderr)
                outdated += 1
            else:
                print(f"gen_chartable: {path} is up to date ({counts})")
        return 1 if outdated else 0
    for path, text, counts in outputs:
        write_atomically(path, text.encode("utf-8"))
        print(f"gen_chartable: wrote {path} ({counts})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
