#!/usr/bin/env bash
# The installer under Wine's msiexec, silently, as a school's IT deploys it:
# an older build installed first, then the real one over it (one product left,
# exactly the zip's files, the older build's own file gone), the older one
# refused over the newer; the Start-menu shortcut and the uninstall entry
# (publisher, version, size, icon); both programs started from the installed
# folder; removal leaving no file, shortcut or registry key. Prints the
# install, upgrade and removal times.
#   msi-under-wine.sh MAKE-MSI.SH BUILD-DIR WORKDIR
# Run under xvfb-run. BUILD-DIR holds what scripts/build-windows.sh packs:
# quorravel-VERSION-x64.msi and the zip's staged folder under package/. The
# Wine prefix is made afresh in WORKDIR.
set -u
here=$(cd "$(dirname "$0")" && pwd)
make_msi=$1 build=$2 work=$3
msi=$(ls "$build"/quorravel-*-x64.msi 2>/dev/null)
stage=$(ls -d "$build"/package/quorravel-*-windows-x86_64 2>/dev/null)
if [ "$(printf '%s\n' "$msi" | grep -c .)" != 1 ] || [ "$(printf '%s\n' "$stage" | grep -c .)" != 1 ]; then
  echo "FAIL: expected one .msi and one staged folder in $build (run scripts/build-windows.sh)" >&2
  exit 1
fi
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)
# No menu entries on the host for the prefix's shortcuts (winemenubuilder).
export WINEPREFIX="$work/wine" WINEDEBUG=-all LC_ALL=C.UTF-8 \
       WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
exe='C:\Program Files\Quorravel\quorravel.exe'
. "$here/wine-window.sh"

installed="$WINEPREFIX/drive_c/Program Files/Quorravel"
shortcut_name=汉字笔画拼音查询.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
seconds() { awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $1 }"; }
# Runs msiexec with the arguments; sets rc and took (seconds).
msiexec() {
  local started
  started=$(date +%s.%N)
  wine msiexec "$@" </dev/null >/dev/null 2>&1
  rc=$? took=$(seconds "$started")
}
# Registry keys with their subkeys, as UTF-8 text (reg query would give the
# console's code page).
exported() {
  local key
  for key; do
    rm -f "$work/exported.reg"
    wine reg export "$key" "$work/exported.reg" /y >/dev/null 2>&1 &&
      iconv -f UTF-16 -t UTF-8 "$work/exported.reg" | tr -d '\r'
  done
}
# The uninstall entries of both registry views and of the user.
entries() {
  exported "$uninstall_key" 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall' \
           'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
}
products() { exported 'HKLM\Software\Classes\Installer\Products' 'HKCU\Software\Microsoft\Installer\Products'; }
# From exported keys on standard input: "KEY<TAB>VALUE" for each key that has
# the value NAME ("text", dword:..., backslashes doubled); with PATTERN, only
# keys whose value DisplayName or ProductName starts with it.
values() {
  NAME="\"$1\"=" PATTERN=${2:-} awk '
    /^\[/ { key = $0 }
    index($0, ENVIRON["NAME"]) == 1 { value[key] = substr($0, length(ENVIRON["NAME"]) + 1) }
    /^"(DisplayName|ProductName)"=/ && index(substr($0, index($0, "=") + 2), ENVIRON["PATTERN"]) == 1 { ours[key] = 1 }
    END { for (k in value) if (ENVIRON["PATTERN"] == "" || k in ours) print k "\t" value[k] }'
}
# The product's uninstall entries: "KEY<TAB>DisplayVersion" each.
quorravel_entries() { entries | values DisplayVersion Quorravel; }
# A value of the product's uninstall entry.
value_of() { entries | values "$1" | awk -F'\t' -v code="$code" 'index($1, "\\" code "]") { print $2 }'; }
shortcuts() { find "$WINEPREFIX/drive_c" -path '*/Start Menu/*' -name '*.lnk' -printf '%P\n'; }

# The older build: the same files with a lower version, its guide changed
# and one file of its own, so that what the upgrade leaves can be told apart.
cp -r "$stage" "$work/older"
echo 'older build' >>"$work/older/使用说明.txt"
echo 'older build' >"$work/older/older-only.txt"
"$make_msi" "$work/older" "$work/quorravel-older-x64.msi" 1.0.20000101 >/dev/null 2>&1 ||
  fail "make-msi.sh could not build the older package"
older_code=$(property "$work/quorravel-older-x64.msi" ProductCode)
code=$(property "$msi" ProductCode) version=$(property "$msi" ProductVersion)
[ -n "$code" ] && [ "$code" != "$older_code" ] && ok "each version is a product of its own ($code)" ||
  fail "product codes: '$code' and the older build's '$older_code'"
[ "$(property "$msi" ALLUSERS)" = 1 ] && ok "installs for all users (ALLUSERS=1)" || fail "ALLUSERS is not 1"

# 1. The older build, silently.
msiexec /i "$(winepath -w "$work/quorravel-older-x64.msi")" /qn
install_took=$took
[ "$rc" = 0 ] && [ -f "$installed/older-only.txt" ] && ok "the older build installs silently (${took} s)" ||
  fail "the older build: msiexec status $rc"
[ "$(quorravel_entries | cut -f2)" = '"1.0.0"' ] && ok "the older build is registered as 1.0.0" ||
  fail "after the older build: $(quorravel_entries)"

# 2. The real one over it: one product, exactly the zip's files.
msiexec /i "$(winepath -w "$msi")" /qn
upgrade_took=$took
[ "$rc" = 0 ] && ok "the upgrade installs silently (${took} s)" || fail "the upgrade: msiexec status $rc"
registered=$(quorravel_entries)
[ "$(grep -c . <<<"$registered")" = 1 ] && [[ $registered == *"\\$code]"$'\t'"\"$version\"" ]] &&
  ok "one product registered after the upgrade, version $version" || fail "registered after the upgrade:
$registered"
if diff -r "$stage" "$installed" >"$work/diff.txt"; then
  ok "Program Files\\Quorravel holds exactly the zip's files"
else
  fail "Program Files\\Quorravel differs from the zip's files: $(cat "$work/diff.txt")"
fi

# The uninstall entry, and the Start-menu shortcut with the icon.
[ "$(value_of DisplayName)" = '"Quorravel 汉字笔画拼音查询"' ] && [ "$(value_of Publisher)" = '"Quorravel developers"' ] &&
  ok "the entry's name and publisher" || fail "the entry: $(value_of DisplayName), $(value_of Publisher)"
kib=$(find "$installed" -type f -printf '%s\n' | awk '{ t += $1 } END { printf "%d", (t + 1023) / 1024 }')
[ "$(value_of Size)" = "\"$kib\"" ] && ok "the entry gives the installed size, $kib KiB" ||
  fail "the entry's size: $(value_of Size), the files: $kib KiB"
icon=$(products | values ProductIcon Quorravel | cut -f2 | tr -d '"' | sed 's/\\\\/\\/g')
[ -n "$icon" ] && [ -f "$(winepath -u "$icon" 2>/dev/null)" ] && ok "the entry's icon is in place ($icon)" ||
  fail "no product icon for the entry ('$icon')"
links=$(shortcuts)
case "$links" in
  */Programs/$shortcut_name) ok "the Start menu's shortcut $links" ;;
  *) fail "Start-menu shortcuts: '$links'" ;;
