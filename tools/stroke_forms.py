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
HOOK_MIN = 40
ROUND_BEND = 25  # units of a turn's line that run between down and right make it a curve
SHORT_CORNER = 0.4  # a 横撇's bend is shorter than this share of its 撇
BOX_TAIL = 75  # a 横折钩's hook is at least this long
FLAT_BOTTOM = 180  # a 竖弯钩's flat bottom is at least this long; a 斜钩's is not
HOOK_UP = (-50, -100)  # a hook between these angles goes up (斜钩); above, up-right; below, left
TURN_DOWN = 125
SHORT = 260  # a straight stroke shorter than this may be a 点
NA_LONG = 400  # a straight down-right stroke this long is a 捺, a shorter one a 点
# A rising stroke is a 提 before it is a 横 when it is steeper than TI_STEEP degrees,
# or than TI_RISE and shorter than TI_SHORT.
TI_RISE, TI_STEEP, TI_SHORT = 15, 30, 350

# Parts (a hook in lower case: l left or up-left, u up, t up-right) -> forms,
# likeliest first. Tried in order; the first pattern that matches the whole string
# wins.
SHAPES = [
    (r"H", ["横", "提", "点", "捺"]),
    (r"U?T|H[tu]", ["提", "横"]),
    (r"S", ["竖", "点", "撇"]),
    (r"N", ["捺", "点", "竖"]),
    (r"NH", ["捺", "点"]),
    (r"[SP]{1,3}|P[lu]|U?P", ["撇", "点", "竖", "竖钩"]),
    (r"[NSP]{1,3}U?[lU]", ["竖钩", "弯钩", "撇"]),
    (r"[SP][tT]", ["竖提"]),
    (r"P[HT]", ["撇折", "竖折", "提"]),
    (r"[SP]N?H", ["竖折", "竖弯"]),
    (r"[SP]N?H[HT]?[ut]|[SP]NHT", ["竖弯钩", "斜钩"]),
    (r"[SP]N", ["撇点", "点", "撇", "竖"]),
    (r"[SP]?N[HT]?[ut]|[SP]N?[ut]", ["斜钩", "竖弯钩", "卧钩"]),
    (r"N[HT]*l", ["卧钩", "斜钩"]),
    (r"[HT]S", ["横折", "横撇"]),
    (r"[HT]P", ["横撇", "横钩", "横折"]),
    (r"[HT][pl]", ["横钩", "横撇"]),
    (r"[HT][SP]l|[HT]SPl", ["横折钩", "横折"]),
    (r"[HT]SP", ["横折钩", "横撇"]),
    (r"[HT][SP][tT]", ["横折提"]),
    (r"[HT][SP]N?u", ["横斜钩", "横折弯钩", "横折钩"]),
    (r"[HT][SP]N", ["横折弯", "横折提"]),
    (r"[HT][SP]N?H", ["横折弯", "横折折"]),
    (r"[HT][SP]N?HT?[ut]|[HT][SP]N?T[ut]", ["横折弯钩", "横斜钩"]),
    (r"[HT]N[HT]?[ult]", ["横斜钩", "横折弯钩"]),
    (r"[HT]P[NS]+[SP]?[lu]|[HT]PH?[SP][lu]|[HT][SP]N[SP]*[lu]", ["横撇弯钩"]),
    (r"[HT][SP]HP|[HT][SP]Hl", ["横折折撇"]),
    (r"[SP]HP|[SP]Hl", ["竖折撇"]),
    (r"[SP]H[SP]l|[SP]HS?P?l", ["竖折折钩"]),
    (r"[SP]H[SP]", ["竖折折", "竖折撇"]),
    (r"[HT][SP]H[SP]", ["横折折折", "横折折撇"]),
    (r"[HT][SP]H[SP]+[lu]", ["横折折折钩"]),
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
    # A short leading part that turns into a down or down-left part (or a 横 into a
    # down-right one) is the brush's entry.
    if len(out) > 1 and out[0][1] < ENTRY_LIMIT and (out[0][0] == "N" and out[1][0] in "SP"
                                                    or out[0][0] == "H" and out[1][0] == "N" and out[0][1] < 100):
        out.pop(0)
    # After a 横, a part down to TURN_DOWN degrees is the 竖 of a 横折 that leans left.
    out = [("S", p[1], p[2]) if i == 1 and out[0][0] in "HT" and p[0] == "P" and p[2] <= TURN_DOWN else p
           for i, p in enumerate(out)]
    joined = []
    for p in out:
        if joined and joined[-1][0] == p[0]:
            joined[-1] = (p[0], joined[-1][1] + p[1], p[2])
        else:
            joined.append(p)
    return joined


def _rounded(points):
    """Whether the first turn from down to rightwards is a curve (竖弯) or a corner (竖折):
    the length of the line between the two that runs neither down nor right."""
    pts = [(float(x), -float(y)) for x, y in points]
    bend, seen_down = 0.0, False
    for a, b in zip(pts, pts[1:]):
        angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        if angle >= 70:
            seen_down, bend = True, 0.0
        elif seen_down and angle <= 15:
            return bend >= ROUND_BEND
        elif seen_down:
            bend += length
    return False


def shape(points):
    """The parts as a string, the hook in lower case: 'HSu' for a 横折钩."""
    ps = parts(points)
    if not ps:
        return ""
    total = sum(p[1] for p in ps)
    letters = [p[0] for p in ps]
    last = ps[-1]
    if len(ps) > 1 and last[1] < HOOK_MIN:
        letters.pop()  # the brush leaving the paper, no hook
    elif len(ps) > 1 and last[1] < min(HOOK_LIMIT, HOOK_SHARE * total) and last[0] in "UTP" and ps[-2][0] != last[0]:
        angle = last[2]
        letters[-1] = "t" if HOOK_UP[0] < angle < 0 else "u" if HOOK_UP[1] < angle <= HOOK_UP[0] else "l"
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
            if s == "N" and total < NA_LONG or s in ("S", "P", "SP") and short:
                names.sort(key=lambda n: n != "点")
            if s == "H" and total >= NA_LONG:
                names.sort(key=lambda n: n != "捺")  # a flat 捺 (之) where the class is 4
            if re.fullmatch(r"[SP]N?H", s) and _rounded(points):
                names.sort(key=lambda n: n != "竖弯")
            if re.fullmatch(r"[HT][SP]N?H", s) and not _rounded(points):
                names.sort(key=lambda n: n != "横折折")
            if s == "HSl" and ps[-1][1] < BOX_TAIL:
                names.sort(key=lambda n: n != "横折")  # a box's corner running on into its floor (口)
            if s == "HSP" and ps[1][1] < SHORT_CORNER * ps[2][1]:
                names.sort(key=lambda n: n != "横撇")  # the 撇 of a 横撇 that bends (设, 没)
            flat = [p for p in ps[1:-1] if p[0] in "HT"]
            if re.fullmatch(r"[SPN]+[HT]+[ut]", s):
                flat_long = flat and flat[0][1] >= FLAT_BOTTOM and flat[0][2] < RISE_LIMIT / 2
                names.sort(key=lambda n: n != ("竖弯钩" if flat_long else "斜钩"))
            if s in ("H", "T") and ps and (ps[0][2] < -TI_STEEP or ps[0][2] < -TI_RISE and total < TI_SHORT):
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
