"""The stroke orders: the committed data against a hand-checked sample, and the rules
of tools/stroke_forms.py and tools/gen_stroke_order.py the data alone does not show.

Run with Debian's interpreter: /usr/bin/python3 -m unittest test_gen_stroke_order
"""
import hashlib
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import gen_stroke_order  # noqa: E402
import stroke_forms  # noqa: E402

SAMPLE = Path(__file__).resolve().parent / "stroke-order-sample.tsv"


def committed_orders():
    forms = {}
    for line in (ROOT / "data/stroke-forms.txt").read_text(encoding="utf-8").splitlines():
        code, name, _, _ = line.split("\t")
        forms[code] = name
    orders = {}
    for line in (ROOT / "data/stroke-order.txt").read_text(encoding="utf-8").splitlines():
        char, codes = line.split("\t")
        orders[char] = [forms[c] for c in codes]
    return orders


def to_median(*moves, start=(100, 800)):
    """A median line (y up, as hanzi-writer-data has it) from moves (dx, dy), dy down."""
    x, y = start
    points = [(x, y)]
    for dx, dy in moves:
        x, y = x + dx, y - dy
        points.append((x, y))
    return tuple(points)


class CommittedData(unittest.TestCase):
    def test_sample_as_checked_by_hand(self):
        orders = committed_orders()
        for line in SAMPLE.read_text(encoding="utf-8").splitlines():
            if line.startswith("#"):
                continue
            char, names = line.split("\t")
            with self.subTest(char=char):
                self.assertEqual(orders.get(char), names.split(" "))

    def test_every_form_has_a_name_and_a_class(self):
        self.assertEqual(len({f.code for f in stroke_forms.FORMS}), len(stroke_forms.FORMS))
        for form in stroke_forms.FORMS:
            self.assertIn(form.five_class, range(1, 6))
            if form.stroke_char:
                self.assertTrue(0x31C0 <= ord(form.stroke_char) <= 0x31E3, form.name)


class MedianRules(unittest.TestCase):
    CASES = [  # moves, Rime's class, form
        (((300, -20),), 1, "横"),
        (((150, -120),), 1, "提"),
        (((0, 400),), 2, "竖"),
        (((0, 400), (-90, -60)), 2, "竖钩"),
        (((-200, 300),), 3, "撇"),
        (((80, 100),), 4, "点"),
        (((300, 400),), 4, "捺"),
        (((300, 0), (0, 300)), 5, "横折"),
        (((0, 300), (300, 0)), 5, "竖折"),
        (((0, 250), (15, 30), (20, 15), (250, 0)), 5, "竖弯"),
        (((300, 0), (0, 300), (-80, -60)), 5, "横折钩"),
        (((0, 300), (300, 0), (0, 300), (-80, -60)), 5, "竖折折钩"),
        (((300, 0), (0, 200), (300, 0), (0, 200), (-80, -60)), 5, "横折折折钩"),
    ]

    def test_forms_read_from_median_lines(self):
        for moves, five_class, form in self.CASES:
            with self.subTest(form=form):
                self.assertEqual(stroke_forms.decide(to_median(*moves), five_class), (form, True))

    def test_rimes_class_wins_where_the_line_has_no_form_of_it(self):
        # A straight 横 where Rime says 折: a turning form, listed as a disagreement.
        name, agreed = stroke_forms.decide(to_median((300, 0)), 5)
        self.assertFalse(agreed)
        self.assertEqual(stroke_forms.BY_NAME[name].five_class, 5)
        self.assertEqual(stroke_forms.decide(to_median((0, 400)), 1), ("横", False))


class Sources(unittest.TestCase):
    def test_an_unreadable_or_changed_rime_dictionary_stops_the_generator(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = Path(folder) / "stroke.dict.yaml"
            with self.assertRaises(gen_stroke_order.GenError):
                gen_stroke_order.read_rime(missing)
            missing.write_bytes(b"---\n...\n\xe4\xb8\x80\th\n")
            with self.assertRaisesRegex(gen_stroke_order.GenError, "sha256"):
                gen_stroke_order.read_rime(missing)

    def test_main_fails_when_a_source_cannot_be_read(self):
        with mock.patch.object(gen_stroke_order, "RIME_DICT", Path("/nonexistent/stroke.dict.yaml")), \
                mock.patch("sys.stderr"):
            self.assertEqual(gen_stroke_order.main(["--check"]), 2)

    def test_rime_takes_the_mainland_entry_that_has_the_tables_count(self):
        self.assertEqual(gen_stroke_order.rime_sequence([(5, 5), (1, 2, 3)], 3), (1, 2, 3))
        self.assertEqual(gen_stroke_order.rime_sequence([(5, 5), (1, 2, 3)], 4), (5, 5))

    def test_curated_rows_are_refused_when_malformed(self):
        bad_rows = ["火\t点 撇 撇\n",  # no source
                    "火\t点 撇 撇 拐\tGF 0023\n",  # no such form
                    "火火\t点\tGF 0023\n",
                    "火\t点 撇 撇\tGF 0023\n"]  # 火 has four strokes
        for row in bad_rows:
            with self.subTest(row=row), tempfile.NamedTemporaryFile("w", suffix=".tsv", encoding="utf-8") as f:
                f.write(row)
                f.flush()
                with self.assertRaises(gen_stroke_order.GenError):
                    gen_stroke_order.read_decisions(Path(f.name), {"火": 4})

    def test_pinned_rime_digest_is_the_installed_files(self):
        data = gen_stroke_order.RIME_DICT.read_bytes()
        self.assertEqual(hashlib.sha256(data).hexdigest(), gen_stroke_order.RIME_SHA256)


if __name__ == "__main__":
    unittest.main()
