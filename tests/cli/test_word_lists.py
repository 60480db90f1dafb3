"""quorravel-lookup's word lists, end to end: every format's output parsed back
with Python's own csv, json and html.parser and compared with the items
written out here by hand; the sort orders, tone styles, options and exit
statuses.

    python3 test_word_lists.py QUORRAVEL_LOOKUP FORMAT_UNITS
"""
import csv
import html.parser
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import unittest

LOOKUP = FORMAT_UNITS = None

# A found character, a polyphonic one (both rows the table keeps as given), one the table lacks, one above U+FFFF,
# a TAB (skipped), and a quotation mark and a comma that CSV must escape.
TEXT = '中卡x𫖮\t",'
# readings: the usual reading first (中 zhōng, though the table stores zhòng first); reading: the one
# the text means there, empty for a character without readings.
ITEMS = [  # character, code point, strokes, readings (None: not found), reading
    ('中', 'U+4E2D', 4, ['zhōng', 'zhòng'], 'zhōng'),
    ('卡', 'U+5361', 5, ['kǎ', 'qiǎ'], 'kǎ'),
    ('x', 'U+0078', None, None, ''),
    ('𫖮', 'U+2B5AE', 12, ['yǐ'], 'yǐ'),
    ('"', 'U+0022', None, None, ''),
    (',', 'U+002C', None, None, ''),
]


def run(*args, stdin=b''):
    return subprocess.run([LOOKUP, *args], input=stdin, capture_output=True, timeout=60)


def ok(*args, stdin=b''):
    result = run(*args, stdin=stdin)
    assert result.returncode == 0, (args, result.returncode, result.stderr)
    return result.stdout.decode('utf-8')  # strict: the output is always valid UTF-8


def rows_of(table):
    """(character, strokes, readings, reading) of delimited rows after the header."""
    return [(r[0], int(r[1]) if r[1] else None, r[2].split(',') if r[1] else None, r[3]) for r in table[1:]]


def parse_tsv(out):
    table = list(csv.reader(io.StringIO(out, newline=''), delimiter='\t'))  # quoting as spreadsheets read it
    assert table[0][:4] == ['character', 'strokes', 'readings', 'reading'], table[0]
    return rows_of(table)


def parse_csv(out):
    assert '\r\n' in out and '\n' not in out.replace('\r\n', ''), 'CSV rows end in CRLF'
    table = list(csv.reader(io.StringIO(out, newline='')))
    assert table[0][:4] == ['character', 'strokes', 'readings', 'reading'], table[0]
    return rows_of(table)


def parse_json(out):
    items = json.loads(out)
    for item in items:
        assert item['found'] == (item['strokes'] is not None)
        assert item['found'] or (item['readings'] == [] and item['reading'] == '')
    return [(i['character'], i['strokes'], i['readings'] if i['found'] else None, i['reading']) for i in items]


class RubyPage(html.parser.HTMLParser):
    """Collects the cells of the text page: (base, reading, class, title) per
    character cell with a reading, in `rubies`; in `cells` the base of every
    cell, white space as ' ' (a blank cell) and '\n' (a line break)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.cells, self.stack, self.tags, self.title = [], [], set(), ''

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        a = dict(attrs)
        classes = (a.get('class') or '').split()
        self.stack.append((tag, classes))
        if tag == 'br':
            self.stack.pop()
            self.cells.append('\n')
        elif tag == 'span' and 'c' in classes:
            rest = ' '.join(c for c in classes if c != 'c')
            self.cells.append({'base': '', 'rt': '', 'class': rest or None, 'title': a.get('title')})

    def handle_endtag(self, tag):
        while self.stack and self.stack.pop()[0] != tag:
            pass

    @property
    def rubies(self):
        return [c for c in self.cells if isinstance(c, dict) and c['rt']]

    def handle_data(self, data):
        if self.stack and self.stack[-1][0] == 'h1':
            self.title += data
        if not self.cells or not isinstance(self.cells[-1], dict) or not any('c' in c for _, c in self.stack):
            return
        if 'p' in self.stack[-1][1]:
            self.cells[-1]['rt'] += data
        else:
            self.cells[-1]['base'] += data

    def text(self):
        """The page's text as cells give it: white space in blank cells as one space."""
        return ''.join(c if isinstance(c, str) else (c['base'] or ' ') for c in self.cells)


def parse_html(out):
    page = RubyPage()
    page.feed(out)
    page.close()
    return page


class Formats(unittest.TestCase):
    def expected(self):
        return [(c, s, r, one) for c, _, s, r, one in ITEMS]

    def test_each_format_parses_back_to_the_items(self):
        for fmt, parse in (('tsv', parse_tsv), ('csv', parse_csv), ('json', parse_json)):
            with self.subTest(fmt):
                self.assertEqual(parse(ok('--format=' + fmt, TEXT)), self.expected())
                # The same from standard input and from a file.
                self.assertEqual(parse(ok('--format=' + fmt, stdin=TEXT.encode())), self.expected())

    def test_hostile_items_read_back_with_the_usual_quoting(self):
        items = ['"', '中', '\'', '"', '\\', '“', '=', ',', '"', '；', '#']
        for fmt, parse in (('tsv', parse_tsv), ('csv', parse_csv)):
            for args in ([], ['--unique', '--count', '--all-characters'], ['--sort=codepoint']):
                with self.subTest(fmt=fmt, args=args):
                    rows = parse(ok('--format=' + fmt, *args, ''.join(items)))
                    expected = list(dict.fromkeys(items)) if args else items
                    if '--sort=codepoint' in args:
                        expected = sorted(items)
                    self.assertEqual([r[0] for r in rows], expected)
                    self.assertIn(('中', 4, ['zhōng', 'zhòng'], 'zhōng'), rows)  # the rows after a quotation mark stay apart

    def test_json_objects_carry_code_points(self):
        items = json.loads(ok('--format=json', TEXT))
        self.assertEqual([i['codePoint'] for i in items], [cp for _, cp, _, _, _ in ITEMS])
        self.assertEqual(json.loads(ok('--format=json', '')), [])

    def test_counts_with_unique(self):
        text = '卡中卡，中卡'
        # Each once with --all-characters: the comma is listed and counted too.
        expected = [('卡', 5, ['kǎ', 'qiǎ'], 'kǎ', 3), ('中', 4, ['zhōng', 'zhòng'], 'zhōng', 2), ('，', None, None, '', 1)]
        for fmt in ('tsv', 'csv'):
            with self.subTest(fmt):
                out = ok('--format=' + fmt, '--count', '--all-characters', text)
                table = list(csv.reader(io.StringIO(out, newline=''), delimiter=',' if fmt == 'csv' else '\t'))
                self.assertEqual(table[0], ['character', 'strokes', 'readings', 'reading', 'count'])
                self.assertEqual([r + (int(row[4]),) for r, row in zip(rows_of(table), table[1:])], expected)
        items = json.loads(ok('--format=json', '--unique', '--count', '--all-characters', text))
        self.assertEqual([(i['character'], i['count']) for i in items], [('卡', 3), ('中', 2), ('，', 1)])
        # --unique alone: each Chinese character once, in order of first occurrence, no count.
        self.assertEqual([r[0] for r in parse_tsv(ok('--format=tsv', '--unique', text))], ['卡', '中'])

    def test_html_page_shows_readings_above_the_characters(self):
        out = ok('--format=html', 'a<中>&\n乄' + TEXT)
        self.assertTrue(out.startswith('<!DOCTYPE html>'))
        self.assertIn('<meta charset="utf-8">', out)
        page = parse_html(out)
        self.assertTrue({'html', 'head', 'style', 'body'} <= page.tags)
        # The reading at its place above each character; every reading in the title of a polyphonic one;
        # "usual" where only the usual reading decided (a character standing alone, no rule) and it is a guess:
        # not on 中 alone, nearly always zhōng.
        self.assertEqual([(r['base'], r['rt'], r['class'], r['title']) for r in page.rubies], [
            ('中', 'zhōng', None, 'zhōng, zhòng'),
            ('乄', 'shī', 'u', 'shī, mē'),  # the table's empty middle reading is not shown
            ('中', 'zhōng', None, 'zhōng, zhòng'),
            ('卡', 'kǎ', None, 'kǎ, qiǎ'),  # alone nearly always kǎ
            ('𫖮', 'yǐ', None, None),
        ])
        # A word decides: neither is marked, and 行 is read as in 银行.
        self.assertEqual([(r['base'], r['rt'], r['class']) for r in parse_html(ok('--format=html', '银行')).rubies],
                         [('银', 'yín', None), ('行', 'háng', None)])
        # The mark is for the screen only.
        self.assertIn('@media screen { .u .p', out)
        # Everything else has a cell of its own, escaped; line breaks and blanks stay.
        self.assertEqual(page.text(), 'a<中>&\n乄中卡x𫖮 ",')
        self.assertEqual(parse_html(ok('--format=html', '--tone=zhuyin', '国')).rubies[0]['rt'], 'ㄍㄨㄛˊ')

    def test_a_lone_surrogate_is_not_found_and_never_invalid_utf8(self):
        units = ['4E2D', 'D800', '0078', 'DFFF']
        result = subprocess.run([FORMAT_UNITS, '--format=json', *units], capture_output=True, timeout=60)
        items = json.loads(result.stdout.decode('utf-8'))
        self.assertEqual([(i['character'], i['codePoint'], i['found']) for i in items],
                         [('中', 'U+4E2D', True), ('\ud800', 'U+D800', False), ('x', 'U+0078', False),
                          ('\udfff', 'U+DFFF', False)])
        for fmt in ('csv', 'tsv', 'html'):
            out = subprocess.run([FORMAT_UNITS, '--format=' + fmt, *units], capture_output=True,
                                 timeout=60).stdout.decode('utf-8')
            self.assertEqual(out.count('\ufffd'), 2, fmt)

    def test_bom(self):
        out = run('--format=csv', '--bom', '中').stdout
        self.assertTrue(out.startswith(b'\xef\xbb\xbfcharacter,'))
        self.assertEqual(rows_of(list(csv.reader(io.StringIO(out.decode('utf-8-sig'), newline='')))),
                         [('中', 4, ['zhōng', 'zhòng'], 'zhōng')])


