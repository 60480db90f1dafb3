"""Three real lessons through quorravel-lookup's 生字表, as a teacher makes one:
Tang poems from Debian's fortunes-zh (the poems are in the public domain; the
package is GPL-3+), each lesson a poet's first poems up to about 300
characters, titles and authors as the file gives them (《》・： and the
poems' punctuation included). Prints, per lesson: the characters, the rows of
--unique that are no Chinese character, --strict's exit status, and the count
of U+0251 and U+0261 in every output but the lines (each format, each tone
style). Prints figures only; it judges nothing.

    python3 bench/lessons.py QUORRAVEL_LOOKUP [FORTUNES_ZH_DEB]

Without the .deb, it is fetched with apt-get download; its SHA-256 is pinned.
"""
import hashlib
import os
import re
import subprocess
import sys
import tempfile

DEB_SHA256 = '211c5ddee59d0ae74ce01cbfd02f7c8714740bae1835d5661eb2254edd739105'  # fortunes-zh 2.98
MEMBER = './usr/share/games/fortunes/tang300'
POETS = ('王维', '李白', '杜甫')
LESSON_SIZE = 300


def is_han(c):
    o = ord(c)
    return 0x3400 <= o <= 0x4DBF or 0x4E00 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF or 0x20000 <= o <= 0x3FFFF \
        or o == 0x3007


def poems(deb):
    with open(deb, 'rb') as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if digest != DEB_SHA256:
        sys.exit(f'{deb}: sha256 {digest}, expected {DEB_SHA256}')
    text = subprocess.run(f"dpkg-deb --fsys-tarfile '{deb}' | tar -xOf - '{MEMBER}'", shell=True, check=True,
                          capture_output=True).stdout.decode('utf-8')
    text = re.sub(r'\x1b\[[0-9;]*m', '', text)  # the file's colours
    return [p.strip() for p in text.split('\n%\n') if p.strip()]


def lesson(all_poems, poet):
    chosen = []
    for poem in all_poems:
        if f'作者：{poet}' in poem and sum(len(p) for p in chosen) < LESSON_SIZE:
            chosen.append(poem)
    return '\n\n'.join(chosen) + '\n'


def main():
    lookup = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        deb = sys.argv[2] if len(sys.argv) > 2 else None
        if deb is None:
            subprocess.run(['apt-get', 'download', 'fortunes-zh=2.98'], cwd=scratch, check=True, capture_output=True)
            deb = os.path.join(scratch, 'fortunes-zh_2.98_all.deb')
        all_poems = poems(deb)
        outputs = [['--format=tsv', '--unique', '--columns=character,reading,readings,words,initial'],
                   ['--format=csv', '--count', '--sort=pinyin', '--columns=character,reading,readings,words,count'],
                   ['--format=json', '--unique'], ['--format=json'], ['--format=html']]
        print('lesson\tcharacters\t汉字\tdistinct\tnon-Chinese rows\t--strict exit\tU+0251/U+0261 (every output but lines)')
        for poet in POETS:
            text = lesson(all_poems, poet)
            path = os.path.join(scratch, poet + '.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
            rows = subprocess.run([lookup, '--format=tsv', '--unique', '--header=none', '--columns=character', '-f',
                                   path], check=True, capture_output=True).stdout.decode().splitlines()
            strict = subprocess.run([lookup, '--format=tsv', '--unique', '--strict', '-f', path],
                                    capture_output=True).returncode
            script = 0
            for args in outputs:
                for tone in ('marks', 'numbers', 'none', 'zhuyin'):
                    out = subprocess.run([lookup, *args, '--tone=' + tone, '-f', path], check=True,
                                         capture_output=True).stdout.decode()
                    script += out.count('\u0251') + out.count('\u0261')
            print(f'{poet}\t{len(text)}\t{sum(map(is_han, text))}\t{len(rows)}\t'
                  f'{sum(not is_han(r) for r in rows)}\t{strict}\t{script}')


if __name__ == '__main__':
    main()
