"""bench/reading/extract_sets.py: how fortunes-zh's file becomes candidate
sentences for the blind prose set (wrapped lines, colour codes, which writers
count as modern prose).

    python3 test_extract_sets.py
"""
import pathlib
import sys
import tempfile
import unittest

BENCH = pathlib.Path(__file__).resolve().parent.parent.parent / "bench" / "reading"
sys.path.insert(0, str(BENCH))
import extract_sets  # noqa: E402

# Shaped like chinese.u8: fortunes between "%" lines, text wrapped without
# spaces and indented, the attribution coloured with ANSI codes.
FORTUNES = (
    "婚姻是一座围城，没有结婚的人，拼命想挤进去，\n"
    "    结了婚的人却拼命想向外爬。短句。\n"
    "\n"
    "    -- \x1b[1m钱钟书\x1b[32m《围城》\x1b[m\x1b[m\n"
    "%\n"
    "学而时习之，不亦说乎？有朋自远方来，不亦乐乎？人不知而不愠，不亦君子乎？\n"
    "    -- 论语\n"
    "%\n"
    "这是一个没有署名的句子，它不应该被选中，因为来源不明。\n"
    "%\n"
    "“如果你在 Debian 中遇到问题，请向他人求助。”他说，“这是一个很好的选择，值得一试！”\n"
    "\n"
    "    -- Debian 《行为准则》第三条\n"
)


class FortuneCandidates(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        (pathlib.Path(self.folder.name) / "chinese.u8").write_text(FORTUNES, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def test_modern_writers_only_whole_sentences_joined(self):
        got = [text for _, text in extract_sets.fortune_candidates(self.folder.name)]
        self.assertEqual(sorted(got), sorted([
            # the wrapped line joined without a space; "短句。" is too short
            "婚姻是一座围城，没有结婚的人，拼命想挤进去，结了婚的人却拼命想向外爬。",
            # a closing quote stays with its sentence, not at the next one's start
            "“如果你在 Debian 中遇到问题，请向他人求助。”",
            "他说，“这是一个很好的选择，值得一试！”",
        ]))

    def test_no_colour_code_or_attribution_left(self):
        for _, text in extract_sets.fortune_candidates(self.folder.name):
            self.assertNotIn("\x1b", text)
            self.assertNotIn("--", text)


if __name__ == "__main__":
    unittest.main(verbosity=2)
