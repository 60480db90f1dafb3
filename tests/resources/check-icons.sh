#!/usr/bin/env bash
# Renders the icon afresh into a temporary folder with scripts/make-icons.sh and
# checks, there and in the committed files the build uses: the .ico holds the
# nine images (16, 24, 32, 48 at 8 and 32 bits, 128 at 32 bits), every PNG has
# its size, and every image has a transparent corner and an opaque centre (no
# background flattened in, no empty picture). The committed PNGs must also show
# what the SVG sources show now (run scripts/make-icons.sh after editing them).
#   check-icons.sh SOURCE_DIR
set -euo pipefail
root=$1
res="$root/src/app/resources"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash "$root/scripts/make-icons.sh" "$tmp/fresh" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

expected_ico='16x16 8
24x24 8
32x32 8
48x48 8
16x16 32
24x24 32
32x32 32
48x48 32
128x128 32'

png_size() {  # WIDTHxHEIGHT from the IHDR chunk
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0]<<24) + (b[1]<<16) + (b[2]<<8) + b[3] ))x$(( (b[4]<<24) + (b[5]<<16) + (b[6]<<8) + b[7] ))"
}

check_alpha() {  # the corner is see-through, the centre (the middle book) is not
  local f=$1 a
  a=$(convert "$f" -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info:)
  [ "$a" = "0 1" ] || fail "$f: alpha at corner and centre is '$a', want '0 1'"
}

check_set() {  # DIR_WITH_PNGS ICO_FILE
  local dir=$1 ico=$2 n got
  for n in 16 24 32 48 128 256; do
    if [ ! -f "$dir/quorravel-$n.png" ]; then fail "missing $dir/quorravel-$n.png"; continue; fi
    got=$(png_size "$dir/quorravel-$n.png")
    [ "$got" = "${n}x${n}" ] || fail "$dir/quorravel-$n.png is $got, want ${n}x${n}"
    check_alpha "$dir/quorravel-$n.png"
  done
  got=$(icotool -l "$ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2 \3/')
  [ "$got" = "$expected_ico" ] || fail "$ico holds"$'\n'"$got"$'\n'"want"$'\n'"$expected_ico"
  rm -rf "$tmp/x" && mkdir "$tmp/x"
  icotool -x -o "$tmp/x" "$ico"
  for f in "$tmp/x"/*.png; do check_alpha "$f"; done
}

check_set "$tmp/fresh" "$tmp/fresh/quorravel.ico"
check_set "$res/icons" "$res/windows/quorravel.ico"

for n in 16 24 32 48 128 256; do
  # A little fuzz forgives another librsvg's anti-aliasing, not a changed drawing.
  diff_pixels=$(compare -metric AE -fuzz 5% "$tmp/fresh/quorravel-$n.png" "$res/icons/quorravel-$n.png" null: 2>&1) || true
  [ "$diff_pixels" = "0" ] || fail "quorravel-$n.png differs from its SVG source in $diff_pixels pixels: run scripts/make-icons.sh"
done

[ "$failures" -eq 0 ] || exit 1
echo "icons: fresh and committed images are complete"
