#!/usr/bin/env python3
"""Writes the bash completion of a program from its --help, so the completion
offers exactly the options the program has.

    gen_bash_completion.py PROGRAM OUTPUT

What it reads in the --help text: every line that starts with white space and
then an option, like

    -f, --file=PATH    ...
    --format=lines|tsv|csv|json|html
    --tone VALUE       ...
    --help             ...

An option's value is completed from the words its placeholder lists
(`a|b|c`, `{a,b,c}` or `[a|b]`), as a file name when the placeholder names a
file, a path or a directory, and not at all otherwise. A value written with `=`
is completed after the `=` and, like getopt_long, in the next word too; one
written after a space, in the next word. After `--` nothing more is completed
as an option.
"""
import re
import subprocess
import sys

OPTION_LINE = re.compile(r"^\s+(-[^\s].*)$")
# One option of an option line: -f, --file, --format=VALUE, --file VALUE, -f VALUE.
OPTION = re.compile(r"(--?[A-Za-z0-9][A-Za-z0-9-]*)(?:(=|\[=| )(\S+))?")
FILE_WORDS = re.compile(r"FILE|PATH|DIR", re.IGNORECASE)


def values_of(placeholder):
    """The words a placeholder lists, '<files>' for a file name, or None."""
    text = placeholder.strip("[]{}<>")
    for sep in ("|", ","):
        if sep in text:
            return [w for w in text.split(sep) if w]
    if FILE_WORDS.search(text):
        return "<files>"
    return None


def parse_help(help_text):
    """Returns (options, attached, separate): every option in order of
    appearance; for options whose value follows '=' and those whose value is
    the next word, a map from the option to its values."""
    options, attached, separate = [], {}, {}
    for line in help_text.splitlines():
        m = OPTION_LINE.match(line)
        if not m:
            continue
        # The option part ends where the description starts: two spaces.
        option_part = re.split(r"\s{2,}", m.group(1), maxsplit=1)[0]
        found = []
        for part in re.split(r",\s*(?=-)", option_part):
            om = OPTION.fullmatch(part.strip())
            if not om:
                break
            found.append(om)
        if not found:
            continue
        # "-f, --file=PATH": the one placeholder belongs to every spelling.
        placeholder = next((om.group(3) for om in found if om.group(3)), None)
        joiner = next((om.group(2) for om in found if om.group(2)), None)
        for om in found:
            name = om.group(1)
            if name == "--":
                continue
            values = values_of(placeholder) if placeholder else None
            long_with_equals = name.startswith("--") and joiner in ("=", "[=")
            if name not in options:
                options.append(name + "=" if long_with_equals and joiner == "=" else name)
            if values is None:
                continue
            if long_with_equals:
                attached[name] = values
            # A required value may also come as the next word (--file PATH),
            # as getopt_long takes it; an optional one ("[=") only after "=".
            if joiner != "[=":
                separate[name] = values
    return options, attached, separate


def case_arms(table, indent):
    arms = []
    for name, values in table.items():
        action = "_filedir" if values == "<files>" else \
            "COMPREPLY=($(compgen -W '%s' -- \"$cur\"))" % " ".join(values)
        arms.append(f"{indent}{name}) {action}; return ;;")
    return "\n".join(arms)


def render(program, options, attached, separate):
    function = "_" + re.sub(r"\W", "_", program)
    words = " ".join(options)
    # With -s, _init_completion splits --opt=value into prev=--opt, cur=value.
    return f"""# bash completion for {program}. Generated from `{program} --help` by
# tools/gen_bash_completion.py when the program is built; do not edit.
{function}() {{
    local cur prev words cword split
    _init_completion -s || return

    # After --, every word is text.
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${{words[i]}} == -- ]] && return
    done

    if $split; then
        case $prev in
{case_arms(attached, " " * 12)}
        esac
        return
    fi
    case $prev in
{case_arms(separate, " " * 8)}
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '{words}' -- "$cur"))
        [[ ${{COMPREPLY-}} == *= ]] && compopt -o nospace
    fi
}} &&
    complete -F {function} {program}
"""


def main():
    program_path, output = sys.argv[1:3]
    help_text = subprocess.run([program_path, "--help"], check=True, capture_output=True,
                               text=True, encoding="utf-8").stdout
    options, attached, separate = parse_help(help_text)
    if "--help" not in options:
        sys.exit(f"gen_bash_completion: no options found in the --help of {program_path}")
    program = program_path.rsplit("/", 1)[-1]
    with open(output, "w", encoding="utf-8") as f:
        f.write(render(program, options, attached, separate))


if __name__ == "__main__":
    main()
