#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into build-windows/ (Release,
# Ninja) and packs build-windows/quorravel-<version>-windows-x86_64.zip and,
# from the same files, the installer build-windows/quorravel-<version>-x64.msi.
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

# The portable package, for the people who unpack it: both programs (linked
# stripped), a short guide in Chinese and English, the licenses. It is named
# with the version text, as the Debian package is.
version=$(sed -n 's/.*kVersionText = "\([^"]*\)".*/\1/p' "$root/src/core/Version.h")
name="quorravel-$version-windows-x86_64"
stage="$build/package/$name"
rm -rf "$build/package" "$build"/quorravel-*-windows-x86_64.zip "$build"/quorravel-*-x64.msi
mkdir -p "$stage"
for exe in src/app/quorravel.exe src/cli/quorravel-lookup.exe; do
  if [ -f "$build/$exe" ]; then cp "$build/$exe" "$stage/"; fi
done
# Text files with CR LF line ends, for any Windows editor; the guide with a
# byte order mark, so that every Notepad reads it as UTF-8, and the
# packages' names with this version.
printf '\xef\xbb\xbf' >"$stage/使用说明.txt"
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$root/packaging/windows/使用说明.txt" >>"$stage/使用说明.txt"
for text in LICENSE:LICENSE.txt LICENSE-UNICODE:LICENSE-UNICODE.txt \
            LICENSE-CC-BY-SA:LICENSE-CC-BY-SA.txt LICENSE-JIEBA:LICENSE-JIEBA.txt \
            LICENSE-HANZI-WRITER-DATA:LICENSE-HANZI-WRITER-DATA.txt LICENSE-RIME:LICENSE-RIME.txt \
            LICENSE-CJK-DECOMP:LICENSE-CJK-DECOMP.txt; do
  sed 's/$/\r/' "$root/${text%%:*}" > "$stage/${text##*:}"
done
# Python's zipfile marks names as UTF-8 (Info-ZIP's zip here does not), so
# that 使用说明.txt keeps its name in Explorer whatever the system's code page.
(cd "$build/package" && python3 - "$build/$name.zip" "$name" <<'PY'
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
    for folder, _, files in os.walk(sys.argv[2]):
        archive.write(folder)
        for file in sorted(files):
            archive.write(os.path.join(folder, file))
PY
)
echo "build-windows: wrote $build/$name.zip"

# The installer for schools' deployment, with exactly the zip's files.
"$root/packaging/windows/make-msi.sh" "$stage" "$build/quorravel-$version-x64.msi" "$version"