class Invisible(unittest.TestCase):
    # A byte-order mark (a file saved by Notepad), zero-width space, non-joiner and joiner, word joiner, soft
    # hyphen, Mongolian vowel separator, a variation selector: left out of word lists like white space.
    FORMAT_CHARACTERS = ['\ufeff', '\u200b', '\u200c', '\u200d', '\u2060', '\u00ad', '\u180e', '\ufe0f']

    def test_word_lists_leave_out_characters_that_show_nothing(self):
        for c in self.FORMAT_CHARACTERS:
            text = c + '中' + c + 'x' + c
            with self.subTest(hex(ord(c))):
                for fmt, parse in (('tsv', parse_tsv), ('csv', parse_csv), ('json', parse_json)):
                    self.assertEqual([r[0] for r in parse(ok('--format=' + fmt, text))], ['中', 'x'])
                listed_once = ok('--format=tsv', '--unique', '--all-characters', '--sort=codepoint', text)
                self.assertEqual([r[0] for r in parse_tsv(listed_once)], ['x', '中'])
                result = run('--format=csv', '--strict', '--report', c + '中')
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn('items: 1\nfound: 1\n', result.stderr.decode())
                # The lines keep their empty line for each, and --strict finds nothing missing there either.
                self.assertEqual(ok('--strict', c + '中'), '\n"中"\t4\t"zhòng,zhōng"\n')

    def test_a_byte_order_mark_at_the_start_of_a_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'notepad.txt')
            with open(path, 'wb') as f:
                f.write('\ufeff中国\r\n'.encode())
            for args in (['-f', path], []):
                with open(path, 'rb') as f:
                    result = subprocess.run([LOOKUP, '--format=tsv', '--strict', *args], stdin=f,
                                            capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual([r[0] for r in parse_tsv(result.stdout.decode())], ['中', '国'])


class Orders(unittest.TestCase):
    TEXT = '马骂妈吗麻么路驴旅律略绿x中，马'

    def order(self, sort):
        return ''.join(r[0] for r in parse_tsv(ok('--format=tsv', '--unique', '--all-characters', '--sort=' + sort,
                                                  self.TEXT)))

    def test_orders_written_by_hand(self):
        # strokes, then the reading (lu < lü < lüe < ma < me), then code point
        self.assertEqual(self.order('strokes'), '马么中妈吗驴律骂旅绿略麻路x，')
        # the reading the text uses: letters, u before ü, tones 1 to 4 and neutral; then strokes
        # (绿 lǜ and 吗 ma, their usual readings, where the table lists lù and má first)
        self.assertEqual(self.order('pinyin'), '路驴旅律绿略妈麻马骂吗么中x，')
        self.assertEqual(self.order('codepoint'), 'x中么吗妈律旅略绿路马驴骂麻，')
        self.assertEqual(self.order('text'), '马骂妈吗麻么路驴旅律略绿x中，')

    def test_sort_without_unique_keeps_every_occurrence(self):
        out = ok('--format=tsv', '--sort=strokes', '骂马中马')
        self.assertEqual(''.join(r[0] for r in parse_tsv(out)), '马马中骂')

    def test_pinyin_sorts_each_occurrence_by_its_reading(self):
        # 行 xíng alone, háng in 银行: the two occurrences part; 中 files under zhōng, 不 under bù.
        rows = parse_tsv(ok('--format=tsv', '--sort=pinyin', '行银行中不'))
        self.assertEqual([(r[0], r[3]) for r in rows],
                         [('不', 'bù'), ('行', 'háng'), ('行', 'xíng'), ('银', 'yín'), ('中', 'zhōng')])

    def test_sort_without_unique_repeats_each_counted_row(self):
        text = ''.join(chr(0x4E00 + (n * 7919) % 300) for n in range(3000)) + 'x，😀\ufeff𫖮' * 5
        for sort in ('strokes', 'pinyin', 'codepoint', 'radical'):
            with self.subTest(sort):
                counted = list(csv.reader(io.StringIO(ok('--format=tsv', '--count', '--all-characters', '--sort=' + sort,
                                                         text), newline=''), delimiter='\t'))[1:]
                every = list(csv.reader(io.StringIO(ok('--format=tsv', '--sort=' + sort, stdin=text.encode()),
                                                    newline=''), delimiter='\t'))[1:]
                expanded = [row[:3] for row in counted for _ in range(int(row[4]))]
                rows = [row[:3] for row in every]
                if sort == 'pinyin':  # each occurrence under its own reading: the same rows, in another order
                    rows, expanded = sorted(rows), sorted(expanded)
                self.assertEqual(rows, expanded)
                self.assertEqual(len(every), 3020)

    def test_sorted_occurrences_keep_their_own_readings_in_text_order(self):
        # Kept compactly while sorting, each occurrence still has the reading of its place: a character's rows
        # stand together in text order (with --sort=pinyin, those of one reading), from a pipe and from a file.
        text = '行走，银行，行长得了。重新，重要，行业，长大，觉得，了解，还钱，还是' * 3 + '行'
        in_text_order = [r for r in parse_tsv(ok('--format=tsv', text)) if r[0] != '，' and r[0] != '。']
        self.assertEqual({r[3] for r in in_text_order if r[0] == '行'}, {'xíng', 'háng'})
        for sort in ('strokes', 'codepoint', 'radical', 'pinyin'):
            with self.subTest(sort):
                rows = [r for r in parse_tsv(ok('--format=tsv', '--sort=' + sort, stdin=text.encode()))
                        if r[0] != '，' and r[0] != '。']
                group = (lambda r: (r[0], r[3])) if sort == 'pinyin' else (lambda r: r[0])
                groups = list(dict.fromkeys(group(r) for r in rows))
                expected = [r for g in groups for r in in_text_order if group(r) == g]
                self.assertEqual('\n'.join(map(str, rows)), '\n'.join(map(str, expected)))
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, 'text.txt')
                    with open(path, 'w', encoding='utf-8') as f:
                        f.write(text)
                    self.assertEqual(ok('--format=tsv', '--sort=' + sort, '-f', path),
                                     ok('--format=tsv', '--sort=' + sort, stdin=text.encode()))


