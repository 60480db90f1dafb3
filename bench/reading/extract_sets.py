#!/usr/bin/env python3
"""Draws the sentences of the reading sets from real Chinese text in Debian
packages, reproducibly (a fixed seed, sources sorted), and writes them as
`id<TAB>sentence<TAB>` lines for labelling by hand.

  extract_sets.py messages [--locale-dir DIR] [--count N]   > messages.raw
  extract_sets.py prose HANDBOOK_ZH_CN_HTML_DIR [--count N] > prose.raw
  extract_sets.py help GNOME_HELP_ZH_CN_DIR [--count N] > help.raw
  extract_sets.py blind-tech [--locale-dir DIR] [--count N] > blind-tech.raw
  extract_sets.py blind-prose FORTUNES_DIR [--count N] > blind-prose.raw

messages: the zh_CN translations (.mo) of the packages listed below, as
installed under /usr/share/locale (or --locale-dir).
prose: the paragraphs of the Debian Administrator's Handbook in zh-CN (the
html/zh-CN folder of the debian-handbook package), cut into sentences.
help: the paragraphs of GNOME's desktop help in zh_CN (the Mallard pages of
gnome-user-docs, /usr/share/help/zh_CN/gnome-help), cut into sentences.
blind-tech, blind-prose: text the engine was not developed on. blind-tech:
the zh_CN translations of other packages (BLIND_CATALOGS); blind-prose: the
quotations from modern prose writers in fortunes-zh's `chinese.u8`
(/usr/share/games/fortunes), cut into sentences.
See SOURCES.md for versions and licenses.
"""
import argparse
import gettext
import html.parser
import pathlib
import random
import re
import sys
import unicodedata

SEED = 16

# Message catalogs: domain -> Debian package that installs it.
CATALOGS = {
    "apt": "apt",
    "appstream": "appstream",
    "dpkg": "dpkg",
    "glib20": "libglib2.0-data",
    "gsettings-desktop-schemas": "gsettings-desktop-schemas",
    "gtk20": "libgtk2.0-common",
    "libc": "libc-l10n",
    "PackageKit": "packagekit",
    "systemd": "systemd",
}

# Catalogs of other packages, never looked at while the engine was written.
BLIND_CATALOGS = {
    "bash": "bash",
    "coreutils": "coreutils",
    "diffutils": "diffutils",
    "findutils": "findutils",
    "gettext-tools": "gettext",
    "git": "git",
    "gnupg2": "gnupg-l10n",
    "grep": "grep",
    "make": "make",
    "man-db": "man-db",
    "sed": "sed",
    "tar": "tar",
}

# fortunes-zh attributions (the text after "-- ") of modern prose; the rest
# of the file is classical text, poetry and the Debian reference manual.
MODERN_PROSE_AUTHORS = (
    "钱钟书", "尤瓦尔·赫拉利", "理查德·马修·斯托曼", "鲁迅", "一九二五年，鲁迅",
    "吴军", "老舍", "Debian 《行为准则》", "Eric S. Raymond",
)

# Line ids: one letter per set.
PREFIX = {"messages": "m", "prose": "p", "help": "h", "blind-tech": "t", "blind-prose": "f"}

HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff\U00020000-\U0003ffff]")


def han_count(text):
    return len(HAN.findall(text))


def clean(text):
    """One line of NFC text with single spaces; None if it cannot be one."""
    text = unicodedata.normalize("NFC", text)
    text = re.sub(r"\s+", " ", text).strip()
    return text or None


def message_candidates(locale_dir, catalogs=CATALOGS):
    for domain in sorted(catalogs):
        path = pathlib.Path(locale_dir) / f"{domain}.mo"
        with open(path, "rb") as f:
            catalog = gettext.GNUTranslations(f)._catalog
        texts = set()
        for key, value in catalog.items():
            if key == "" or not isinstance(value, str):
                continue
            for line in value.split("\n"):
                line = clean(line)
                if line and 8 <= han_count(line) and len(line) <= 80:
                    texts.add(line)
        for text in sorted(texts):
            yield domain, text