esac
# Its target and icon, read from the .lnk (paths in ANSI and UTF-16).
link_texts=$({ strings "$WINEPREFIX/drive_c/$links"; strings -el "$WINEPREFIX/drive_c/$links"; } 2>/dev/null)
link_icon=$(grep -m1 '\\quorravel\.ico$' <<<"$link_texts" | sed 's/^[^C]*//')
grep -qxF 'C:\Program Files\Quorravel\quorravel.exe' <<<"$link_texts" && [ -n "$link_icon" ] &&
  [ -f "$(winepath -u "$link_icon" 2>/dev/null)" ] && ok "the shortcut starts the installed quorravel.exe, icon $link_icon" ||
  fail "the shortcut's target or icon ($link_icon):
$link_texts"

# 3. The older build over the newer is refused and changes nothing.
msiexec /i "$(winepath -w "$work/quorravel-older-x64.msi")" /qn
[ "$rc" != 0 ] && [ "$(quorravel_entries)" = "$registered" ] && diff -rq "$stage" "$installed" >/dev/null &&
  ok "the older build over the newer is refused (status $rc)" || fail "the older build over the newer: status $rc"

# 4. Both programs from the installed folder.
got=$(wine 'C:\Program Files\Quorravel\quorravel-lookup.exe' 中国 2>/dev/null | tr -d '\r')
want=$(wine "$(winepath -w "$stage/quorravel-lookup.exe")" 中国 2>/dev/null | tr -d '\r')
[ -n "$got" ] && [ "$got" = "$want" ] && [ "$(printf '%s\n' "$got" | cut -f1 | tr -d '"\n')" = 中国 ] &&
  ok "the installed quorravel-lookup.exe prints the lines of 中 and 国" || fail "the installed quorravel-lookup.exe gave:
$got"
if start; then
  ok "the installed quorravel.exe shows its window"
  close_by_alt_f4 && ok "Alt+F4 closes it"
fi

# 5. Removal with the package, as the guide gives it: nothing left.
msiexec /x "$(winepath -w "$msi")" /qn
remove_took=$took
[ "$rc" = 0 ] && ok "removed silently (${took} s)" || fail "removal: msiexec status $rc"
[ ! -e "$installed" ] && ok "no Program Files\\Quorravel left" || fail "left in Program Files: $(ls -A "$installed")"
[ -z "$(shortcuts)" ] && ok "no shortcut left" || fail "shortcuts left: $(shortcuts)"
left=$(entries | grep -i -e quorravel -e "$code" -e "$older_code")
[ -z "$left" ] && ok "no uninstall entry left" || fail "left in the uninstall keys: $left"
[ -z "$(products | grep Quorravel)" ] && ok "no product left in Installer\\Products" ||
  fail "left in Installer\\Products: $(products | grep Quorravel)"
[ ! -e "$WINEPREFIX/drive_c/windows/Installer/$code" ] && ok "no cached icon left" ||
  fail "left: C:\\windows\\Installer\\$code"

printf 'msi-under-wine: %s is %s bytes; silent install %s s, upgrade %s s, removal %s s\n' \
  "$(basename "$msi")" "$(stat -c %s "$msi")" "$install_took" "$upgrade_took" "$remove_took"
[ "$failures" = 0 ] || exit 1
echo "msi-under-wine: all passed"
