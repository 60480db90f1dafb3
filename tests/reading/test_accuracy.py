"""bench/reading/accuracy.py: the set format, the reading spellings it
equates, the alignment of quorravel-lookup's items with the text, the plain
maximum matching, the scoring, and one whole run on a tiny fixture. Also
checks that the committed sets still label every polyphonic character of the
table, with one of its readings.

    python3 test_accuracy.py QUORRAVEL_LOOKUP
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
BENCH = HERE.parent.parent / "bench" / "reading"
sys.path.insert(0, str(BENCH))
import accuracy  # noqa: E402

LOOKUP = None
FIXTURE = HERE / "fixture.tsv"


def write_set(text):
    f = tempfile.NamedTemporaryFile("w", suffix=".tsv", encoding="utf-8", delete=False)
    f.write(text)
    f.close()
    return f.name


class SetFormat(unittest.TestCase):
    def test_fixture_indexes_code_points(self):
        s1, s2 = accuracy.load_set(FIXTURE)
        self.assertEqual((s1.ident, s1.labels), ("s1", {0: "zhōng", 3: "xíng"}))
        # 𠀀 is one code point (two UTF-16 units): 行 stays at index 2.
        self.assertEqual(s2.labels, {2: "háng", 3: "le"})
        self.assertEqual(s2.chars[2], "行")

    def test_bad_lines_are_refused(self):
        bad = {
            "no labels field": "x\t中\n",
            "label without reading": "x\t中\t0:\n",
            "label without index": "x\t中\tzhōng\n",
            "index past the end": "x\t中\t1:zhōng\n",
            "negative index": "x\t中\t-1:zhōng\n",
            "index twice": "x\t中国\t0:zhōng 0:zhòng\n",
            "extra field": "x\t中\t0:zhōng\tmore\n",
        }
        for why, line in bad.items():
            with self.subTest(why):
                with self.assertRaises(ValueError):
                    accuracy.load_set(write_set(line))


class Spellings(unittest.TestCase):
    def test_one_spelling_per_reading(self):
        same = [
            ("zhōng", "zhong1", "ZHŌNG", "zho\u0304ng"),  # marks, numbers, case, decomposed
            ("lǜ", "lv4", "lu:4", "lü4", "lu\u0308\u0300"),  # ü four ways
            ("le", "le5"),  # neutral tone
            ("nǚ", "nv3"),
            ("mɑ", "ma", "ma5"),  # the table writes some neutral tones with ɑ (U+0251)
        ]
        for group in same:
            with self.subTest(group[0]):
                self.assertEqual({accuracy.normalize(r) for r in group}, {accuracy.normalize(group[0])})
        different = [("zhōng", "zhòng"), ("lǜ", "lù"), ("le", "lè"), ("de", "dé")]
        for a, b in different:
            with self.subTest(f"{a} {b}"):
                self.assertNotEqual(accuracy.normalize(a), accuracy.normalize(b))
        self.assertIsNone(accuracy.normalize(""))
        self.assertIsNone(accuracy.normalize(None))

    def test_tone_only_differences_make_a_character_polyphonic(self):
        self.assertTrue(accuracy.is_polyphonic(["bú", "bù"]))
        self.assertFalse(accuracy.is_polyphonic(["yī"]))
        self.assertFalse(accuracy.is_polyphonic(["yī", "yi1"]))
        self.assertFalse(accuracy.is_polyphonic([]))


class LookupOutput(unittest.TestCase):
    sentences = accuracy.load_set(FIXTURE)

    def test_first_of_readings_without_a_reading_column(self):
        # White space gives no item; 𠀀 is one item.
        tsv = ("character\tstrokes\treadings\n中\t4\tzhòng,zhōng\n文\t4\twén\n行\t6\tháng,xíng\n"
               "第\t11\tdì\n𠀀\t2\thē\n行\t6\tháng,xíng\n了\t2\tle,liǎo\n")
        picks, has_reading = accuracy.parse_lookup_tsv(tsv, self.sentences)
        self.assertFalse(has_reading)
        self.assertEqual(picks, [["zhòng", "wén", None, "háng"], ["dì", "hē", "háng", "le"]])

    def test_reading_column_when_present(self):
        tsv = ("character\tstrokes\treadings\treading\n中\t4\tzhòng,zhōng\tzhōng\n文\t4\twén\twén\n"
               "行\t6\tháng,xíng\txíng\n第\t11\tdì\tdì\n𠀀\t2\thē\thē\n行\t6\tháng,xíng\tháng\n"
               "了\t2\tle,liǎo\t\n")
        picks, has_reading = accuracy.parse_lookup_tsv(tsv, self.sentences)
        self.assertTrue(has_reading)
        self.assertEqual(picks[0][3], "xíng")
        self.assertIsNone(picks[1][3])  # an empty reading is no reading

    def test_a_quoted_quotation_mark_is_one_item(self):
        sentence = accuracy.Sentence("q", '说"行"', {})
        tsv = ('character\tstrokes\treadings\treading\n说\t9\tshuō,shuì\tshuō\n""""\t\t\t\n'
               '行\t6\tháng,xíng\txíng\n""""\t\t\t\n')
        picks, _ = accuracy.parse_lookup_tsv(tsv, [sentence])
        self.assertEqual(picks, [["shuō", None, "xíng", None]])

    def test_items_that_match_no_character_are_an_error(self):
        tsv = "character\tstrokes\treadings\n中\t4\tzhòng\nX\t0\t\n"
        with self.assertRaises(RuntimeError):
            accuracy.parse_lookup_tsv(tsv, self.sentences)


