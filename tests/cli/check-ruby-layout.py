#!/usr/bin/env python3
"""The text page as a browser lays it out: headless Chromium opens a page that
quorravel-lookup wrote, and a script in it measures the gap between every two
neighbouring readings on a line. Readings wider than their characters
(chuáng qián míng) must not run together. Skips (77) without Chromium.

    check-ruby-layout.py QUORRAVEL_LOOKUP [SCREENSHOT.png]

With SCREENSHOT, also saves the page as the browser shows it.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

POEM = "床前明月光，\n疑是地上霜。\n举头望明月，\n低头思故乡。\n"
# Measures each pair of neighbouring annotations by the box of its text.
MEASURE = """<script>(() => {
  const rts = [...document.querySelectorAll('.c .p')].filter(p => p.textContent);
  const gaps = [];
  for (let i = 0; i + 1 < rts.length; ++i) {
    const a = document.createRange(), b = document.createRange();
    a.selectNodeContents(rts[i]);
    b.selectNodeContents(rts[i + 1]);
    const ra = a.getBoundingClientRect(), rb = b.getBoundingClientRect();
    if (Math.abs(ra.top - rb.top) > 1) continue;
    gaps.push([rts[i].textContent, rts[i + 1].textContent, rb.left - ra.right]);
  }
  const rtSize = parseFloat(getComputedStyle(rts[0]).fontSize);
  document.body.setAttribute('data-layout', JSON.stringify({gaps, rtSize}));
})();</script>"""


def chromium():
    for name in ("chromium", "chromium-browser"):
        if shutil.which(name):
            return shutil.which(name)
    print("check-ruby-layout: SKIPPED: no chromium (Debian package chromium)")
    sys.exit(77)


def browse(browser, *args):
    return subprocess.run([browser, "--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                           *args], capture_output=True, timeout=180, text=True)


def main():
    lookup, screenshot = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None
    browser = chromium()
    page = subprocess.run([lookup, "--format=html"], input=POEM.encode(), capture_output=True, check=True,
                          timeout=60).stdout.decode()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "poem.html")
        with open(path, "w", encoding="utf-8") as f:
            f.write(page.replace("</body>", MEASURE + "</body>"))
        dom = browse(browser, "--dump-dom", "file://" + path).stdout
        if screenshot:
            with open(path, "w", encoding="utf-8") as f:
                f.write(page)
            browse(browser, "--window-size=420,320", "--screenshot=" + os.path.abspath(screenshot), "file://" + path)
    m = re.search(r'data-layout="([^"]*)"', dom)
    if not m:
        sys.exit("check-ruby-layout: the page's measuring script gave nothing")
    layout = json.loads(m.group(1).replace("&quot;", '"'))
    gaps = layout["gaps"]
    if len(gaps) < 16:  # four lines of five characters: four pairs each
        sys.exit(f"check-ruby-layout: only {len(gaps)} neighbouring annotations measured")
    narrowest = min(gaps, key=lambda g: g[2])
    print(f"check-ruby-layout: {len(gaps)} pairs of neighbouring annotations; the narrowest gap "
          f"{narrowest[2]:.1f} px ({narrowest[0]} {narrowest[1]}), annotations {layout['rtSize']:.1f} px")
    # A visible gap: at least a fifth of the annotations' font size.
    if narrowest[2] < layout["rtSize"] / 5:
        sys.exit(f"check-ruby-layout: the annotations {narrowest[0]} and {narrowest[1]} run together")


if __name__ == "__main__":
    main()
