#!/usr/bin/python3
"""Stroke forms (笔形) and how a stroke's form is read from its median line.

The forms, their names as GF 0023-2020 and mainland textbooks give them, the CJK
Strokes character (U+31C0..U+31E3) that draws each where Unicode has one, and the
five-class code of the standard's 笔顺 tables (1 横/提, 2 竖/竖钩, 3 撇, 4 点/捺,
5 折: every other turning form). 竖撇 is named 撇, as the textbooks do. 折 alone
stands for a turning stroke whose form is not known.

Reading a median line (hanzi-writer-data: points in a 1024 box, y up)
-------------------------------------------------------------------
1. The y axis is turned to point down; the line is resampled every STEP units and
   each step gets a direction: H right (up to RISE_LIMIT degrees up or FALL_LIMIT
   down), T up-right, N down-right, S down, P down-left, U up, up-left or left.
2. Runs of one direction shorter than MIN_RUN units are given to their longer
   neighbour, so that a brush's entry and the small wobbles of a curve do not count
   as parts. The runs left are the stroke's parts, e.g. 横折钩 = H S U.
3. The last part is a hook when it is short (under HOOK_SHARE of the stroke and
   HOOK_LIMIT units) and turns away from the part before it.
4. The parts name a family of forms (SHAPES below); where one shape may be either of
   several forms the geometry cannot tell apart (点 or 撇 for a short stroke going
   down-left, 竖钩 or 弯钩, 横折 or 横撇 ...), candidates() gives all of them,
   likeliest first, and the generator takes the first of the five-class Rime gives.
"""

import math
import re
from collections import namedtuple

Form = namedtuple("Form", "code name stroke_char five_class")

# code: the byte that stands for the form in data/stroke-order.txt.
FORMS = [Form(code, name, char, cls) for code, (name, char, cls) in zip("abcdefghijklmnopqrstuvwxyzABCDEFG", [
    ("横", "\u31d0", 1), ("提", "\u31c0", 1), ("竖", "\u31d1", 2), ("竖钩", "\u31da", 2),
    ("撇", "\u31d2", 3), ("点", "\u31d4", 4), ("捺", "\u31cf", 4),
    ("横折", "\u31d5", 5), ("横撇", "\u31c7", 5), ("横钩", "\u31d6", 5), ("竖提", "\u31d9", 5),
    ("竖折", "\u31d7", 5), ("竖弯", "\u31c4", 5), ("竖弯钩", "\u31df", 5), ("撇点", "\u31db", 5),
    ("撇折", "\u31dc", 5), ("斜钩", "\u31c2", 5), ("卧钩", "\u31c3", 5), ("弯钩", "\u31c1", 5),
    ("横折钩", "\u31c6", 5), ("横折提", "\u31ca", 5), ("横折弯", "\u31cd", 5), ("横折弯钩", "\u31c8", 5),
    ("横撇弯钩", "\u31cc", 5), ("横折折撇", "\u31cb", 5), ("竖折撇", "", 5), ("竖折折钩", "\u31c9", 5),
    ("横斜钩", "\u31e0", 5), ("横折折", "\u31c5", 5), ("横折折折", "\u31ce", 5), ("横折折折钩", "\u31e1", 5),
    ("竖折折", "\u31de", 5),
    # A turning stroke whose form no source gives: the five-class name alone.
    ("折", "", 5)])]
BY_NAME = {f.name: f for f in FORMS}
BY_CODE = {f.code: f for f in FORMS}

LEAD_IN = 70
MIN_PART = 60
ENTRY_LIMIT = 150
CORNER = 50  # degrees a part may turn before it is two parts
RISE_LIMIT, FALL_LIMIT = 22, 24  # degrees a 横 may rise or fall
HOOK_SHARE, HOOK_LIMIT = 0.3, 230
SHORT = 260  # a straight stroke shorter than this may be a 点
TI_RISE = 20  # a rising stroke steeper than this is a 提 before it is a 横

# Parts (hook as lower case: u up/left, t up-right, p down-left) -> forms, likeliest
# first. Tried in order; the first pattern that matches the whole string wins.
SHAPES = [
    (r"H", ["横", "提", "点"]),
    (r"U?T|Ht", ["提", "横"]),
    (r"S", ["竖", "点", "撇"]),
    (r"N", ["捺", "点", "竖"]),
    (r"NH", ["捺", "点"]),
    (r"[SP]{1,3}[Pp]?|P[ul]|U?P", ["撇", "点", "竖", "竖钩"]),
    (r"[NSP]{1,3}U?[upU]", ["竖钩", "弯钩", "撇"]),
    (r"[SP][tT]", ["竖提"]),
    (r"[SP]N?H", ["竖折", "竖弯"]),
    (r"[SP]N?H?T?[ut]|[SP]NT", ["竖弯钩"]),
    (r"[SP]N", ["撇点", "点", "撇", "竖"]),
    (r"P[HT]", ["撇折", "提"]),
    (r"[SP]?NT?[ut]", ["斜钩", "卧钩"]),
    (r"N?H[Tt]?u|N[HT]+[ut]", ["卧钩", "斜钩"]),
    (r"[HT]S", ["横折", "横撇"]),
    (r"[HT]P", ["横撇", "横折"]),
    (r"[HT]P|[HT][pt]", ["横撇", "横钩", "横折"]),
    (r"[HT][SP][up]|[HT]SPu", ["横折钩"]),
    (r"[HT]SP", ["横折钩", "横撇"]),
    (r"[HT][SP][tT]", ["横折提"]),
    (r"[HT][SP]N", ["横折弯", "横折提"]),
    (r"[HT][SP]N?H", ["横折折", "横折弯"]),
    (r"[HT][SP]N?H?T?[ut]", ["横折弯钩", "横斜钩"]),
    (r"[HT]N[HT]?[utp]|[HT]NH?u", ["横斜钩", "横折弯钩"]),
    (r"[HT]P[NS]+[SP]?[up]|[HT]PH?[SP][up]", ["横撇弯钩"]),
    (r"[HT][SP]HP|[HT][SP]Hp", ["横折折撇"]),
    (r"[SP]HP|[SP]Hp", ["竖折撇"]),
    (r"[SP]H[SP][up]|[SP]HS?P?[up]", ["竖折折钩"]),
    (r"[SP]H[SP]", ["竖折折"]),
    (r"[HT][SP]H[SP]", ["横折折折"]),
    (r"[HT][SP]H[SP]+[up]", ["横折折折钩"]),
]
_COMPILED = [(re.compile(pattern), names) for pattern, names in SHAPES]