class MaxMatching(unittest.TestCase):
    CEDICT = "\n".join([
        "# a comment [not an entry]",
        "銀行 银行 [yin2 hang2] /bank/",
        "行長 行长 [hang2 zhang3] /head of a bank/",
        "行 行 [hang2] /row/",
        "行 行 [xing2] /to walk/",
        "步行 步行 [bu4 xing2] /to go on foot/",
        "行動 行动 [xing2 dong4] /action/",
        "行人 行人 [xing2 ren2] /pedestrian/",
        "長 长 [chang2] /long/",
        "成長 成长 [cheng2 zhang3] /to grow/",
        "長大 长大 [zhang3 da4] /to grow up/",
        "長城 长城 [Chang2 cheng2] /the Great Wall/",
        "長城 长城 [chang2 cheng2] /a long wall/",
        "21三體綜合症 21三体综合症 [er4 shi2 yi1 san1 ti3 zong1 he2 zheng4] /Down syndrome/",
        "AA制 AA制 [A A zhi4] /Dutch treat/",
    ])

    def test_words_and_single_characters(self):
        words = accuracy.parse_cedict(self.CEDICT)
        self.assertEqual(words["银行"], ["yin2", "hang2"])
        self.assertEqual(words["长城"], ["chang2", "cheng2"])  # the lower-case entry, not the name
        self.assertEqual(words["行"], ["xing2"])  # its most used reading in the words, not its first entry
        self.assertEqual(words["长"], ["zhang3"])
        self.assertNotIn("21三体综合症", words)  # 21 is two characters but three syllables
        self.assertEqual(words["AA制"], ["A", "A", "zhi4"])

    def test_longest_word_first_from_the_left(self):
        words = accuracy.parse_cedict(self.CEDICT)
        s = accuracy.Sentence("x", "银行行长步行X", {})
        (picks,) = accuracy.max_matching(words, [s])
        self.assertEqual(picks, ["yin2", "hang2", "hang2", "zhang3", "bu4", "xing2", None])


class Scoring(unittest.TestCase):
    def test_right_total_and_misses(self):
        sentences = accuracy.load_set(FIXTURE)
        picks = [["zhong1", None, None, "háng"], ["dì", None, "HÁNG", None]]
        right, total, misses = accuracy.score(sentences, picks)
        self.assertEqual((right, total), (2, 4))
        self.assertEqual([(s.ident, i, want, got) for s, i, want, got in misses],
                         [("s1", 3, "xíng", "háng"), ("s2", 3, "le", None)])
        self.assertIn("【了】", accuracy.show_miss(*misses[1]))


class CommittedSets(unittest.TestCase):
    def test_every_polyphonic_character_labelled_with_a_table_reading(self):
        table = accuracy.load_table_readings()
        sets = sorted(BENCH.glob("*.tsv"))
        self.assertGreaterEqual(len(sets), 2)
        for path in sets:
            for s in accuracy.load_set(path):
                polyphonic = {i for i, c in enumerate(s.chars) if accuracy.is_polyphonic(table.get(c, []))}
                self.assertEqual(set(s.labels), polyphonic, f"{path.name} {s.ident}")
                for i, label in s.labels.items():
                    readings = {accuracy.normalize(r) for r in table[s.chars[i]]}
                    spelled = accuracy.normalize(label)
                    neutral_of_one = spelled.endswith("5") and spelled[:-1] in {r[:-1] for r in readings}
                    self.assertTrue(spelled in readings or neutral_of_one, f"{path.name} {s.ident}:{i} {label}")


class WholeRun(unittest.TestCase):
    def test_prints_figures_for_the_fixture(self):
        done = subprocess.run([sys.executable, str(BENCH / "accuracy.py"), "--no-peers",
                               "--lookup", LOOKUP, str(FIXTURE)], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        out = done.stdout
        self.assertIn("fixture.tsv: 2 sentences, 4 polyphonic occurrences", out)
        # The table writes 中 zhòng,zhōng and 行 háng,...: its first reading is right for 行 in 第𠀀行 and for 了.
        self.assertRegex(out, r"table's first reading\s+2/4\s+50\.00%")
        found = re.search(r"quorravel-lookup[^\n]*?\s(\d+)/4\s", out)
        self.assertIsNotNone(found, out)
        misses = [line for line in out.splitlines() if line.startswith("  s")]
        self.assertEqual(len(misses), 4 - int(found.group(1)))
        self.assertNotIn("pinyin-pro", out)


if __name__ == "__main__":
    LOOKUP = sys.argv.pop(1)
    unittest.main(verbosity=2)
