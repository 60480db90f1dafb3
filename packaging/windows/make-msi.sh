#!/usr/bin/env bash
# Builds the Windows Installer package from the zip's staged folder, so that
# the two carry the same files:
#   make-msi.sh STAGED-FOLDER OUTPUT.msi VERSION-TEXT
# VERSION-TEXT is major.minor.YYYYMMDD (src/core/Version.h). Windows keeps a
# package's version as three numbers, the last below 65,536, so the date
# becomes the days since 2000-01-01: 1.0.20131129 is 1.0.5081, and a later
# table edition is always a higher version, which replaces the older one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
stage=$(cd "$1" && pwd) output=$2 version_text=$3

if ! [[ $version_text =~ ^([0-9]+)\.([0-9]+)\.([0-9]{8})$ ]] ||
   ! date -u -d "${BASH_REMATCH[3]}" >/dev/null 2>&1; then
  echo "make-msi: '$version_text' is not major.minor.YYYYMMDD" >&2
  exit 1
fi
days=$(( ($(date -u -d "${BASH_REMATCH[3]}" +%s) - $(date -u -d 20000101 +%s)) / 86400 ))
product_version="${BASH_REMATCH[1]}.${BASH_REMATCH[2]}.$days"
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$here/quorravel.wxs")
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
               "$upgrade_code" "$version_text")
site=$(sed -n 's/^set(QUORRAVEL_SITE_ADDRESS "\([^"]*\)").*/\1/p' "$root/cmake/QuorravelSite.cmake")
# What the uninstall entry shows as the size: the installed files, in KiB.
size=$(find "$stage" -type f -printf '%s\n' | awk '{ total += $1 } END { printf "%d", (total + 1023) / 1024 }')

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# wixl finds sources by relative paths only: the folder and the icon are
# linked into its working folder.
ln -s "$stage" "$work/files"
ln -s "$root/src/app/resources/windows/quorravel.ico" "$work/quorravel.ico"
output=$(realpath -m "$output")
# Every staged file but the window program, whose component also carries
# the shortcut (quorravel.wxs).
(cd "$stage" && find . -type f ! -path ./quorravel.exe | sort) |
  wixl-heat --prefix ./ --directory-ref INSTALLDIR --component-group StagedFiles \
            --var var.StageDir --win64 >"$work/files.wxs"
# wixl writes the database's strings in the code page of WINDOWS_LANGUAGE
# but marks the database neutral, which Windows would read in the system's
# code page; its code page is then set to 936 (simplified Chinese), which
# every Windows reads.
export WINDOWS_LANGUAGE=zh_CN
# wixl says "unimplemented" for the shortcut that is not advertised, and
# writes it all the same (tests/windows/msi-under-wine.sh starts it).
(cd "$work" && wixl --arch x64 --output "$output" \
  -D StageDir=files -D VersionText="$version_text" -D ProductVersion="$product_version" \
  -D ProductCode="$product_code" \
  -D IconFile=quorravel.ico -D SiteAddress="$site" -D SizeInKiB="$size" -D Win64=yes \
  "$here/quorravel.wxs" files.wxs)
printf '\r\n\r\n936\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$output" -i "$work/_ForceCodepage.idt"
echo "make-msi: wrote $output (version $product_version, $size KiB installed)"
