#!/usr/bin/env bash
# Renders the program icon from its SVG sources into PNGs and a Windows .ico,
# and the skin's one picture (the drop-down arrow) into PNGs.
#
#   scripts/make-icons.sh [OUTDIR]
#
# Without OUTDIR it writes into the source tree: the PNGs to
# src/app/resources/icons, the .ico next to the .rc in src/app/resources/windows.
# With OUTDIR everything goes there (the test uses this).
# Writes quorravel-<N>.png for N = 16 24 32 48 128 256 and quorravel.ico with
# nine images: 16, 24, 32 and 48 at 8 bits (palette, 1-bit mask) and at 32 bits
# (alpha), and 128 at 32 bits. The small sizes come from the pixel-fitted
# drawings quorravel-<N>.svg, the large ones from quorravel.svg.
# It also writes arrow-down.png and arrow-down@2x.png (for screens at twice
# the density) to src/app/resources/skin, or to OUTDIR when given.
# The outputs are committed, so a build needs none of these tools.
# Needs: rsvg-convert (librsvg2-bin), icotool (icoutils), convert (imagemagick).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
src="$root/src/app/resources/icons"
out=${1:-$src}
ico_out=${1:-$root/src/app/resources/windows}
skin=$root/src/app/resources/skin
skin_out=${1:-$skin}
mkdir -p "$out" "$ico_out" "$skin_out"

for tool in rsvg-convert icotool convert; do
  command -v "$tool" >/dev/null || { echo "make-icons: $tool is missing" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A pixel-fitted drawing where there is one; the master scales well from 128 up.
for n in 16 24 32 48 128 256; do
  svg="$src/quorravel-$n.svg"
  [ -f "$svg" ] || svg="$src/quorravel.svg"
  rsvg-convert --width "$n" --height "$n" --format png "$svg" --output "$out/quorravel-$n.png"
done

# The 8-bit images only know fully opaque or transparent pixels (the ICO's
# AND mask), so cut alpha at half and keep at most 256 colours; icotool then
# accepts the palette depth. Soft shadows vanish there, as they should.
ico_args=()
for n in 16 24 32 48; do
  convert "$out/quorravel-$n.png" -channel A -threshold 50% +channel \
    +dither -colors 256 "PNG32:$tmp/pal-$n.png"
  ico_args+=(--bit-depth=8 "$tmp/pal-$n.png")
done
for n in 16 24 32 48 128; do
  ico_args+=(--bit-depth=32 "$out/quorravel-$n.png")
done
icotool --create --output="$ico_out/quorravel.ico" "${ico_args[@]}"
rsvg-convert --zoom 1 --format png "$skin/arrow-down.svg" --output "$skin_out/arrow-down.png"
rsvg-convert --zoom 2 --format png "$skin/arrow-down.svg" --output "$skin_out/arrow-down@2x.png"
echo "make-icons: wrote the icon PNGs to $out, quorravel.ico to $ico_out, the arrows to $skin_out"