class Columns(unittest.TestCase):
    """--columns, the radical and words columns, --words and --sort=radical."""

    def table(self, *args, fmt='tsv'):
        out = ok('--format=' + fmt, *args)
        return list(csv.reader(io.StringIO(out, newline=''), delimiter=',' if fmt == 'csv' else '\t',
                               quoting=csv.QUOTE_MINIMAL if fmt == 'csv' else csv.QUOTE_NONE))

    def test_columns_are_chosen_and_ordered(self):
        for fmt in ('tsv', 'csv'):
            with self.subTest(fmt):
                table = self.table('--unique', '--all-characters',
                                   '--columns=radical,character,residual,codepoint,strokes,count',
                                   '河说河x𫖮\ue815', fmt=fmt)
                self.assertEqual(table[0], ['radical', 'character', 'residual strokes', 'code point', 'strokes', 'count'])
                self.assertEqual(table[1:], [
                    ['氵', '河', '5', 'U+6CB3', '8', '2'],
                    ['讠', '说', '7', 'U+8BF4', '9', '1'],
                    ['', 'x', '', 'U+0078', '', '1'],          # not found
                    ['', '𫖮', '', 'U+2B5AE', '12', '1'],      # above U+FFFF: no radical, never an error
                    ['', '\ue815', '', 'U+E815', '2', '1'],   # a symbol of the table without a radical
                ])

    def test_reading_column_follows_each_place(self):
        # One character, two readings in one text: the kept cells of 行 are shared, its reading is not.
        table = self.table('--columns=reading,character,radical,residual', '银行行走')
        self.assertEqual(table, [['reading', 'character', 'radical', 'residual strokes'],
                                 ['yín', '银', '钅', '6'], ['háng', '行', '行', '0'],
                                 ['xíng', '行', '行', '0'], ['zǒu', '走', '走', '0']])

    def test_certain_column_marks_only_the_guesses(self):
        # 长 alone is a guess (cháng or zhǎng); 的 alone is nearly always de; a word decides 银行; x has no reading.
        for fmt in ('tsv', 'csv'):
            with self.subTest(fmt):
                table = self.table('--columns=character,reading,certain', '长的银行x', fmt=fmt)
                self.assertEqual(table, [['character', 'reading', 'certain'], ['长', 'cháng', 'false'],
                                         ['的', 'de', 'true'], ['银', 'yín', 'true'], ['行', 'háng', 'true'],
                                         ['x', '', '']])
        # The same character certain in one place and not in another: the row is made again.
        table = self.table('--columns=reading,certain', '长度长')
        self.assertEqual(table[1:], [['cháng', 'true'], ['dù', 'true'], ['cháng', 'false']])
        # A rule weighs a few neighbours: its reading is likely, not certain.
        self.assertEqual(self.table('--columns=reading,certain', '第三行')[3], ['háng', 'false'])
        items = json.loads(ok('--format=json', '长的'))
        self.assertEqual([i.get('certain') for i in items], [False, None])

    def test_words_cell_holds_words_with_readings(self):
        table = self.table('--columns=character,words', '--tone=numbers', '行x')
        self.assertEqual(table[0], ['character', 'words'])
        words = [w.split(' ') for w in table[1][1].split('、')]
        self.assertEqual(len(words), 3)  # the default
        for word, reading in words:
            self.assertIn('行', word)
        # Readings of both common readings of 行 among its first words.
        readings = {reading for _, reading in words}
        self.assertTrue(any('xing2' in r for r in readings) and any('hang2' in r for r in readings), readings)
        self.assertEqual(table[2], ['x', ''])
        self.assertEqual(len(self.table('--columns=words', '--words=1', '行')[1][0].split('、')), 1)
        self.assertEqual(self.table('--columns=character,words', '--words=0', '行')[1], ['行', ''])

    def test_json_items_carry_radical_residual_and_words(self):
        items = json.loads(ok('--format=json', '银x'))
        self.assertEqual((items[0]['radical'], items[0]['residualStrokes']), ('钅', 6))
        self.assertTrue(items[0]['words'] and all('银' in w['word'] and w['reading'] for w in items[0]['words']))
        self.assertIn({'word': '银行', 'reading': 'yínháng'}, items[0]['words'])
        self.assertEqual((items[1]['radical'], items[1]['residualStrokes'], items[1]['words']), (None, None, []))
        self.assertNotIn('words', json.loads(ok('--format=json', '--words=0', '银'))[0])
        self.assertEqual(len(json.loads(ok('--format=json', '--words=5', '银'))[0]['words']), 5)

    def test_order_column_and_stroke_order(self):
        # Forms as CJK Strokes characters, one a stroke; a form Unicode lacks by its name in
        # brackets (专's 竖折撇); nothing for a character without stroke data or not found.
        text = '火必专\ue815x'
        want = [['character', 'order'], ['火', '㇔㇒㇒㇏'], ['必', '㇔㇃㇔㇒㇔'], ['专', '㇐㇐[竖折撇]㇔'],
                ['\ue815', ''], ['x', '']]
        for fmt in ('tsv', 'csv'):
            with self.subTest(fmt):
                self.assertEqual(self.table('--columns=character,order', text, fmt=fmt), want)
                self.assertEqual(self.table('--columns=character,order', '--tone=numbers', text, fmt=fmt), want)
        items = json.loads(ok('--format=json', '母' + text))
        self.assertEqual([i['strokeOrder'] for i in items], [
            ['竖折', '横折钩', '点', '横', '点'], ['点', '撇', '撇', '捺'], ['点', '卧钩', '点', '撇', '点'],
            ['横', '横', '竖折撇', '点'], [], []])
        # Above U+FFFF like any other character; the report counts found characters without one.
        # 𫖮 has no median lines: Rime's five classes under the classes' names, 折 in brackets.
        strokes = json.loads(ok('--format=json', '𫖮'))[0]['strokeOrder']
        self.assertEqual(strokes, ['竖', '折', '竖', '折', '横', '折', '横', '撇', '竖', '折', '撇', '点'])
        self.assertTrue(self.table('--columns=order', '𫖮')[1][0].startswith('㇑[折]㇑[折]'))
        report = run('--format=tsv', '--report', text + '\ue815').stderr.decode()
        self.assertIn('found characters without a stroke order: 1\n', report)

    def test_sort_by_radical_then_residual_strokes(self):
        out = ok('--format=tsv', '--unique', '--all-characters', '--sort=radical', '--columns=character',
                 '河你九打x他汉说，语\ue815')
        # 丿 亻 扌 氵 讠 in the radical table's order; by residual strokes within one (他 3, 你 5);
        # 说 and 语 both 7: by reading; then found characters without a radical, then the rest.
        self.assertEqual([r[0] for r in csv.reader(io.StringIO(out), delimiter='\t')][1:],
                         list('九他你打汉河说语\ue815x，'))

    def test_header_rows(self):
        every = 'character,codepoint,strokes,reading,readings,count,radical,residual,words,initial,structure'
        cases = [  # (options, header row; None: no header, the first row is an item's)
            ([], ['character', 'strokes', 'readings', 'reading']),
            (['--header=en', '--columns=' + every],
             ['character', 'code point', 'strokes', 'reading', 'readings', 'count', 'radical', 'residual strokes',
              'words', 'initial', 'structure']),
            (['--header=zh', '--columns=' + every], '汉字 码位 笔画 读音 全部读音 次数 部首 部外笔画 组词 音序 结构'.split()),
            (['--header=zh'], ['汉字', '笔画', '全部读音', '读音']),
            (['--header=zh', '--count'], ['汉字', '笔画', '全部读音', '读音', '次数']),
            (['--header=none'], None),
        ]
        for fmt in ('tsv', 'csv'):
            for args, header in cases:
                with self.subTest(fmt=fmt, args=args):
                    table = self.table(*args, '中', fmt=fmt)
                    if header is None:
                        self.assertEqual(table[0][0], '中')
                        self.assertEqual(len(table), 1)
                    else:
                        self.assertEqual(table[0], header)
                        self.assertEqual(table[1][0], '中')
        # Without a header, the rows are those under one, byte for byte.
        with_header = ok('--format=csv', '--bom', '中国')
        self.assertEqual(ok('--format=csv', '--bom', '--header=none', '中国'), '\ufeff' + with_header.split('\r\n', 1)[1])

    def test_usage_errors(self):
        cases = [
            (['--format=tsv', '--header=fr'], ["'fr'", '--header', 'en|zh|none']),
            (['--format=json', '--header=zh'], ['--header', '--format=json']),
            (['--header=zh'], ['--header', '--format=lines']),
            (['--format=tsv', '--header=zh', '--header=en'], ['--header is given twice']),
            (['--format=tsv', '--columns=character,pinyin'], ["'pinyin'", '--columns', 'radical|residual|words']),
            (['--format=tsv', '--columns=character,,words'], ['empty column name']),
            (['--format=tsv', '--columns=words,words'], ["'words' twice"]),
            (['--format=json', '--columns=radical'], ['--columns', '--format=json']),
            (['--columns=radical'], ['--columns', '--format=lines']),
            (['--format=csv', '--count', '--columns=character'], ['--count', 'without count']),
            (['--format=csv', '--words=2'], ['--words', 'without --columns']),
            (['--format=csv', '--columns=radical', '--words=2'], ['--words', 'without words']),
            (['--format=json', '--words=7'], ['--words=7', '0 to 6']),
            (['--format=html', '--words=1'], ['--words', '--page=text']),
            (['--sort=radical'], ['--sort', '--format=lines']),
            (['--format=html', '--sort=radical'], ['--sort', '--page=text']),
            (['--format=tsv', '--sort=radicals'], ["'radicals'", 'codepoint|radical']),
        ]
        for args, mentions in cases:
            with self.subTest(args):
                result = run('中', *args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b'')
                for mention in mentions:
                    self.assertIn(mention, result.stderr.decode())


