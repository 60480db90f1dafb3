#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into build-windows/ (Release,
# Ninja) and packs build-windows/quorravel-<version>-windows-x86_64.zip.
# Extra arguments go to the CMake configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-windows"
"$root/scripts/install-deps.sh"

# The window's result box is Scintilla, from Debian's source, built here.
"$root/scripts/build-scintilla.sh" "$build/scintilla"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DQUORRAVEL_BUILD_GUI=ON -DQUORRAVEL_VCL_BACKEND=win32 \
  -DQUORRAVEL_SCINTILLA_DIR="$build/scintilla/scintilla" -DQUORRAVEL_BUILD_BENCH=OFF "$@"
cmake --build "$build" --parallel

# The portable package: the programs, the README as text, the licenses. It is
# named with the version text, as the Debian package is.
version=$(sed -n 's/.*kVersionText = "\([^"]*\)".*/\1/p' "$root/src/core/Version.h")
name="quorravel-$version-windows-x86_64"
stage="$build/package/$name"
rm -rf "$build/package" "$build"/quorravel-*-windows-x86_64.zip
mkdir -p "$stage"
for exe in src/app/quorravel.exe src/cli/quorravel-lookup.exe; do
  if [ -f "$build/$exe" ]; then cp "$build/$exe" "$stage/"; fi
done
# Text files with CR LF line ends, for any Windows editor.
for text in README.md:README.txt LICENSE:LICENSE.txt LICENSE-UNICODE:LICENSE-UNICODE.txt \
            LICENSE-CC-BY-SA:LICENSE-CC-BY-SA.txt LICENSE-JIEBA:LICENSE-JIEBA.txt; do
  sed 's/$/\r/' "$root/${text%%:*}" > "$stage/${text##*:}"
done
(cd "$build/package" && zip -q -r -X "$build/$name.zip" "$name")
echo "build-windows: wrote $build/$name.zip"
