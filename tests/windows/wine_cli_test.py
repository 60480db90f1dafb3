#!/usr/bin/env python3
"""quorravel-lookup.exe end to end under Wine, against the Linux build's
quorravel-lookup where one is given (byte-identical output and messages).

    wine_cli_test.py WINE PROGRAM.exe [LINUX-PROGRAM]

Wine's own variables (WINEPREFIX, WINEDEBUG...) come from the environment.
"""

import os
import pty
import select
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

WINE = EXE = REFERENCE = None
ZHONG = '"中"\t4\t"zhòng,zhōng"\n'.encode()
GUO = '"国"\t8\t"guó"\n'.encode()
CHUNK = 64 * 1024  # the program's read size


def run(program, args, stdin=b""):
    """(exit status, stdout, stderr, peak resident KiB) of one run, input from a file."""
    command = ([WINE, program] if program == EXE else [program]) + args
    with tempfile.TemporaryFile() as source:
        source.write(stdin)
        source.seek(0)
        process = subprocess.Popen(command, stdin=source, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out, err = process.communicate(timeout=300)
    # Wine starts the program in the process it was given (exec, no fork),
    # so this child's peak is the program's.
    return process.returncode, out, err


def peak_kib(program, stdin_path):
    with open(stdin_path, "rb") as source:
        process = subprocess.Popen([WINE, program], stdin=source, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    return process.returncode, usage.ru_maxrss


class LookupExe(unittest.TestCase):
    def same_as_linux(self, args, stdin=b""):
        got = run(EXE, args, stdin)
        if REFERENCE:
            self.assertEqual(got, run(REFERENCE, args, stdin))
        return got

    def test_chinese_arguments_arrive_whole(self):
        status, out, err = self.same_as_linux(["中国", "--", "-x"])
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out, ZHONG + GUO + b'"-"\n"x"\n')

    def test_file_with_a_chinese_name(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "生字表.txt"), "wb") as f:
                f.write("中国".encode())
            got = subprocess.run([WINE, EXE, "-f", "生字表.txt"], cwd=folder, capture_output=True, timeout=120)
        self.assertEqual((got.returncode, got.stdout, got.stderr), (0, ZHONG + GUO, b""))

    def test_standard_input_across_chunk_boundaries(self):
        # A two-, three- and four-byte sequence each cut by a chunk's end.
        text = (b"a" * (CHUNK - 1) + "é".encode() + b"b" * (CHUNK - 2) + "中".encode()
                + b"c" * (CHUNK - 3) + "\U00020000".encode() + "国\n".encode())
        status, out, err = self.same_as_linux([], text)
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out.count(b"\n"), len(text.decode().encode("utf-16-le")) // 2)
        self.assertTrue(out.endswith(GUO + b"\n"), out[-40:])
        self.assertNotIn(b"\r", out)

    def test_invalid_utf8_names_its_byte_offset(self):
        cases = [
            (b"ab\xff", b"invalid UTF-8 on standard input at byte offset 2: 0xFF"),
            (b"a" * (CHUNK + 5) + b"\xe4\xb8", b"invalid UTF-8 on standard input at byte offset "
             + str(CHUNK + 5).encode() + b": incomplete sequence 0xE4 0xB8 at the end of the input"),
        ]
        for text, message in cases:
            with self.subTest(message=message):
                status, out, err = self.same_as_linux([], text)
                self.assertEqual(status, 2)
                self.assertEqual(err, b"quorravel-lookup: " + message + b"\n")
                self.assertEqual(out.count(b"\n"), text.index(b"\xe4" if b"\xe4" in text else b"\xff"))

    def test_exit_statuses_and_messages(self):
        cases = [
            (["--version"], 0, b"quorravel-lookup 1.0.20131129\ncharacter table: ", b""),
            (["--help"], 0, b"Usage: quorravel-lookup", b""),
            (["--nope"], 2, b"", b"quorravel-lookup: unknown option '--nope' (try --help)\n"),
        ]
        for args, want_status, out_start, want_err in cases:
            with self.subTest(args=args):
                status, out, err = self.same_as_linux(args)
                self.assertEqual((status, err), (want_status, want_err))
                self.assertTrue(out.startswith(out_start), out[:80])

    def test_readings_in_context_as_on_linux(self):
        # The word table is built into the .exe: every word-list format gives the
        # same readings in context as on Linux, byte for byte, also across the
        # program's read chunks.
        text = ("约束中的变量，设置为默认值。他在银行工作，第 3 行：一行代码；长度、长大、还钱、𠀀重新下载。" * 3000).encode()
        hang = "háng".encode()  # 行 in 银行 and 第 3 行
        for args, marker in ((["--format=tsv"], hang), (["--format=csv", "--tone=numbers"], b",hang2\r\n"),
                             (["--format=json", "--unique"], hang), (["--format=html"], hang),
                             (["--format=tsv", "--sort=pinyin"], hang),
                             # The pages to print, stroke outlines and all.
                             (["--format=html", "--sandhi", "--title=<第一课>"], hang),
                             (["--format=html", "--page=list", "--sort=strokes"], hang),
                             (["--format=html", "--page=practice", "--grid=mi"], hang),
                             (["--format=csv", "--unique", "--columns=character,order"], "中,㇑㇕㇐㇑\r\n".encode()),
                             (["--format=json", "--unique"], '"strokeOrder":["竖","横折","横","竖"]'.encode())):
            with self.subTest(args):
                status, out, err = self.same_as_linux(args, text)
                self.assertEqual((status, err), (0, b""))
                self.assertTrue(marker in out, marker)

    def test_every_code_point_as_on_linux(self):
        text = "".join(chr(c) for c in range(0x110000) if not 0xD800 <= c <= 0xDFFF).encode()
        status, out, err = self.same_as_linux([], text)
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out.count(b"\n"), 0x10000 - 0x800 + 2 * 0x100000)

    def test_closed_pipe_ends_it_quietly(self):
        reader, writer = os.pipe()
        os.close(reader)  # nobody reads: the first write meets a closed pipe
        with tempfile.TemporaryFile() as source:
            source.write("中".encode() * 300000)
            source.seek(0)
            process = subprocess.run([WINE, EXE], stdin=source, stdout=writer, stderr=subprocess.PIPE, timeout=120)
        os.close(writer)
        self.assertEqual(process.stderr, b"")
        self.assertNotEqual(process.returncode, 0)

    @unittest.skipUnless(shutil.which("script"), "needs script(1) for a terminal")
    def test_console_shows_chinese_text(self):
        # On a terminal, Wine gives the program a console: the lines go through
        # WriteConsoleW and reach the terminal as readable UTF-8.
        command = shlex.join([WINE, EXE, "中国", "--", "-x"])
        session = subprocess.run(["script", "-qec", command, "/dev/null"], stdin=subprocess.DEVNULL,
                                 capture_output=True, timeout=120)
        if session.returncode != 0 and b"pseudo-terminal" in session.stderr:
            self.skipTest("no pseudo-terminal here")
        shown = session.stdout.decode("utf-8", "replace")
        for text in ('"中"', "zhòng,zhōng", '"国"', "guó", '"x"'):
            self.assertIn(text, shown)
        self.assertNotIn("Press any key", shown)  # arguments: no hint

    def test_started_alone_in_a_console_it_shows_a_hint_and_waits_for_a_key(self):
        # As after a double click: no argument, the input a console that no
        # shell shares (Wine gives a terminal's program a console of its own).
        pid, terminal = pty.fork()
        if pid == 0:
            os.execvp(WINE, [WINE, EXE])
        shown, done = b"", 0
        try:
            deadline = time.monotonic() + 120
            while b"Press any key" not in shown and time.monotonic() < deadline:
                if select.select([terminal], [], [], 1)[0]:
                    try:
                        shown += os.read(terminal, 4096)
                    except OSError:
                        break  # the program ended and took the terminal with it
            text = shown.decode("utf-8", "replace")
            for part in ("命令提示符", "使用说明.txt", "-o 生字表.csv", "Command Prompt", "按任意键关闭", "Press any key"):
                self.assertIn(part, text)
            time.sleep(1)
            done, _ = os.waitpid(pid, os.WNOHANG)
            self.assertEqual(done, 0, "it ended without waiting for a key")
            os.write(terminal, b"x")
            for _ in range(300):
                done, status = os.waitpid(pid, os.WNOHANG)
                if done:
                    break
                time.sleep(0.1)
            self.assertTrue(done, "a key did not close it")
            self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        finally:
            if not done:
                os.kill(pid, 9)
                os.waitpid(pid, 0)
            os.close(terminal)

    def test_memory_stays_flat_on_large_input(self):
        with tempfile.TemporaryDirectory() as folder:
            peaks = []
            for megabytes in (1, 24):
                path = os.path.join(folder, f"{megabytes}.txt")
                with open(path, "wb") as f:
                    f.write(("中国a\n".encode()) * (megabytes * 1024 * 1024 // 8))
                status, peak = peak_kib(EXE, path)
                self.assertEqual(status, 0)
                peaks.append(peak)
            print(f"peak resident: {peaks[0]} KiB on 1 MiB, {peaks[1]} KiB on 24 MiB", file=sys.stderr)
            self.assertLess(peaks[1] - peaks[0], 8 * 1024)


if __name__ == "__main__":
    WINE, EXE = sys.argv[1:3]
    REFERENCE = sys.argv[3] if len(sys.argv) > 3 and os.path.exists(sys.argv[3]) else None
    if not REFERENCE:
        print("no Linux quorravel-lookup given: the .exe's output is checked on its own", file=sys.stderr)
    unittest.main(argv=sys.argv[:1], verbosity=2)