# What a five-class code is called where the parts match no form of that class, and
# where a character has no median lines at all: the standard's names of the classes.
CLASS_DEFAULT = {1: "横", 2: "竖", 3: "撇", 4: "点"}
CLASS_NAMES = {1: "横", 2: "竖", 3: "撇", 4: "点", 5: "折"}


def _direction(dx, dy):
    angle = math.degrees(math.atan2(dy, dx))  # y down: positive is downwards
    if -RISE_LIMIT < angle <= FALL_LIMIT:
        return "H"
    if -80 < angle <= -RISE_LIMIT:
        return "T"
    if FALL_LIMIT < angle <= 66:
        return "N"
    if 66 < angle <= 112:
        return "S"
    if 112 < angle <= 180:
        return "P"
    return "U"


def _turn(a, b):
    """Degrees from direction a to direction b, in (-180, 180]."""
    d = (b - a) % 360
    return d - 360 if d > 180 else d


def parts(points):
    """[(direction, length, chord angle)] of the median line's parts, in order."""
    pts = [(float(x), -float(y)) for x, y in points]
    segs = []  # (angle, length, start, end)
    for a, b in zip(pts, pts[1:]):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if length > 0:
            segs.append((math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), length, a, b))
    # The brush's entry: short first segments that turn into the stroke.
    while len(segs) > 1 and segs[0][1] < LEAD_IN and abs(_turn(segs[0][0], segs[1][0])) > 25:
        segs = segs[1:]
    groups = []
    for seg in segs:
        if groups and abs(_turn(groups[-1][0][0], seg[0])) <= CORNER:
            groups[-1].append(seg)
        else:
            groups.append([seg])
    out = []
    for g in groups:
        a, b = g[0][2], g[-1][3]
        chord = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        out.append((_direction(b[0] - a[0], b[1] - a[1]), sum(s[1] for s in g), chord))
    # A short part inside the line is the round of a corner; a short part going on
    # down-right after a 横 is the brush's press at its end.
    out = [p for i, p in enumerate(out) if p[1] >= MIN_PART or i == len(out) - 1 or len(out) == 1]
    if len(out) > 1 and out[-1][0] == "N" and out[-1][1] < MIN_PART and out[-2][0] == "H":
        out.pop()
    # A leading down-right part before a down or down-left one is the brush's entry.
    if len(out) > 1 and out[0][0] == "N" and out[1][0] in "SP" and out[0][1] < ENTRY_LIMIT:
        out.pop(0)
    joined = []
    for p in out:
        if joined and joined[-1][0] == p[0]:
            joined[-1] = (p[0], joined[-1][1] + p[1], p[2])
        else:
            joined.append(p)
    return joined


def shape(points):
    """The parts as a string, the hook in lower case: 'HSu' for a 横折钩."""
    ps = parts(points)
    if not ps:
        return ""
    total = sum(p[1] for p in ps)
    letters = [p[0] for p in ps]
    last = ps[-1]
    if len(ps) > 1 and last[1] < min(HOOK_LIMIT, HOOK_SHARE * total) and last[0] in "UTP" and ps[-2][0] != last[0]:
        letters[-1] = last[0].lower()
    return "".join(letters)


def candidates(points):
    """The forms the median line may be, likeliest first (names); [] for none."""
    s = shape(points)
    ps = parts(points)
    total = sum(p[1] for p in ps)
    for pattern, names in _COMPILED:
        if pattern.fullmatch(s):
            names = list(names)
            short = total < SHORT * 0.6
            if s == "N" and total < SHORT or s in ("S", "P", "SP") and short:
                names.sort(key=lambda n: n != "点")
            if s in ("H", "T") and ps and ps[0][2] < -TI_RISE:
                names.sort(key=lambda n: n != "提")
            return names
    return []


def decide(points, five_class):
    """(form name, whether the geometry agreed with the five-class code)."""
    names = candidates(points)
    for name in names:
        if BY_NAME[name].five_class == five_class:
            return name, True
    if five_class in CLASS_DEFAULT:
        s = shape(points)
        if five_class == 2 and s.endswith("u"):
            return "竖钩", False
        if five_class == 1 and s.startswith("T"):
            return "提", False
        if five_class == 4 and s == "N":
            return "捺", False
        return CLASS_DEFAULT[five_class], False
    turning = [n for n in names if BY_NAME[n].five_class == 5]
    if turning:
        return turning[0], False
    s = shape(points)
    return {"H": "横折", "T": "横折", "S": "竖折", "P": "撇折", "N": "竖弯"}.get(s[:1], "横折"), False


def geometric(points):
    """The form the geometry alone gives (its likeliest candidate), or None."""
    names = candidates(points)
    return names[0] if names else None
