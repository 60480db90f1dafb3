#!/usr/bin/env python3
"""The three pages printed by headless Chromium, as a teacher would print them:
a lesson of about 600 characters (real prose, bench/reading/prose.tsv) on A4.

    check_pages_pdf.py QUORRAVEL_LOOKUP PROSE.tsv [FOLDER]

Checks every page is A4 (595 x 842 pt); the text page's characters, read back
from the PDF, are the lesson's, in order, none lost or doubled at a page end;
the 生字表's header stands on every page and each character has its row; the
字帖 holds each character's reading once and fits its 40 most frequent
characters on about 4 pages. Prints the page counts. With FOLDER, keeps the
PDFs there. Skips (77) without chromium or poppler-utils.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

A4 = (595, 842)


def tools():
    found = {name: shutil.which(name) for name in ('chromium', 'pdfinfo', 'pdftotext')}
    if not all(found.values()):
        print('check_pages_pdf: SKIPPED: needs chromium and poppler-utils')
        sys.exit(77)
    return found


def lesson(prose, length=600):
    text = ''
    with open(prose, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or '\t' not in line:
                continue
            sentence = line.split('\t')[1]
            if not re.search(r'[\u4e00-\u9fff]', sentence):
                continue
            text += sentence + ('\n' if len(text) % 3 == 0 else '')
            if sum(1 for c in text if not c.isspace()) >= length:
                return text
    return text


def han(text):
    return [c for c in text if '\u3400' <= c <= '\u9fff' or '\U00020000' <= c <= '\U0003ffff']


def pdf_of(found, lookup, args, text, folder, name):
    page = subprocess.run([lookup, '--format=html', *args], input=text.encode(), capture_output=True, check=True,
                          timeout=60).stdout
    html = os.path.join(folder, name + '.html')
    pdf = os.path.join(folder, name + '.pdf')
    with open(html, 'wb') as f:
        f.write(page)
    subprocess.run([found['chromium'], '--headless=new', '--no-sandbox', '--disable-gpu', '--no-pdf-header-footer',
                    '--print-to-pdf=' + pdf, 'file://' + html], capture_output=True, timeout=180, check=True)
    info = subprocess.run([found['pdfinfo'], pdf], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r'^Pages:\s+(\d+)', info, re.M).group(1))
    size = re.search(r'^Page size:\s+([\d.]+) x ([\d.]+) pts', info, re.M)
    texts = []
    for number in range(1, pages + 1):
        texts.append(subprocess.run([found['pdftotext'], '-f', str(number), '-l', str(number), '-layout', pdf, '-'],
                                    capture_output=True, text=True, check=True).stdout)
    return (round(float(size.group(1))), round(float(size.group(2)))), texts


def main():
    lookup, prose = sys.argv[1], sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    found = tools()
    text = lesson(prose)
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = keep or scratch
        os.makedirs(folder, exist_ok=True)
        # The text page: its characters, page by page, are the lesson's.
        size, pages = pdf_of(found, lookup, ['--title=课文'], text, folder, 'text')
        printed = [c for p in pages for c in han(p)]
        expected = han('课文' + text)
        print(f'text page: {len(han(text))} Chinese characters of {sum(not c.isspace() for c in text)}, '
              f'{len(pages)} pages, {size[0]} x {size[1]} pt')
        if size != A4:
            failures.append(f'text page: {size} pt, not A4')
        if printed != expected:
            failures.append(f'text page: {len(printed)} characters printed, {len(expected)} given')
        # The 生字表: the header on every page, a row for every character.
        size, pages = pdf_of(found, lookup, ['--page=list', '--sort=strokes'], text, folder, 'list')
        distinct = set(han(text))
        print(f'生字表: {len(distinct)} characters, {len(pages)} pages')
        if size != A4:
            failures.append(f'生字表: {size} pt, not A4')
        headed = [p.count('全部读音') for p in pages]
        if headed != [1] * len(pages):
            failures.append(f'生字表: the header per page {headed}')
        if not distinct <= set(c for p in pages for c in han(p)):
            failures.append('生字表: characters without their row')
        # The 字帖 of the 40 most frequent: each reading once (no block split across pages), about 4 pages.
        common = ''.join(c for c, _ in collections.Counter(han(text)).most_common(40))
        size, pages = pdf_of(found, lookup, ['--page=practice'], common, folder, 'practice')
        readings = sum(len(re.findall(r'[a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü]+', p)) for p in pages)
        print(f'字帖: {len(common)} characters, {len(pages)} pages, {readings} readings printed')
        if size != A4:
            failures.append(f'字帖: {size} pt, not A4')
        if readings != len(common):
            failures.append(f'字帖: {readings} readings printed for {len(common)} characters')
        if not 3 <= len(pages) <= 5:
            failures.append(f'字帖: {len(pages)} pages for 40 characters')
    for failure in failures:
        print('check_pages_pdf: ' + failure)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