def listed(*args, text, columns='character'):
    """The rows of a tsv list without its header, each a tuple of its cells."""
    out = ok('--format=tsv', '--header=none', '--columns=' + columns, *args, text)
    return [tuple(line.split('\t')) for line in out.splitlines()]


class WithFiles(unittest.TestCase):
    """Files of a test's own, in a folder removed after it."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def file(self, name, data):
        path = os.path.join(self.dir.name, name)
        with open(path, 'wb') as f:
            f.write(data)
        return path


class CharactersOnly(unittest.TestCase):
    """A list of each character once holds the Chinese characters; the others are counted apart."""
    TEXT = '我们，Hi 12！\r\n你们。😀'

    def test_rows(self):
        cases = [  # options, the characters listed
            (['--unique'], '我们你'),
            (['--unique', '--all-characters'], '我们，Hi12！你。😀'),
            (['--unique', '--sort=codepoint'], '们你我'),
            ([], '我们，Hi12！你们。😀'),  # every occurrence, as the text runs
        ]
        for args, characters in cases:
            with self.subTest(args):
                self.assertEqual(''.join(r[0] for r in listed(*args, text=self.TEXT)), characters)

    def test_report_and_strict(self):
        result = run('--format=tsv', '--unique', '--report', '--strict', self.TEXT)
        self.assertEqual(result.returncode, 0)  # punctuation, letters, digits: left out, never missing
        self.assertEqual(result.stderr.decode(),
                         'characters read: 15\n汉字: 4\nother: 8\nitems: 3\nfound: 3\nnot found: 0\n'
                         'found characters without a stroke order: 0\n')
        self.assertEqual(run('--format=tsv', '--unique', '--all-characters', '--strict', self.TEXT).returncode, 3)

    def test_all_characters_needs_a_list_of_each_once(self):
        result = run('--format=tsv', '--all-characters', '中')
        self.assertEqual((result.returncode, result.stdout), (2, b''))
        self.assertIn('--all-characters', result.stderr.decode())


class ReadingsOfAList(unittest.TestCase):
    """--unique: the readings the text uses, most used first; a full tone before a neutral one used as often."""

    def test_readings(self):
        cases = [  # text, character, reading
            ('法律法律法律说法', '法', 'fǎ,fa'),     # 3 fǎ, 1 fa
            ('学生生活生活生活', '生', 'shēng,sheng'),
            ('学生生活', '生', 'shēng,sheng'),       # a tie: the full tone first
            ('别人人们', '人', 'rén,ren'),
            ('认为因为', '为', 'wéi,wèi'),           # a tie of two full tones: the one met first
            ('因为认为', '为', 'wèi,wéi'),
            ('因为认为认为', '为', 'wéi,wèi'),
            ('生活', '生', 'shēng'),
            ('明白', '白', 'bai'),  # only the neutral tone is used
        ]
        for text, character, reading in cases:
            with self.subTest(text):
                rows = dict(listed('--unique', text=text, columns='character,reading'))
                self.assertEqual(rows[character], reading)
        rows = dict(listed('--unique', '--tone=none', text='因为认为', columns='character,reading'))
        self.assertEqual(rows['为'], 'wei')  # each text once
        rows = dict(listed('--unique', '--tone=numbers', text='因为认为', columns='character,reading'))
        self.assertEqual(rows['为'], 'wei4,wei2')

    def test_a_word_for_each_reading_the_text_uses_first(self):
        cases = [  # text, the words of 为 (two)
            ('因为认为', '因为 yīnwèi、成为 chéngwéi'),
            ('认为因为', '成为 chéngwéi、因为 yīnwèi'),
            ('为了', '因为 yīnwèi、成为 chéngwéi'),  # the text's reading, not the text's word
        ]
        for text, words in cases:
            with self.subTest(text):
                rows = dict(listed('--unique', '--words=2', text=text, columns='character,words'))
                self.assertEqual(rows['为'], words)
        items = {i['character']: i for i in json.loads(ok('--format=json', '--unique', '--words=2', '认为因为'))}
        self.assertEqual(items['为']['words'], [{'word': '成为', 'reading': 'chéngwéi'},
                                               {'word': '因为', 'reading': 'yīnwèi'}])
        self.assertEqual(items['为']['reading'], 'wéi,wèi')


class InitialAndStructure(unittest.TestCase):
    """音序 and 结构, in tsv and json."""

    def test_columns(self):
        cases = [  # character, initial, structure
            ('中', 'Z', '独体'), ('是', 'S', '上下'), ('湖', 'H', '左中右'), ('国', 'G', '全包围'),
            ('这', 'Z', '半包围（左下）'), ('品', 'P', '品字形'), ('吃', 'C', '左右'), ('安', 'A', '上下'),
            ('二', 'E', '独体'), ('问', 'W', '半包围（上三）'), ('区', 'Q', '半包围（左三）'),
            ('有', 'Y', '半包围（左上）'), ('可', 'K', '半包围（右上）'), ('凶', 'X', '半包围（下三）'),
            ('坐', 'Z', '镶嵌'), ('鼻', 'B', '上中下'), ('树', 'S', '左中右'),
        ]
        text = ''.join(c for c, _, _ in cases)
        self.assertEqual(listed('--unique', text=text, columns='character,initial,structure'), cases)
        items = json.loads(ok('--format=json', '--unique', text + 'x𫖮'))
        self.assertEqual([(i['character'], i['initial'], i['structure']) for i in items], cases + [('𫖮', 'Y', None)])
        # The initial follows the reading at each place: 长 in 长大 and 长城.
        self.assertEqual(listed(text='长大长城', columns='character,reading,initial'),
                         [('长', 'zhǎng', 'Z'), ('大', 'dà', 'D'), ('长', 'cháng', 'C'), ('城', 'chéng', 'C')])


class PlainPinyin(unittest.TestCase):
    """a and g, never the table's ɑ and ɡ, in every format but lines and every tone style."""

    def test_no_script_a_or_g(self):
        text = '明白说法妈妈好吗'
        self.assertIn('ɑ', ok(text))  # the lines keep the table's own letters
        for tone in ('marks', 'numbers', 'none', 'zhuyin'):
            for args in (['--format=tsv', '--columns=character,reading,readings,words'], ['--format=json'],
                         ['--format=html'], ['--format=csv', '--unique', '--columns=reading,readings,words']):
                with self.subTest(tone=tone, args=args):
                    out = ok(*args, '--tone=' + tone, text)
                    self.assertNotIn('ɑ', out)
                    self.assertNotIn('ɡ', out)
        rows = listed(text='明白', columns='character,reading')
        self.assertEqual(rows, [('明', 'míng'), ('白', 'bai')])


