#!/usr/bin/env python3
"""Prints, as JSON, the text objects a screen reader sees in a running
program: for each, its role, whether it is multi-line, its text, caret and
selection, and its parent's role. Waits up to 20 s for the program.

    a11y-text.py PROGRAM_NAME
"""
import json
import sys
import time

import pyatspi


def walk(node, found, depth=0):
    if node is None or depth > 40:
        return
    try:
        text = node.queryText()
    except NotImplementedError:
        text = None
    if text is not None:
        states = node.getState()
        selections = [list(text.getSelection(i)) for i in range(text.getNSelections())]
        found.append({
            "role": node.getRoleName(),
            "parent": node.parent.getRoleName() if node.parent else "",
            "multiLine": states.contains(pyatspi.STATE_MULTI_LINE),
            "editable": states.contains(pyatspi.STATE_EDITABLE),
            "showing": states.contains(pyatspi.STATE_SHOWING),
            "text": text.getText(0, -1),
            "caret": text.caretOffset,
            "selections": selections,
        })
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), found, depth + 1)


def main():
    name = sys.argv[1]
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and name in (app.name or ""):
                found = []
                walk(app, found)
                if found:
                    print(json.dumps(found, ensure_ascii=False))
                    return 0
        time.sleep(0.3)
    print(f"no accessible program named {name}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
