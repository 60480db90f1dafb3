"""Rules of tools/gen_radicals.py that the committed radicals alone do not show: which
evidence decides a form, and the curated files it refuses.

Run with Debian's interpreter (python3-icu): /usr/bin/python3 -m unittest test_gen_radicals
"""
import sys
import unittest
from collections import Counter
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import gen_radicals as gen  # noqa: E402

GENERATOR = gen.Generator(gen.UNICODE_DIR)


def printed(char, generator=GENERATOR):
    return generator.printed_radical(ord(char), Counter())


class Evidence(unittest.TestCase):
    def test_the_radicals_own_ideograph_keeps_its_form(self):
        for char, form in (("艸", "艸"), ("花", "艹"), ("辵", "辵"), ("这", "辶"), ("阜", "阜"), ("阳", "阝")):
            with self.subTest(char):
                self.assertEqual(printed(char), form)

    def test_a_radicals_ideograph_is_its_own_radical(self):
        # Unihan files 丬 and 黄 under 爿 and 黃, of which they are the simplified forms.
        for char in "丬黄讠水":
            with self.subTest(char):
                self.assertEqual(printed(char), char)

    def test_adobe_counts_decide_where_the_forms_differ(self):
        # 河 and 泉 have Adobe-Japan1 counts of their own: 3 strokes written, and 4.
        self.assertEqual(gen.adobe_radical_strokes(GENERATOR.adobe[ord("河")], "85"), 3)
        self.assertEqual(gen.adobe_radical_strokes(GENERATOR.adobe[ord("泉")], "85"), 4)
        self.assertEqual((printed("河"), printed("泉")), ("氵", "水"))

    def test_a_simplified_character_takes_its_traditional_forms_count(self):
        self.assertNotIn(ord("忆"), GENERATOR.adobe)  # 憶 has one: 忄
        self.assertEqual(printed("忆"), "忄")
        self.assertNotIn(ord("态"), GENERATOR.adobe)  # 態: 心
        self.assertEqual(printed("态"), "心")

    def test_the_lists_come_before_the_rules(self):
        bare = gen.Generator(gen.UNICODE_DIR, character_lists=False)
        cases = [  # character, by the rules alone, with the lists
            ("祀", "示", "礻"),  # the Japanese form counts 示's five strokes
            ("今", "亻", "人"),  # 亻 and 人 have the same count: the side form by default
            ("点", "火", "灬"),
            ("敲", "攵", "攴"),  # a side form of rule "always" that does not fit
            ("九", "乙", "丿"),  # an override of the modern standard
        ]
        for char, alone, listed in cases:
            with self.subTest(char):
                self.assertEqual(printed(char, bare), alone)
                self.assertEqual(printed(char), listed)

    def test_residual_is_unihans_where_the_stroke_count_is_too_small(self):
        _, radicals, _ = GENERATOR.generate()
        lines = dict((line.split("\t")[0], line.split("\t")[1:]) for line in radicals.splitlines())
        strokes = gen.table_strokes()
        table = dict(GENERATOR.radical_table())
        too_small = 0
        for char, (radical, residual) in lines.items():
            if strokes[char] < table[radical]:  # a few rare characters whose Unihan counts disagree
                too_small += 1
                self.assertEqual(int(residual), max(0, GENERATOR.rs[ord(char)][1]), char)  # 肀 is 聿.-2
            else:
                self.assertEqual(int(residual), strokes[char] - table[radical], char)
        self.assertGreater(too_small, 0)


class Refusals(unittest.TestCase):
    def generator_with(self, name, rows):
        real = gen.curated_rows

        def curated(file, columns):
            return rows if file == name else real(file, columns)

        with mock.patch.object(gen, "curated_rows", curated):
            return gen.Generator(gen.UNICODE_DIR)

    def test_bad_curated_rows(self):
        cases = [
            ("radical-side-forms.tsv", [["85", "氵", "3", "sometimes"]], "unknown radical or rule"),
            ("radical-side-forms.tsv", [["300", "氵", "3", "always"]], "unknown radical or rule"),
            ("radical-overrides.tsv", [["九", "丿", " "]], "name the convention"),
        ]
        for name, rows, message in cases:
            with self.subTest(rows=rows):
                with self.assertRaisesRegex(gen.GenError, message):
                    self.generator_with(name, rows)

    def test_listed_characters_and_radicals_must_exist(self):
        cases = [
            ("radical-positions.tsv", [["😀", "人"]], "not in chartable.txt"),
            ("radical-positions.tsv", [["今", "亼"]], "not in the radical table"),
            ("radical-overrides.tsv", [["九", "亼", "GF 0012-2009"]], "not in the radical table"),
        ]
        for name, rows, message in cases:
            with self.subTest(rows=rows):
                with self.assertRaisesRegex(gen.GenError, message):
                    self.generator_with(name, rows).generate()


if __name__ == "__main__":
    unittest.main()
