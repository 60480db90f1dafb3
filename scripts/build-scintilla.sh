#!/usr/bin/env bash
# Fetches Scintilla's source from Debian (the `scite` source package holds
# Scintilla with its Win32 platform layer) and builds its static library for
# 64-bit Windows with mingw-w64, unmodified:
#   scripts/build-scintilla.sh DEST      -> DEST/scintilla/{include,bin/libscintilla.a}
# apt-get runs under a private configuration in DEST (its own sources list
# with a deb-src line, its own lists and cache); the system's stays as it is.
# Nothing of Scintilla enters the project's tree. Does nothing when the
# library is already built.
set -euo pipefail
dest=$(mkdir -p "$1" && cd "$1" && pwd)
if [ -f "$dest/scintilla/bin/libscintilla.a" ]; then exit 0; fi

apt="$dest/apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$apt/preferences.d"
cat >"$apt/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SOURCES
cat >"$apt/apt.conf" <<CONF
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::Etc::preferencesparts "$apt/preferences.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG="$apt/apt.conf"
apt-get -q update
rm -rf "$dest/source" && mkdir -p "$dest/source"
(cd "$dest/source" && apt-get -q source --download-only scite)
tar -xzf "$dest"/source/scite_*.orig.tar.gz -C "$dest" scintilla

triple=x86_64-w64-mingw32
make -C "$dest/scintilla/win32" -j"$(nproc)" \
  CXX=$triple-g++-posix AR=$triple-ar RANLIB=$triple-ranlib WINDRES=$triple-windres ../bin/libscintilla.a
