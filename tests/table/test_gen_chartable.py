"""Rules of tools/gen_chartable.py that the committed table alone does not show.

Run with Debian's interpreter (python3-icu): /usr/bin/python3 -m unittest test_gen_chartable
"""
import bz2
import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import gen_chartable as gen  # noqa: E402


class Readings(unittest.TestCase):
    def test_folding_into_the_inventory(self):
        cases = [
            ("ma", "mɑ"), ("huà", "huà"), ("lüè", "lüè"), ("nǚ", "nǚ"),
            ("ê̄", "ē"), ("ế", "é"), ("ê̌", "ě"), ("ề", "è"), ("ê", "e"),
            ("ḿ", "m"), ("m̀", "m"), ("ńg", "ng"), ("ňg", "ng"), ("ǹ", "n"),
        ]
        for source, folded in cases:
            with self.subTest(source=source):
                self.assertEqual(gen.fold(source), folded)
                self.assertLessEqual(set(folded), gen.INVENTORY)

    def test_order_base_letters_then_tone_marks(self):
        builder = gen.Readings()
        cases = [
            (["ā", "á", "ǎ", "à", "a"], "á,à,ǎ,ā,ɑ"),
            (["huò", "huó", "hú", "hé", "huo", "hè"], "hé,hè,hú,huo,huó,huò"),
            (["si", "e", "a"], "ɑ,e,si"),
            (["zhōng", "zhòng"], "zhòng,zhōng"),
        ]
        for readings, field in cases:
            with self.subTest(field=field):
                self.assertEqual(builder.build(readings, 20)[0], field)

    def test_duplicates_after_folding_and_capping(self):
        builder = gen.Readings()
        self.assertEqual(builder.build(["ńg", "ňg", "ǹg"], 20), ("ng", True, False))
        # Source order decides what fits; the reading that would overflow is left out.
        self.assertEqual(builder.build(["xǔ", "hǒu", "hōu", "gòu", "gōu", "gū"], 20),
                         ("gòu,gōu,hǒu,hōu,xǔ", False, True))
        self.assertEqual(builder.build(["chéng", "zhēng", "chēng", "tīng"], 19)[0],
                         "chéng,chēng,zhēng")

    def test_dictionary_locations_are_dropped(self):
        self.assertEqual(gen.raw_readings("kXHC1983", "0318.040:fēn 0324.040,0324.071*:fèn"),
                         ["fēn", "fèn"])
        self.assertEqual(gen.raw_readings("kHanyuPinyin", "10321.030:fēn,fèn 10322.010:bàn"),
                         ["fēn", "fèn", "bàn"])
        self.assertEqual(gen.raw_readings("kMandarin", "fà fǎ"), ["fà", "fǎ"])


class Coverage(unittest.TestCase):
    def test_every_character_of_the_official_list_has_a_line(self):
        """The 8,105 characters of kTGHZ2013: those of the BMP in the main table (which the
        window reads), those above U+FFFF in the supplementary table."""
        official = gen.read_unihan(gen.UNICODE_DIR, "Readings", {"kTGHZ2013"})
        keys = {}
        for path in (gen.TABLE, gen.SUPPLEMENTARY):
            for line in path.read_text(encoding="utf-8").splitlines():
                keys[line[1:line.index('"', 1)]] = path
        self.assertEqual(len(official), 8105)
        missing = [f"U+{cp:04X}" for cp in official
                   if keys.get(chr(cp)) != (gen.TABLE if cp <= 0xFFFF else gen.SUPPLEMENTARY)]
        self.assertEqual(missing, [])
        self.assertEqual(sum(1 for cp in official if cp > 0xFFFF), 196)


def run(argv):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = gen.main(argv)
    return code, out.getvalue() + err.getvalue()


class Runs(unittest.TestCase):
    def test_other_unihan_version_is_refused_and_nothing_is_written(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = Path(tmp)
            with bz2.open(tmp / "Unihan_IRGSources.txt.bz2", "wt", encoding="utf-8") as f:
                f.write("#\n# Unihan_IRGSources.txt\n# Unicode version: 14.0.0\n#\n"
                        "U+4E00\tkTotalStrokes\t1\n")
            table = tmp / "chartable.txt"
            table.write_text("old\n", encoding="utf-8")
            code, message = run(["--unicode-dir", str(tmp), "--output", str(table)])
            self.assertNotEqual(code, 0)
            self.assertIn("14.0.0", message)
            self.assertIn("15.0.0", message)
            self.assertEqual(table.read_text(encoding="utf-8"), "old\n")
            self.assertEqual(sorted(p.name for p in tmp.iterdir()),
                             ["Unihan_IRGSources.txt.bz2", "chartable.txt"])

    def test_check_names_the_lines_that_differ(self):
        committed = gen.TABLE.read_text(encoding="utf-8").split("\n")
        committed[20830] = committed[20830].replace("fèn,fēn", "fēn")  # line 20,831: 分
        with tempfile.TemporaryDirectory() as tmp:
            table = Path(tmp) / "chartable.txt"
            table.write_text("\n".join(committed), encoding="utf-8")
            code, message = run(["--check", "--output", str(table)])
        self.assertEqual(code, 1)
        self.assertIn("1 lines differ", message)
        self.assertIn("line 20831", message)
        self.assertIn('"分"\t4\t"fèn,fēn"', message)

    def test_check_covers_the_supplementary_table(self):
        committed = gen.SUPPLEMENTARY.read_text(encoding="utf-8")
        self.assertIn('\n"\U0002B5AE"\t12\t"yǐ"\n', committed)
        with tempfile.TemporaryDirectory() as tmp:
            table = Path(tmp) / "chartable-supplementary.txt"
            table.write_text(committed.replace('"\U0002B5AE"\t12\t"yǐ"', '"\U0002B5AE"\t12\t""'),
                             encoding="utf-8")
            code, message = run(["--check", "--supplementary-output", str(table)])
        self.assertEqual(code, 1)
        self.assertIn("chartable.txt is up to date", message)
        self.assertIn("1 lines differ", message)
        self.assertIn('"\U0002B5AE"\t12\t"yǐ"', message)


if __name__ == "__main__":
    unittest.main()
