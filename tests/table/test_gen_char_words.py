"""Rules of tools/gen_char_words.py on small hand-made entries: which CC-CEDICT entries
give a word and its reading, and the order a character's words are offered in.

Run with Debian's interpreter (python3-icu): /usr/bin/python3 -m unittest test_gen_char_words
"""
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import cedict  # noqa: E402
import gen_char_words as gen  # noqa: E402


def entry(traditional, simplified, pinyin, *senses):
    return cedict.Entry(traditional, simplified, tuple(pinyin.split()), senses)


class WordReadings(unittest.TestCase):
    def test_which_entries_give_words(self):
        readings = gen.word_readings([
            entry("銀行", "银行", "yin2 hang2", "bank"),
            entry("看好", "看好", "kan1 hao3", "to look after"),
            entry("看好", "看好", "kan4 hao3", "to regard as promising", "to think well of"),  # more senses
            entry("長城", "长城", "Chang2 cheng2", "the Great Wall"),       # a proper noun only
            entry("王八", "王八", "wang2 ba1", "tortoise", "(vulgar) cuckold"),
            entry("人", "人", "ren2", "person"),                            # one character
            entry("一二三四五", "一二三四五", "yi1 er4 san1 si4 wu3", "1-5"),  # five
            entry("不對", "不对", "bu2 dui4", "wrong"),                       # no tone sandhi
        ], {})
        self.assertEqual(readings["银行"], (["yín", "háng"], {"銀行"}))
        self.assertEqual(readings["看好"], (["kàn", "hǎo"], set()))
        self.assertEqual(readings["不对"][0], ["bù", "duì"])
        for word in ("长城", "王八", "人", "一二三四五"):
            self.assertNotIn(word, readings)

    def test_neutral_tone_counts_as_the_letters_reading(self):
        self.assertEqual(gen.toneless("de"), "de")
        self.assertEqual(gen.toneless("dé"), "de")
        self.assertEqual(gen.toneless("mɑ"), "ma")


class Order(unittest.TestCase):
    def test_the_most_frequent_word_of_each_common_reading_first(self):
        words = [
            (9922, "还是", ["hái", "shi"], "hái"),
            (5000, "还有", ["hái", "yǒu"], "hái"),
            (836, "还原", ["huán", "yuán"], "huán"),
            (584, "归还", ["guī", "huán"], "huán"),
        ]
        self.assertEqual([w[1] for w in gen.offered_order(words)], ["还是", "还原", "还有", "归还"])

    def test_a_rare_reading_waits_its_turn(self):
        words = [(10000, "行为", ["xíng", "wéi"], "xíng"), (100, "行伍", ["háng", "wǔ"], "háng"),
                 (5000, "行动", ["xíng", "dòng"], "xíng")]
        # 100 is less than 1/50 of 10,000: háng is no common reading here.
        self.assertEqual([w[1] for w in gen.offered_order(words)], ["行为", "行动", "行伍"])

    def test_at_most_max_words_and_ties_by_code_point(self):
        words = [(10, chr(0x4E00 + i) + "甲", ["x", "jiǎ"], "jiǎ") for i in range(gen.MAX_WORDS + 3)]
        chosen = gen.offered_order(reversed(words))
        self.assertEqual(len(chosen), gen.MAX_WORDS)
        self.assertEqual(chosen, words[:gen.MAX_WORDS])


if __name__ == "__main__":
    unittest.main()