class Choosing(WithFiles):
    """--only, --only-file and --known-file: which characters a list of each once holds."""
    TEXT = '春眠不觉晓，处处闻啼鸟。'

    def test_rows(self):
        known = self.file('known.txt', '春眠不觉晓\n(学过的字)'.encode())
        only = self.file('only.txt', '鸟，春\n'.encode())
        cases = [  # options, rows (character, count, reading)
            (['--only=鸟春'], [('鸟', '1', 'niǎo'), ('春', '1', 'chūn')]),
            (['--only=鸟 春 鸟'], [('鸟', '1', 'niǎo'), ('春', '1', 'chūn')]),
            (['--only=鸟天'], [('鸟', '1', 'niǎo'), ('天', '0', 'tiān')]),  # not in the text: count 0
            (['--only=鸟春', '--sort=strokes'], [('鸟', '1', 'niǎo'), ('春', '1', 'chūn')]),
            (['--only=春鸟处', '--sort=strokes'], [('处', '2', 'chù'), ('鸟', '1', 'niǎo'), ('春', '1', 'chūn')]),
            (['--only-file=' + only], [('鸟', '1', 'niǎo'), ('春', '1', 'chūn')]),
            (['--known-file=' + known], [('处', '2', 'chù'), ('闻', '1', 'wén'), ('啼', '1', 'tí'),
                                         ('鸟', '1', 'niǎo')]),
            (['--known-file=' + known, '--only=春鸟'], [('鸟', '1', 'niǎo')]),
        ]
        for args, rows in cases:
            with self.subTest(args):
                self.assertEqual(listed(*args, text=self.TEXT, columns='character,count,reading'), rows)
        # Readings come from the whole text: 行 in 银行 and 行走.
        self.assertEqual(listed('--only=行', text='银行行走', columns='character,count,reading'),
                         [('行', '2', 'háng,xíng')])

    def test_an_empty_only_lists_nothing_and_says_so(self):
        for args in (['--only='], ['--only= '], ['--only-file=' + self.file('empty.txt', b'')]):
            with self.subTest(args):
                result = run('--format=tsv', *args, self.TEXT)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, b'character\tstrokes\treadings\treading\n')
                self.assertIn('nothing', result.stderr.decode())

    def test_bad_choices(self):
        cases = [  # options, exit status, what the message names
            (['--only=鸟,春x'], 2, ["','", 'U+002C', "'x'", 'U+0078']),
            (['--only=鸟', '--only-file=' + self.file('a.txt', '春'.encode())], 2, ['--only-file']),
            (['--known-file=' + os.path.join(self.dir.name, 'missing.txt')], 1, ['--known-file', 'missing.txt']),
            (['--known-file=' + self.dir.name], 1, ['--known-file']),
            (['--known-file=' + self.file('latin1.txt', '春'.encode('gb18030'))], 2, ['--known-file', 'UTF-8']),
            (['--known-file=-'], 2, ['--known-file']),
            (['--format=html', '--only=春'], 2, ['--only', '--format=html']),
        ]
        for args, status, mentions in cases:
            with self.subTest(args):
                result = run('--format=tsv', *args, self.TEXT) if '--format=html' not in args else run(*args, self.TEXT)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stdout, b'')  # nothing before the error
                for mention in mentions:
                    self.assertIn(mention, result.stderr.decode())


class ToneStyles(unittest.TestCase):
    def test_styles_reach_every_format(self):
        text = '绿略'
        cases = {  # readings (the usual one first), then the reading at each place
            ('--tone=marks',): ([['lǜ', 'lù'], ['lüè']], ['lǜ', 'lüè']),
            ('--tone=numbers',): ([['lü4', 'lu4'], ['lüe4']], ['lü4', 'lüe4']),
            ('--tone=numbers', '--ascii'): ([['lv4', 'lu4'], ['lve4']], ['lv4', 'lve4']),
            ('--tone=none',): ([['lü', 'lu'], ['lüe']], ['lü', 'lüe']),
            ('--tone=zhuyin',): ([['ㄌㄩˋ', 'ㄌㄨˋ'], ['ㄌㄩㄝˋ']], ['ㄌㄩˋ', 'ㄌㄩㄝˋ']),
        }
        for args, (readings, reading) in cases.items():
            with self.subTest(args):
                rows = parse_tsv(ok('--format=tsv', *args, text))
                self.assertEqual(([r[2] for r in rows], [r[3] for r in rows]), (readings, reading))
                items = json.loads(ok('--format=json', *args, text))
                self.assertEqual(([i['readings'] for i in items], [i['reading'] for i in items]), (readings, reading))
                page = parse_html(ok('--format=html', *args, text))
                self.assertEqual([r['rt'] for r in page.rubies], reading)


