#!/usr/bin/env bash
# Formats the project's own C++ sources in place with clang-format and the
# repository's .clang-format: src/, the tools' .cpp files, tests/ and bench/.
# Only files git tracks are touched, so build folders and generated sources
# never are.
#
#   scripts/format.sh           format in place
#   scripts/format.sh --check   change nothing; list the files that differ and
#                               exit 1 if there are any
#
# CLANG_FORMAT picks the binary (default clang-format). It must be version 14:
# other versions lay out some code differently, so a check would fail for
# reasons that are not the code's.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format}

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

if ! command -v "$clang_format" > /dev/null; then
  echo "format.sh: $clang_format not found (Debian: apt-get install clang-format)" >&2
  exit 2
fi
version=$("$clang_format" --version)
if [[ ! $version =~ version\ 14\. ]]; then
  echo "format.sh: needs clang-format 14, found: $version" >&2
  exit 2
fi

mapfile -d '' files < <(git -C "$root" ls-files -z -- \
  ':(glob)src/**/*.cpp' ':(glob)src/**/*.h' \
  ':(glob)tools/*.cpp' \
  ':(glob)tests/**/*.cpp' ':(glob)tests/**/*.h' \
  ':(glob)bench/**/*.cpp' ':(glob)bench/**/*.h')

cd "$root"
if ! $check; then
  "$clang_format" -i --style=file -- "${files[@]}"
  exit 0
fi

# One clang-format run over every file: it reports each place that differs.
report=$("$clang_format" --style=file --dry-run --Werror -- "${files[@]}" 2>&1) && exit 0
differing=$(grep -o -E '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if [[ -z $differing ]]; then
  echo "$report" >&2  # clang-format failed for another reason
  exit 2
fi
echo "$differing"
echo "format.sh: $(wc -l <<<"$differing") file(s) differ from the style; run scripts/format.sh" >&2
exit 1
