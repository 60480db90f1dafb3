#!/usr/bin/env bash
# Builds the Debian package quorravel_<version>_<arch>.deb in build-deb/ (a
# build tree of its own, with Debian's hardening flags from dpkg-buildflags,
# the two programs and their files only) and prints its path.
# Extra arguments go to the CMake configure step.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORRAVEL_DEB_BUILD_DIR:-$root/build-deb}
"$root/scripts/install-deps.sh"
cd "$root"  # dpkg-buildflags maps this folder out of the debug paths

# Debian's flags; CMake reads no CPPFLAGS, so the preprocessor's
# (_FORTIFY_SOURCE) join the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)

# A warning while configuring (a setting the package needs, not found) fails
# the build rather than scrolling past.
configure_log=$(mktemp)
trap 'rm -f "$configure_log"' EXIT
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  -DQUORRAVEL_BUILD_TESTS=OFF -DQUORRAVEL_BUILD_BENCH=OFF "$@" >/dev/null 2>"$configure_log" ||
  { cat "$configure_log" >&2; exit 1; }
cat "$configure_log" >&2
if grep -q '^CMake Warning' "$configure_log"; then
  echo "package: CMake warned while configuring (above): no package is built" >&2
  exit 1
fi
cmake --build "$build" --parallel
cmake --build "$build" --target package-doc
rm -f "$build"/quorravel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quorravel_*.deb)
echo "package: built $deb"