class ReadingsInContext(unittest.TestCase):
    def test_unique_takes_the_reading_used_most(self):
        # 行 háng twice (银行, 行业), xíng once (行走): --unique gives háng first; 长 alone is cháng.
        rows = parse_tsv(ok('--format=tsv', '--unique', '银行行业，行走，长'))
        self.assertEqual({r[0]: r[3] for r in rows}['行'], 'háng,xíng')
        self.assertEqual({r[0]: r[3] for r in rows}['长'], 'cháng')

    def test_pieces_of_the_input_never_change_a_reading(self):
        # Far more than one chunk of standard input or a file, with words across
        # every chunk boundary and one run of Chinese without punctuation longer
        # than a run is read at once: a file (read twice, written in chunks),
        # standard input (kept whole) and --sort (read whole) agree on every reading.
        words = ['银行', '重新', '长度', '一个', '约束中的', '设置为', '第', '3', '行', '𠀀', '，', ' ']
        text = ''.join(words[(i * 7 + i // 3) % len(words)] for i in range(60000))
        text += '银行重新长度一个' * 4000  # one long run
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'text.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
            from_file = parse_tsv(ok('--format=tsv', '-f', path))
            from_stdin = parse_tsv(ok('--format=tsv', stdin=text.encode()))
        self.assertEqual(from_file, from_stdin)
        self.assertEqual(len(from_file), len([c for c in text if c != ' ']))
        self.assertIn(('行', 6, ['xíng', 'háng', 'hàng', 'héng'], 'háng'), from_file)
        sorted_rows = parse_tsv(ok('--format=tsv', '--sort=codepoint', stdin=text.encode()))
        self.assertEqual(sorted(from_file, key=lambda r: (ord(r[0]), r[3])),
                         sorted(sorted_rows, key=lambda r: (ord(r[0]), r[3])))

    def test_the_default_lines_keep_the_tables_order(self):
        self.assertEqual(ok('中行'), '"中"\t4\t"zhòng,zhōng"\n"行"\t6\t"háng,hàng,héng,xíng"\n')


# The syllables of Mandarin as the pinyin and zhuyin charts give them: each final with the initials that take it
# and its spelling without one; the rare syllables the charts list (lo, den, fiao, rua...) included.
INITIALS = dict(zip('b p m f d t n l g k h j q x zh ch sh r z c s'.split(), 'ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙ'))
FINALS = [  # final, its zhuyin, the initials it follows, its spelling alone
    ('a', 'ㄚ', 'b p m f d t n l g k h zh ch sh z c s', 'a'),
    ('o', 'ㄛ', 'b p m f l', 'o'),
    ('e', 'ㄜ', 'm d t n l g k h zh ch sh r z c s', 'e'),
    ('ê', 'ㄝ', '', 'ê'),
    ('ai', 'ㄞ', 'b p m d t n l g k h zh ch sh z c s', 'ai'),
    ('ei', 'ㄟ', 'b p m f d t n l g k h zh sh z c s', 'ei'),
    ('ao', 'ㄠ', 'b p m d t n l g k h zh ch sh r z c s', 'ao'),
    ('ou', 'ㄡ', 'p m f d t n l g k h zh ch sh r z c s', 'ou'),
    ('an', 'ㄢ', 'b p m f d t n l g k h zh ch sh r z c s', 'an'),
    ('en', 'ㄣ', 'b p m f d n g k h zh ch sh r z c s', 'en'),
    ('ang', 'ㄤ', 'b p m f d t n l g k h zh ch sh r z c s', 'ang'),
    ('eng', 'ㄥ', 'b p m f d t n l g k h zh ch sh r z c s', 'eng'),
    ('ong', 'ㄨㄥ', 'd t n l g k h zh ch r z c s', ''),
    ('er', 'ㄦ', '', 'er'),
    ('i', '', 'zh ch sh r z c s', ''),  # the empty rime: zhi ㄓ
    ('i', 'ㄧ', 'b p m d t n l j q x', 'yi'),
    ('ia', 'ㄧㄚ', 'd l j q x', 'ya'),
    ('io', 'ㄧㄛ', '', 'yo'),
    ('ie', 'ㄧㄝ', 'b p m d t n l j q x', 'ye'),
    ('iao', 'ㄧㄠ', 'b p m f d t n l j q x', 'yao'),
    ('iu', 'ㄧㄡ', 'm d n l j q x', 'you'),
    ('ian', 'ㄧㄢ', 'b p m d t n l j q x', 'yan'),
    ('in', 'ㄧㄣ', 'b p m n l j q x', 'yin'),
    ('iang', 'ㄧㄤ', 'n l j q x', 'yang'),
    ('ing', 'ㄧㄥ', 'b p m d t n l j q x', 'ying'),
    ('iong', 'ㄩㄥ', 'j q x', 'yong'),
    ('u', 'ㄨ', 'b p m f d t n l g k h zh ch sh r z c s', 'wu'),
    ('ua', 'ㄨㄚ', 'g k h zh ch sh r', 'wa'),
    ('uo', 'ㄨㄛ', 'd t n l g k h zh ch sh r z c s', 'wo'),
    ('uai', 'ㄨㄞ', 'g k h zh ch sh', 'wai'),
    ('ui', 'ㄨㄟ', 'd t g k h zh ch sh r z c s', 'wei'),
    ('uan', 'ㄨㄢ', 'd t n l g k h zh ch sh r z c s', 'wan'),
    ('un', 'ㄨㄣ', 'd t n l g k h zh ch sh r z c s', 'wen'),
    ('uang', 'ㄨㄤ', 'g k h zh ch sh', 'wang'),
    ('ueng', 'ㄨㄥ', '', 'weng'),
    ('ong', 'ㄨㄥ', '', 'wong'),  # a spelling of weng that some sources use
    ('ü', 'ㄩ', 'n l', 'yu'),
    ('u', 'ㄩ', 'j q x', ''),
    ('üe', 'ㄩㄝ', 'n l', 'yue'),
    ('ue', 'ㄩㄝ', 'n l j q x', ''),
    ('uan', 'ㄩㄢ', 'j q x', 'yuan'),
    ('un', 'ㄩㄣ', 'j q x', 'yun'),
]
SYLLABLES = {'m': 'ㄇ', 'n': 'ㄋ', 'ng': 'ㄫ', 'hm': 'ㄏㄇ', 'hng': 'ㄏㄫ'}
for final, zhuyin, initials, alone in FINALS:
    SYLLABLES.update({initial + final: INITIALS[initial] + zhuyin for initial in initials.split()})
    if alone:
        SYLLABLES[alone] = zhuyin
SYLLABLES.update({'fiao': 'ㄈㄧㄠ', 'tei': 'ㄊㄟ', 'cei': 'ㄘㄟ', 'den': 'ㄉㄣ', 'zhei': 'ㄓㄟ'})
# Beyond the charts, four rare syllables of the table spelled by initial and final: 嚯 ho, 㖸 niā, 𰻞 biáng, 𨈖 dìn.
SYLLABLES.update({'ho': 'ㄏㄛ', 'nia': 'ㄋㄧㄚ', 'biang': 'ㄅㄧㄤ', 'din': 'ㄉㄧㄣ'})
TONE_MARKS = {'\u0304': 1, '\u0301': 2, '\u030c': 3, '\u0300': 4}
ZHUYIN_TONES = {1: '{}', 2: '{}ˊ', 3: '{}ˇ', 4: '{}ˋ', 5: '˙{}'}


def syllables_of(word):
    """A word of the table as (letters, tone) syllables, split by the chart alone (the longest first, each
    syllable after the first starting with a consonant, at most one tone mark in each); None if it cannot be."""
    letters, tones = '', []
    for c in unicodedata.normalize('NFD', word.replace('ɑ', 'a').replace('ɡ', 'g')):
        if c in TONE_MARKS:
            tones[-1] = TONE_MARKS[c]
        elif c == '\u0308' or c == '\u0302':  # ü and ê keep their dots and hat
            letters = letters[:-1] + unicodedata.normalize('NFC', letters[-1] + c)
        else:
            letters += c
            tones.append(0)
    if not letters:
        return []
    for length in range(min(6, len(letters)), 0, -1):
        piece = letters[:length].lower()
        marks = [t for t in tones[:length] if t]
        if piece in SYLLABLES and len(marks) <= 1:
            rest = syllables_of_letters(letters[length:], tones[length:])
            if rest is not None:
                return [(letters[:length], marks[0] if marks else 5)] + rest
    return None


def syllables_of_letters(letters, tones):
    if not letters:
        return []
    if letters[0].lower() in 'aoe':
        return None
    marked = ''.join(l + ('', '\u0304', '\u0301', '\u030c', '\u0300')[t] for l, t in zip(letters, tones))
    return syllables_of(marked)


class DistinctReadings(unittest.TestCase):
    @staticmethod
    def toneless(reading):
        bare = ''.join(c for c in unicodedata.normalize('NFD', reading) if c not in '\u0304\u0301\u030c\u0300')
        return unicodedata.normalize('NFC', bare).replace('ɑ', 'a').replace('ɡ', 'g')

    def test_without_tones_each_reading_is_written_once(self):
        self.assertEqual([i['readings'] for i in json.loads(ok('--format=json', '--tone=none', '中啊'))],
                         [['zhong'], ['a']])
        self.assertEqual(parse_tsv(ok('--format=tsv', '--tone=none', '中')), [('中', 4, ['zhong'], 'zhong')])
        # Without tones 中 shows one reading: not marked, though only its usual reading decided.
        ruby = parse_html(ok('--format=html', '--tone=none', '中长')).rubies
        self.assertEqual([(r['rt'], r['class'], r['title']) for r in ruby],
                         [('zhong', None, None), ('chang', 'u', 'chang, zhang')])

    def test_toneless_readings_follow_the_marked_ones_in_order_of_first_appearance(self):
        text = '啊' + ''.join(chr(c) for c in range(0x4E00, 0x5A00))  # 中 at U+4E2D
        marked = json.loads(ok('--format=json', '--unique', text))
        bare = json.loads(ok('--format=json', '--unique', '--tone=none', text))
        self.assertEqual(len(marked), len(bare))
        for m, b in zip(marked, bare):
            expected = list(dict.fromkeys(self.toneless(r) for r in m['readings']))
            self.assertEqual(b['readings'], expected, m['character'])


class EverySyllable(unittest.TestCase):
    @staticmethod
    def expected(reading):
        """A reading in tone numbers and in zhuyin, by the chart; the words outside it."""
        numbers, zhuyin, outside = [], [], []
        for word in reading.split(' ') if reading else []:
            syllables = syllables_of(word)
            if syllables is None:  # no Mandarin: kept whole with its first tone, and as stored in zhuyin
                outside.append(word)
                marks = [TONE_MARKS[c] for c in unicodedata.normalize('NFD', word) if c in TONE_MARKS]
                syllables = [(DistinctReadings.toneless(word), marks[0] if marks else 5)]
                zhuyin.append(word)
            else:
                zhuyin.append(''.join(ZHUYIN_TONES[tone].format(SYLLABLES[letters.lower()])
                                      for letters, tone in syllables))
            numbers.append(''.join(letters + str(tone) for letters, tone in syllables))
        return ' '.join(numbers), ' '.join(zhuyin), outside

    def test_every_reading_of_both_tables_in_every_style(self):
        # Every code point that has a line in either table (the main one has private-use keys too).
        keys = ''.join(chr(c) for first, last in ((0x2E80, 0xA000), (0xE000, 0xFB00), (0x20000, 0x323B0))
                       for c in range(first, last))
        styles = {style: json.loads(ok('--format=json', '--unique', '--tone=' + style, stdin=keys.encode()))
                  for style in ('marks', 'numbers', 'zhuyin')}
        self.assertGreater(sum(i['found'] for i in styles['marks']), 90000)
        outside = set()
        for n, item in enumerate(styles['marks']):
            numbers, zhuyin = [], []
            for reading in item['readings']:
                in_numbers, in_zhuyin, words = self.expected(reading)
                numbers.append(in_numbers)
                zhuyin.append(in_zhuyin)
                outside.update(words)
            if styles['numbers'][n]['readings'] != list(dict.fromkeys(numbers)) or \
                    styles['zhuyin'][n]['readings'] != list(dict.fromkeys(zhuyin)):
                self.fail(f"{item['character']} {item['readings']}: {styles['numbers'][n]['readings']} "
                          f"{styles['zhuyin'][n]['readings']}, by the chart {numbers} {zhuyin}")
        self.assertEqual(outside, {'x', 'kǐ', 'kī'})  # a letter, and a Japanese reading of 鶎 and 瓩


class Characters(unittest.TestCase):
    def test_characters_above_ffff(self):
        self.assertEqual(ok('𫖮'), '\n\n')  # the window's lines: one per code unit
        self.assertEqual(ok('--by-character', '𫖮中 '), '"𫖮"\t12\t"yǐ"\n"中"\t4\t"zhòng,zhōng"\n\n')
        self.assertEqual(ok('--by-character', '😀'), '"😀"\n')  # visible, not in any table


class Files(WithFiles):
    def test_files_in_order_and_standard_input(self):
        a, b = self.file('a.txt', '中'.encode()), self.file('b.txt', '国'.encode())
        self.assertEqual(ok('-f', a, '--file', b, '--file=-', stdin='x'.encode()),
                         '"中"\t4\t"zhòng,zhōng"\n"国"\t8\t"guó"\n"x"\n')

    def test_a_path_joined_to_f_as_getopt_reads_it(self):
        a = self.file('a.txt', '中'.encode())
        self.assertEqual(ok('-f' + a), '"中"\t4\t"zhòng,zhōng"\n')
        self.assertEqual(ok('--format=tsv', '-f' + a, '-f-', stdin='国'.encode()),
                         ok('--format=tsv', '-f', a, '-f', '-', stdin='国'.encode()))
        self.file('=b.txt', '国'.encode())  # -f=x names the file =x, as for getopt
        self.assertEqual(subprocess.run([LOOKUP, '-f=b.txt'], cwd=self.dir.name, capture_output=True,
                                        timeout=60).stdout.decode(), '"国"\t8\t"guó"\n')

    def test_a_missing_file_keeps_what_came_before(self):
        a, missing = self.file('a.txt', '中'.encode()), os.path.join(self.dir.name, 'missing.txt')
        result = run('-f', a, '-f', missing, '-f', a)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.decode(), '"中"\t4\t"zhòng,zhōng"\n')
        self.assertIn("cannot open '" + missing + "'", result.stderr.decode())
        result = run('--format=json', '-f', a, '-f', missing)
        self.assertEqual(result.returncode, 1)
        self.assertEqual([i['character'] for i in json.loads(result.stdout)], ['中'])
        result = run('-f', self.dir.name)  # a directory opens but cannot be read
        self.assertEqual(result.returncode, 1)
        self.assertIn(self.dir.name, result.stderr.decode())

    def test_invalid_utf8(self):
        bad = self.file('bad.txt', '中国'.encode() + b'\xc0\xaf')
        for fmt in ('tsv', 'csv', 'json', 'html'):
            with self.subTest(fmt):
                result = run('--format=' + fmt, '-f', bad)
                self.assertEqual((result.returncode, result.stdout), (2, b''))  # nothing at all
                self.assertIn("invalid UTF-8 in '" + bad + "' at byte offset 6", result.stderr.decode())
        result = run('-f', bad)  # the lines before the bad byte, as ever
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout.decode(), '"中"\t4\t"zhòng,zhōng"\n"国"\t8\t"guó"\n')


class OutputFile(unittest.TestCase):
    """-o PATH: the output as standard output would give it, in a file that
    replaces PATH only when the program ends with status 0 or 3."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.target = os.path.join(self.dir.name, '生字表.csv')

    def read(self):
        with open(self.target, 'rb') as f:
            return f.read()

    def left_in_folder(self):
        return sorted(os.listdir(self.dir.name))

    def test_every_spelling_writes_what_standard_output_gets(self):
        text = '中国人x'
        for args in (['--format=csv', '--bom', '--unique'], ['--format=html'], []):
            want = run(*args, text).stdout
            for spelling in (['-o', self.target], ['-o' + self.target], ['--output=' + self.target],
                             ['--output', self.target]):
                with self.subTest(args=args, spelling=spelling[0][:8]):
                    with open(self.target, 'wb') as f:
                        f.write(b'old ' * 5000)  # longer than the output: replaced, not overwritten
                    result = run(*args, *spelling, text)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b'', b''))
                    self.assertEqual(self.read(), want)
                    self.assertEqual(self.left_in_folder(), ['生字表.csv'])

    def test_a_failure_leaves_the_file_that_was_there(self):
        bad = os.path.join(self.dir.name, 'bad.txt')
        with open(bad, 'wb') as f:
            f.write('中国'.encode() + b'\xc0\xaf')
        missing = os.path.join(self.dir.name, 'missing.txt')
        for args, status in ((['-f', bad], 2), (['--format=csv', '-f', bad], 2), (['-f', missing], 1)):
            with self.subTest(args):
                with open(self.target, 'wb') as f:
                    f.write(b'the old list')
                result = run(*args, '-o', self.target)
                self.assertEqual((result.returncode, result.stdout), (status, b''))
                self.assertEqual(self.read(), b'the old list')
                self.assertEqual(sorted(self.left_in_folder()), sorted(['生字表.csv', 'bad.txt']))

    def test_something_not_found_is_still_written(self):
        result = run('--strict', '-o', self.target, 'x')
        self.assertEqual(result.returncode, 3)
        self.assertEqual(self.read(), run('x').stdout)

    def test_a_folder_that_is_not_there(self):
        target = os.path.join(self.dir.name, 'no-such-folder', 'list.csv')
        result = run('-o', target, '中')
        self.assertEqual((result.returncode, result.stdout), (1, b''))
        self.assertIn('cannot make a new file', result.stderr.decode())
        self.assertEqual(self.left_in_folder(), [])


class Memory(unittest.TestCase):
    def peak_kib(self, args, path):
        with open(path, 'rb') as text, open(os.devnull, 'wb') as sink:
            child = subprocess.Popen([LOOKUP, *args], stdin=text, stdout=sink, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        return usage.ru_maxrss

    @unittest.skipIf('ASAN_OPTIONS' in os.environ, 'resident memory is not comparable under AddressSanitizer')
    def test_memory_stays_flat_on_a_file(self):
        # A file is read twice (checked, then written), so the text is never
        # held: 4,000,000 characters would be 8 MB of UTF-16.
        with tempfile.TemporaryDirectory() as folder:
            piece = '中国的领土，行者无疆😀\n'
            paths = {}
            for name, characters in (('small', 100_000), ('large', 4_000_000)):
                paths[name] = os.path.join(folder, name)
                with open(paths[name], 'w', encoding='utf-8') as f:
                    f.write(piece * (characters // len(piece)))
            for args in (['--format=json'], ['--format=html', '--page=list'], ['--format=csv', '--count', '--sort=pinyin'],
                         ['--format=tsv', '--sort=strokes'], ['--format=json', '--sort=codepoint']):
                with self.subTest(args):
                    small, large = self.peak_kib(args, paths['small']), self.peak_kib(args, paths['large'])
                    self.assertLess(large, small + 3 * 1024, f'{small} KiB for 100,000, {large} KiB for 4,000,000')


class Checks(unittest.TestCase):
    def test_report_and_strict(self):
        result = run('--format=csv', '--report', '--strict', '中x x😀\n')
        self.assertEqual(result.returncode, 3)
        self.assertEqual(len(rows_of(list(csv.reader(io.StringIO(result.stdout.decode(), newline=''))))), 4)
        self.assertEqual(result.stderr.decode(),
                         'characters read: 6\n汉字: 1\nother: 3\nitems: 4\nfound: 1\nnot found: 3\n'
                         'found characters without a stroke order: 0\n  x U+0078\n  😀 U+1F600\n')
        result = run('--strict', '--report', '中 国')
        self.assertEqual(result.returncode, 0)  # white space is no missing character
        self.assertIn('white space, control and format (empty lines): 1\n', result.stderr.decode())
        many = ''.join(chr(0x1F600 + i) for i in range(60))
        report = run('--format=tsv', '--report', many).stderr.decode()
        self.assertIn('not found: 60\n', report)
        self.assertEqual(report.count(' U+1F6'), 50)
        self.assertTrue(report.endswith('  and 10 more characters not found\n'))

    def test_a_full_disk_is_an_error(self):
        with open('/dev/full', 'wb') as full:
            result = subprocess.run([LOOKUP, '--format=json'], input=('中国' * 50000).encode(), stdout=full,
                                    stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn('cannot write output', result.stderr.decode())

    def test_usage_errors_name_both_options(self):
        cases = [
            (['--unique'], ['--unique', '--format=lines']),
            (['--format=lines', '--count'], ['--count', '--format=lines']),
            (['--sort=strokes'], ['--sort', '--format=lines']),
            (['--tone=numbers'], ['--tone', '--format=lines']),
            (['--format=html', '--unique'], ['--unique', '--page=text']),
            (['--format=html', '--sort=pinyin'], ['--sort', '--page=text']),
            (['--format=json', '--bom'], ['--bom', '--format=json']),
            (['--format=csv', '--ascii'], ['--ascii', '--tone=marks']),
            (['--format=csv', '--tone=zhuyin', '--ascii'], ['--ascii', '--tone=zhuyin']),
            (['-f', 'x.txt', '中'], ['--file', 'TEXT']),
            (['--tone=foo'], ["'foo'", '--tone', 'marks|numbers|none|zhuyin']),
            (['--format=xml'], ["'xml'", '--format']),
            (['--sort'], ['--sort needs a value']),
            (['--unique=yes'], ['--unique takes no value']),
            (['--frobnicate'], ["unknown option '--frobnicate'"]),
            (['--format=tsv', '--by-character'], ['--by-character', '--format=tsv']),
            (['--by-character', '--format=csv'], ['--by-character', '--format=csv']),
            (['--format=json', '--by-character'], ['--by-character', '--format=json']),
            (['--format=html', '--by-character'], ['--by-character', '--format=html']),
            (['--file='], ['--file needs a path']),
            (['-f', ''], ['--file needs a path']),
            (['--format=csv', '--format=json'], ['--format is given twice']),
            (['--format', 'csv', '--sort=pinyin', '--sort', 'strokes'], ['--sort is given twice']),
            (['--format=csv', '--tone=none', '--tone=none'], ['--tone is given twice']),
            (['--format=csv', '--columns=character', '--columns=radical'], ['--columns is given twice']),
            (['--format=json', '--words=1', '--words', '2'], ['--words is given twice']),
            (['-o', 'a.csv', '--output=b.csv'], ['--output is given twice']),
            (['--output='], ['--output needs a path']),
            (['-o'], ['-o needs a value']),
        ]
        for args, mentions in cases:
            with self.subTest(args):
                result = run('中', *args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b'')
                message = result.stderr.decode()
                self.assertEqual(message.count('\n'), 1)
                for mention in mentions:
                    self.assertIn(mention, message)

    def test_help_names_every_option_with_an_example(self):
        text = ok('--help')
        for option in ('--format=lines|tsv|csv|json|html', '--by-character', '--unique', '--count',
                       '--sort=text|strokes|pinyin|codepoint', '--tone=marks|numbers|none|zhuyin', '--ascii',
                       '--bom', '--file=PATH', '-f,', '--report', '--strict', '--help', '--version', 'Examples:',
                       '--columns=LIST', '--words=N', 'codepoint|radical', '--header=en|zh|none',
                       '-o, --output=PATH'):
            self.assertIn(option, text)
        self.assertIn('no syllable of\n', text)  # what zhuyin does with a reading it cannot write
        # Options given with a space before the value work as with '='.
        self.assertEqual(ok('--format', 'tsv', '--tone', 'numbers', '中'), ok('--format=tsv', '--tone=numbers', '中'))


if __name__ == '__main__':
    LOOKUP, FORMAT_UNITS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
