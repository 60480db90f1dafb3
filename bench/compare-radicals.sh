#!/usr/bin/env bash
# Compares the radicals of data/radicals.txt with an independent list on the 3,500
# common characters: the radical data of the npm package cnchar-radical (MIT), which
# follows the mainland's modern radicals. The package is fetched with npm pack into a
# temporary folder, checked against its pinned checksum, read as data (its code never
# runs) and removed; nothing of it is kept in this tree. Prints figures only.
#
#   bash bench/compare-radicals.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package=cnchar-radical@3.2.6
sha256=b4cbef6250fe6b67bc77b5e575ad046fdaa19ae23630d17b18b2ffe48bbcc78c
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

command -v npm >/dev/null || { echo "compare-radicals: npm is missing" >&2; exit 1; }
(cd "$scratch" && npm pack --silent "$package" >/dev/null </dev/null)
tarball=$(ls "$scratch"/*.tgz)
echo "$sha256  $tarball" | sha256sum --check --quiet
tar -xzf "$tarball" -C "$scratch" package/cnchar.radical.min.js
# The data is a JSON text inside the script: {"口": "3:呤a古b...", ...}, each radical with
# its characters, each followed by a letter for its shape.
/usr/bin/python3 - "$scratch/package/cnchar.radical.min.js" "$scratch/independent.json" <<'PY'
import json, re, sys
source = open(sys.argv[1], encoding="utf-8").read()
tables = [json.loads(t) for t in re.findall(r"JSON\.parse\('(\{.*?\})'\)", source)]
groups = max(tables, key=len)
radical_of = {}
for radical, value in groups.items():
    if radical == "*":  # the radicals themselves
        continue
    characters = value.split(":", 1)[1]
    for i in range(0, len(characters), 2):
        radical_of[characters[i]] = radical
json.dump(radical_of, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
print(f"cnchar-radical 3.2.6: {len(radical_of)} characters")
PY
/usr/bin/python3 "$root/bench/compare_radicals.py" "$scratch/independent.json"
