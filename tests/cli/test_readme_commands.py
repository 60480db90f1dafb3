#!/usr/bin/python3
"""Runs every command of the README's ```sh blocks on small fixtures.

Each command (a line of a block, with its continuation lines) must have a row
in COMMANDS: either how its output is checked, or why it is not run here (and
which test runs it instead). A command the table does not know fails the test,
so an example added to the README is checked from its first day.

    test_readme_commands.py README QUORRAVEL_LOOKUP
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

README = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 2 else None
LOOKUP = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else None

POEM = "床前明月光，疑是地上霜。\n举头望明月，低头思故乡。\n"
FIXTURES = {
    "text.txt": "中国",
    "a.txt": "汉字",
    "lesson-12.txt": POEM,
    "lesson.txt": POEM,
    "静夜思.txt": POEM,
    "book.txt": POEM * 3 + "明明白白\n",
}


def readme_commands(text):
    """The commands of the ```sh blocks, continuation lines joined, comments dropped."""
    commands, block, pending = [], False, ""
    for line in text.splitlines():
        if line.startswith("```"):
            block = line.strip() == "```sh"
            continue
        if not block:
            continue
        line = pending + line.strip()
        if line.endswith("\\"):
            pending = line[:-1].rstrip() + " "
            continue
        pending = ""
        command = re.sub(r"\s{2,}#.*$", "", line).strip()  # a comment stands apart
        if command and not command.startswith("#"):
            commands.append(command)
    return commands


def run(command, stdin=""):
    return subprocess.run(["bash", "-c", command], input=stdin.encode(), capture_output=True, check=True).stdout


def lines(data):
    return data.decode("utf-8").splitlines()


def tsv_rows(data):
    return [line.split("\t") for line in lines(data)]


# Why a command is not run by this test.
NOT_HERE = {
    "bash scripts/run.sh": "starts the window; CI runs the test command, which builds the same",
    "bash scripts/test.sh": "is what CI runs",
    "bash scripts/package.sh": "builds the .deb: the package tests (label package) run it",
    "sudo apt-get install ./build-deb/quorravel_*.deb": "installs the .deb: the package tests install and purge it",
    "bash scripts/build-windows.sh": "cross-builds: scripts/test-windows.sh runs it",
    "/usr/bin/python3 tools/gen_chartable.py": "rewrites data/: its --check runs as a test",
    "/usr/bin/python3 tools/gen_chartable.py --check": "runs as the table generator's test",
    "bash scripts/make-icons.sh": "rewrites the icons: the icon checks test what it made",
}


