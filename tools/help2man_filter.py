#!/usr/bin/env python3
"""Runs a program with --help or --version and prints the output reshaped so
that help2man makes the manual page's sections of it:

    help2man_filter.py PROGRAM ARG...

- the indented lines under "Examples:" are marked as examples ("$ "), which
  help2man sets one per line in a fixed-width font instead of running them
  together;
- a paragraph that starts "Exit status:" becomes a section of its own, with
  one tagged paragraph per status when it lists them as "0 done; 1 ...".

Everything else passes through unchanged. help2man runs a wrapper that calls
this with the real program, so the page keeps following --help.
"""
import re
import subprocess
import sys


def exit_status_section(paragraph):
    """'Exit status: 0 done; 1 ...; 2 .... More text.' as a section whose
    statuses are tagged paragraphs, one per status, then the rest."""
    text = " ".join(line.strip() for line in paragraph)
    text = re.sub(r"^Exit status:\s*", "", text)
    first, _, rest = text.partition(". ")
    statuses = re.split(r"; (?=\d+ )", first.rstrip("."))
    if not all(re.match(r"\d+ ", s) for s in statuses):
        return ["*Exit status*", text]
    lines = ["*Exit status*"] + ["  %s  %s" % tuple(s.split(" ", 1)) for s in statuses]
    return lines + (["", rest] if rest else [])


def reshape(text):
    out = []
    paragraphs = re.split(r"\n\s*\n", text.rstrip("\n"))
    for paragraph in paragraphs:
        lines = paragraph.split("\n")
        if re.match(r"Exit status:", lines[0]):
            lines = exit_status_section(lines)
        elif re.fullmatch(r"Examples?:\s*", lines[0]):
            lines = lines[:1] + ["  $ " + line.strip() if line.startswith(" ") else line for line in lines[1:]]
        out.append("\n".join(lines))
    return "\n\n".join(out) + "\n"


def main():
    result = subprocess.run(sys.argv[1:], capture_output=True, text=True, encoding="utf-8")
    sys.stderr.write(result.stderr)
    sys.stdout.write(reshape(result.stdout))
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
