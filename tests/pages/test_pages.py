#!/usr/bin/env python3
"""The pages of quorravel-lookup --format=html read back with Python's HTML
parser: titles never markup, every character in a cell, the marks and tone
changes where they belong, the 生字表's rows and the 字帖's blocks.

    test_pages.py QUORRAVEL_LOOKUP
"""
import html.parser
import subprocess
import sys
import unittest

LOOKUP = None


def run(*args, stdin=None):
    return subprocess.run([LOOKUP, *args], input=stdin, capture_output=True, timeout=120)


def page(*args):
    result = run('--format=html', *args)
    assert result.returncode == 0, result.stderr.decode()
    return Page(result.stdout.decode())


class Page(html.parser.HTMLParser):
    """The title, the text page's cells (character, reading, classes, title),
    the table's rows and the 字帖's blocks, and every tag met."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.source, self.tags, self.stack = text, [], []
        self.title, self.h1, self.notes, self.cells, self.rows, self.blocks = '', '', '', [], [], []
        self.feed(text)
        self.close()

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        classes = (a.get('class') or '').split()
        self.tags.append(tag)
        if tag in ('br', 'use', 'path', 'rect', 'meta'):
            return
        self.stack.append((tag, classes))
        if tag == 'span' and 'c' in classes:
            self.cells.append({'c': '', 'p': '', 'class': set(classes) - {'c'}, 'title': a.get('title')})
        elif tag == 'tr':
            self.rows.append([])
        elif tag in ('td', 'th'):
            self.rows[-1].append('')
        elif tag == 'div' and 'r' in classes:
            self.blocks.append({'reading': '', 'font': '', 'strokes': 0})
        elif tag == 'svg' and self.blocks and any('o' in c for _, c in self.stack[:-1]):
            self.blocks[-1]['strokes'] += 1

    def handle_startendtag(self, tag, attrs):
        self.tags.append(tag)  # <use/>, <path/>: nothing inside

    def handle_endtag(self, tag):
        while self.stack and self.stack.pop()[0] != tag:
            pass

    def handle_data(self, data):
        tags = [t for t, _ in self.stack]
        if 'title' in tags:
            self.title += data
        elif 'h1' in tags:
            self.h1 += data
        elif self.stack and 'none' in self.stack[-1][1]:
            self.notes += data
        elif 'td' in tags or 'th' in tags:
            self.rows[-1][-1] += data
        elif 'text' in tags and self.blocks:
            self.blocks[-1]['reading' if 'py' in self.stack[-1][1] else 'font'] += data
        elif any('c' in c for _, c in self.stack):
            self.cells[-1]['p' if 'p' in self.stack[-1][1] else 'c'] += data


class Titles(unittest.TestCase):
    def test_a_title_is_text_never_markup(self):
        cases = [  # given, shown
            ('<b>第一课</b>', '<b>第一课</b>'),
            ('A & B', 'A & B'),
            ('"引号" \'单引号\'', '"引号" \'单引号\''),
            ('两行\n标题', '两行 标题'),
            ('</title><script>x</script>', '</title><script>x</script>'),
            ('&amp;', '&amp;'),
        ]
        for kind in ('text', 'list', 'practice'):
            for given, shown in cases:
                with self.subTest(kind=kind, title=given):
                    p = page('--page=' + kind, '--title=' + given, '中国')
                    self.assertEqual((p.title, p.h1), (shown, shown))
                    self.assertNotIn('script', p.tags)
                    self.assertNotIn('b', p.tags)

    def test_each_page_has_its_own_name_without_a_title(self):
        for kind, name in (('text', '注音课文'), ('list', '生字表'), ('practice', '字帖')):
            self.assertEqual(page('--page=' + kind, '中').h1, name)


class TextPage(unittest.TestCase):
    def test_every_character_has_a_cell_of_its_own(self):
        # Above U+FFFF, unknown to the table, a combining mark alone, punctuation, Latin.
        p = page('𫖮乄\u0301x，\U0001F600中\n国')
        self.assertEqual([c['c'] for c in p.cells], ['𫖮', '乄', '\u25cc\u0301', 'x', '，', '\U0001F600', '中', '国'])
        self.assertEqual([c['p'] for c in p.cells], ['yǐ', 'shī', '', '', '', '', 'zhōng', 'guó'])
        self.assertEqual(p.tags.count('br'), 1)

    def test_a_text_without_chinese_says_so(self):
        for kind in ('text', 'list', 'practice'):
            with self.subTest(kind):
                self.assertEqual(page('--page=' + kind, 'Hello, world! 123').notes, '这段文字里没有汉字。')
                self.assertEqual(page('--page=' + kind, '中').notes, '')

    def test_readings_are_written_in_plain_letters(self):
        # The table writes some readings with U+0251 and U+0261.
        readings = ''.join(c['p'] + c['title'] if c['title'] else c['p'] for c in page('乛亇厑').cells)
        self.assertNotIn('\u0251', readings)
        self.assertNotIn('\u0261', readings)
        self.assertIn('wan', readings)

    def test_the_check_mark_only_where_the_reading_is_in_doubt(self):
        cases = [  # text, the characters marked
            ('中', ''),  # alone, but nearly always zhōng: no doubt worth a mark
            ('为', '为'),  # alone: wéi or wèi, only the usual reading decided
            ('中国', ''),  # a word decides
            ('我的书', ''),  # the particle
            ('走了', ''),
            ('看着', ''),  # 看 nearly always kàn; the particle 着 is never marked
            ('长着', '长'),  # 长 alone is in doubt (cháng, zhǎng), the particle 着 is not
            ('好', '好'),
        ]
        for text, marked in cases:
            with self.subTest(text):
                self.assertEqual(''.join(c['c'] for c in page(text).cells if 'u' in c['class']), marked)

    def test_sandhi_changes_yi_and_bu_only_when_asked(self):
        cases = [  # text, the readings of 一 and 不 with --sandhi
            ('一个', ['yí']),
            ('一天', ['yì']),
            ('一年', ['yì']),
            ('一起', ['yì']),
            ('第一', ['yī']),
            ('十一', ['yī']),
            ('一二三', ['yī']),
            ('统一', ['yī']),
            ('不是', ['bú']),
            ('不好', ['bù']),
            ('不', ['bù']),
            ('不一样', ['bù', 'yí']),
        ]
        for text, readings in cases:
            with self.subTest(text):
                shown = {c['c']: c['p'] for c in page('--sandhi', text).cells}
                self.assertEqual([shown[c] for c in text if c in '一不'], readings)
                plain = {c['c']: c['p'] for c in page(text).cells}
                self.assertEqual([plain[c] for c in text if c in '一不'], ['yī' if c == '一' else 'bù'
                                                                          for c in text if c in '一不'])

    def test_a_page_no_browser_can_show_is_refused(self):
        result = run('--format=html', stdin=('中' * 1_000_001).encode())
        self.assertEqual((result.returncode, result.stdout), (2, b''))
        self.assertIn('1000000', result.stderr.decode())
        self.assertEqual(run('--format=html', stdin=('中' * 1_000_000).encode()).returncode, 0)


class ListPage(unittest.TestCase):
    def test_rows_under_chinese_headers(self):
        p = page('--page=list', '--sort=strokes', '中国，中a行')
        self.assertEqual(p.rows[0], ['汉字', '读音', '笔画', '全部读音'])
        self.assertEqual([r[0] for r in p.rows[1:]], ['中', '行', '国'])  # each once, no punctuation or Latin
        p = page('--page=list', '--columns=character,count,radical,residual,codepoint', '中中河')
        self.assertEqual(p.rows, [['汉字', '次数', '部首', '部外笔画', '码位'], ['中', '2', '丨', '3', 'U+4E2D'],
                                  ['河', '1', '氵', '5', 'U+6CB3']])
        # The words as the tsv gives them.
        tsv = run('--format=tsv', '--columns=words', '--words=2', '中').stdout.decode().split('\n')[1]
        self.assertEqual(page('--page=list', '--columns=character,words', '--words=2', '中').rows[1][1], tsv)


class PracticePage(unittest.TestCase):
    def test_a_block_per_character_with_its_strokes(self):
        p = page('--page=practice', '十人中，十')
        self.assertEqual([(b['reading'], b['strokes'], b['font']) for b in p.blocks],
                         [('shí', 2, ''), ('rén', 2, ''), ('zhōng', 4, '')])

    def test_without_outlines_the_font_draws_and_report_names_it(self):
        result = run('--format=html', '--page=practice', '--trace=2', '--report', '𫖮十')
        p = Page(result.stdout.decode())
        self.assertEqual([(b['font'], b['strokes']) for b in p.blocks], [('𫖮' * 3, 0), ('', 2)])  # model, 2 traced
        self.assertIn('without stroke outlines (drawn from the font): 𫖮\n', result.stderr.decode())

    def test_options_only_where_they_mean_something(self):
        cases = [
            (['--format=html', '--grid=mi'], ['--grid', '--page=text']),
            (['--format=html', '--page=list', '--trace=2'], ['--trace', '--page=list']),
            (['--format=html', '--page=practice', '--trace=11'], ['--trace=11', '0 to 10']),
            (['--format=html', '--page=practice', '--sandhi'], ['--sandhi', '--page=practice']),
            (['--format=html', '--page=poster'], ["'poster'", 'text|list|practice']),
            (['--format=tsv', '--title=x'], ['--title', '--format=tsv']),
            (['--format=html', '--page=practice', '--columns=character'], ['--columns', '--format=html']),
        ]
        for args, mentions in cases:
            with self.subTest(args):
                result = run(*args, '中')
                self.assertEqual((result.returncode, result.stdout), (2, b''))
                for mention in mentions:
                    self.assertIn(mention, result.stderr.decode())
        self.assertEqual(page('--page=practice', '--grid=mi', '--trace=0', '中').blocks[0]['strokes'], 4)


if __name__ == '__main__':
    LOOKUP = sys.argv.pop(1)
    unittest.main()