class ReadmeCommands(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        for name, text in FIXTURES.items():
            Path(cls.dir.name, name).write_text(text, encoding="utf-8")
        os.chdir(cls.dir.name)
        os.environ["PATH"] = f"{LOOKUP.parent}{os.pathsep}{os.environ['PATH']}"
        cls.commands = readme_commands(README.read_text(encoding="utf-8"))

    @classmethod
    def tearDownClass(cls):
        os.chdir("/")
        cls.dir.cleanup()

    def table_line(self, character):
        """The line quorravel-lookup gives one character, as the reference."""
        return lines(run(f"quorravel-lookup {character}"))[0]

    # Each check gets the command's standard output.
    def check_lines_of_zhongguo(self, out):
        self.assertEqual(lines(out), [self.table_line("中"), self.table_line("国")])
        self.assertTrue(lines(out)[0].startswith('"中"\t'))

    def check_dash_text(self, out):
        self.assertEqual(lines(out), ['"-"', '"x"'])

    def check_files_in_order(self, out):
        self.assertEqual(lines(out), [self.table_line(c) for c in "汉字中国"])

    def check_version(self, out):
        first, second = lines(out)[:2]
        self.assertRegex(first, r"^quorravel-lookup \d+\.\d+\.\d+$")
        self.assertRegex(second, r"^character table: \d+ lines$")

    def check_lesson_csv(self, _):
        data = Path("生字表.csv").read_bytes()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "Excel's byte-order mark")
        rows = [line.split(",") for line in data[3:].decode("utf-8").split("\r\n") if line]
        header, body = rows[0], rows[1:]
        characters = [row[header.index("character")] for row in body]
        self.assertEqual(sorted(set(characters)), sorted(characters), "each character once")
        self.assertIn("床", characters)
        if "strokes" in header:
            strokes = [int(row[header.index("strokes")]) for row in body if row[header.index("strokes")]]
            self.assertEqual(strokes, sorted(strokes))

    def check_frequency_list(self, out):
        rows = [row for row in tsv_rows(out) if row[0] != "character"]
        counts = [int(row[4]) for row in rows]
        self.assertEqual(counts, sorted(counts, reverse=True), "most-read first")
        self.assertEqual(rows[0][0], "明")  # 2 a poem, 3 poems, and 4 in 明明白白
        self.assertEqual(counts[0], 3 * 2 + 2)
        self.assertRegex(rows[0][3], r"^ming2$")

    def check_ruby_page(self, _):
        page = Path("静夜思.html").read_text(encoding="utf-8")
        self.assertTrue(page.lstrip().lower().startswith("<!doctype html>"))
        for character in "床前明月光疑是地上霜":
            self.assertIn(character, page)

    def check_page(self, name, characters):
        page = Path(name).read_text(encoding="utf-8")
        self.assertIn("size: A4", page)
        self.assertNotIn("<script", page.lower())
        for character in characters:
            self.assertIn(character, page)
        return page

    def check_titled_text_page(self, _):
        self.assertIn("静夜思", self.check_page("静夜思.html", "床前明月光"))

    def check_list_page(self, _):
        page = self.check_page("生字表.html", "床前明月光")
        for header in ("汉字", "读音", "笔画", "部首", "组词"):
            self.assertIn(header, page)

    def check_practice_page(self, _):
        # The characters are drawn, stroke by stroke, under their readings.
        page = self.check_page("字帖.html", ["chuáng", "qián", "míng", "yuè", "guāng"])
        self.assertIn("<svg", page)

    def check_radical_csv(self, _):
        data = Path("生字表.csv").read_bytes()[3:].decode("utf-8")
        header, first = data.split("\r\n")[:2]
        self.assertEqual(header.split(",")[:3], ["character", "reading", "radical"])
        self.assertTrue(first)

    def checks(self):
        return {
            "quorravel-lookup 中国": (self.check_lines_of_zhongguo, ""),
            "quorravel-lookup -- -x": (self.check_dash_text, ""),
            "quorravel-lookup < text.txt": (self.check_lines_of_zhongguo, ""),
            "quorravel-lookup -f a.txt -f -": (self.check_files_in_order, "中国"),
            "quorravel-lookup --version": (self.check_version, ""),
            "quorravel-lookup --format=csv --bom --unique --sort=strokes -f lesson-12.txt > 生字表.csv":
                (self.check_lesson_csv, ""),
            "quorravel-lookup --format=tsv --unique --count --tone=numbers -f book.txt | sort -t$'\\t' -k5,5nr "
            "| head -100": (self.check_frequency_list, ""),
            "quorravel-lookup --format=html -f 静夜思.txt > 静夜思.html": (self.check_ruby_page, ""),
            "quorravel-lookup --format=html --title=静夜思 -f 静夜思.txt > 静夜思.html": (self.check_titled_text_page, ""),
            "quorravel-lookup --format=html --page=list --sort=strokes "
            "--columns=character,reading,strokes,radical,words -f lesson.txt > 生字表.html": (self.check_list_page, ""),
            "quorravel-lookup --format=html --page=practice --trace=4 -f lesson.txt > 字帖.html":
                (self.check_practice_page, ""),
            "quorravel-lookup --format=csv --bom --unique --sort=radical "
            "--columns=character,reading,radical,residual,words -f lesson-12.txt > 生字表.csv":
                (self.check_radical_csv, ""),
        }

    def test_every_command_is_known(self):
        known = set(self.checks()) | set(NOT_HERE)
        unknown = [c for c in self.commands if c not in known]
        self.assertEqual(unknown, [], "README commands this test does not know: add them to its table")

    def test_commands_give_what_the_readme_says(self):
        checks = self.checks()
        ran = 0
        for command in self.commands:
            if command not in checks:
                continue
            check, stdin = checks[command]
            with self.subTest(command=command):
                check(run(command, stdin))
                ran += 1
        self.assertGreater(ran, 0, "no README command was run")


if __name__ == "__main__":
    unittest.main()