class ParagraphText(html.parser.HTMLParser):
    """The text of each paragraph (<p>, or Publican's <div class="para">)
    outside <pre>."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paragraphs, self.current, self.depth, self.pre = [], None, 0, 0

    def handle_starttag(self, tag, attrs):
        if tag == "pre":
            self.pre += 1
        elif self.current is not None:
            self.depth += tag != "br"
        elif not self.pre and (tag == "p" or (tag == "div" and ("class", "para") in attrs)):
            self.current, self.depth = [], 1

    def handle_endtag(self, tag):
        if tag == "pre":
            self.pre -= 1
        elif self.current is not None:
            self.depth -= 1
            if self.depth == 0:
                self.paragraphs.append("".join(self.current))
                self.current = None

    def handle_data(self, data):
        if self.current is not None and not self.pre:
            self.current.append(data)


def prose_candidates(folder, pattern):
    for path in sorted(pathlib.Path(folder).glob(pattern)):
        parser = ParagraphText()
        parser.feed(path.read_text(encoding="utf-8"))
        texts = set()
        for paragraph in parser.paragraphs:
            # Whole sentences only: titles, captions and navigation lack the stop.
            for sentence in re.findall(r"[^。！？]+[。！？]", clean(paragraph) or ""):
                sentence = clean(sentence)
                if sentence and 12 <= han_count(sentence) and len(sentence) <= 100:
                    texts.add(sentence)
        for text in sorted(texts):
            yield path.stem, text


def fortune_candidates(folder):
    """Sentences of the fortunes whose attribution names a modern prose writer."""
    text = (pathlib.Path(folder) / "chinese.u8").read_text(encoding="utf-8")
    text = re.sub(r"\x1b\[[0-9;]*m", "", text)  # the file colours its attributions
    texts = set()
    for fortune in text.split("\n%\n"):
        attribution = re.search(r"^\s*-- *(.+)$", fortune, re.M)
        if not attribution or not attribution.group(1).startswith(MODERN_PROSE_AUTHORS):
            continue
        body = fortune[:attribution.start()]
        # Chinese is wrapped without spaces: a line break between two
        # non-ASCII characters joins them.
        body = re.sub(r"(?<=[^\x00-\x7f])[ \t]*\n[ \t]*(?=[^\x00-\x7f])", "", body)
        for sentence in re.findall(r"[^。！？]+[。！？]+”?", clean(body) or ""):
            sentence = clean(sentence.lstrip("”"))
            if sentence and 12 <= han_count(sentence) and len(sentence) <= 100:
                texts.add(sentence)
    for text in sorted(texts):
        yield "fortunes", text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("set", choices=sorted(PREFIX))
    parser.add_argument("source", nargs="?", help="prose, help: the folder of pages; blind-prose: of the fortunes")
    parser.add_argument("--locale-dir", default="/usr/share/locale/zh_CN/LC_MESSAGES")
    parser.add_argument("--count", type=int, default=150)
    args = parser.parse_args()
    if args.set == "messages":
        candidates = list(message_candidates(args.locale_dir))
    elif args.set == "blind-tech":
        candidates = list(message_candidates(args.locale_dir, BLIND_CATALOGS))
    elif args.set == "blind-prose":
        if not args.source:
            parser.error("blind-prose needs the folder of fortunes-zh's files")
        candidates = list(fortune_candidates(args.source))
    else:
        if not args.source:
            parser.error(f"{args.set} needs the folder of its pages")
        candidates = list(prose_candidates(args.source, "*.html" if args.set == "prose" else "*.page"))
    picked = sorted(random.Random(SEED).sample(range(len(candidates)), args.count))
    out = sys.stdout
    for number, index in enumerate(picked, 1):
        origin, text = candidates[index]
        out.write(f"{PREFIX[args.set]}{number:03d}-{origin}\t{text}\t\n")


if __name__ == "__main__":
    main()
