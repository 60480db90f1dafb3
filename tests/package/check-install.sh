#!/usr/bin/env bash
# Installs the built package on this machine the way a user does
# (apt-get install ./quorravel_*.deb), uses what it installed from /usr, purges
# it and checks that no file of it is left behind. Needs root or password-less
# sudo; without either it says so and skips (exit status 77). Whatever
# happens, the package and the dependencies that this install brought are
# removed again on the way out.
#   check-install.sh PACKAGE_BUILD_DIR SOURCE_DIR
set -uo pipefail
deb=$(realpath "$(ls "$1"/quorravel_*.deb)") || exit 1
src=$2
id=com.example.Quorravel
skip() { echo "check-install: SKIPPED: $*"; exit 77; }
fail() { echo "check-install: FAIL: $*" >&2; exit 1; }
step() { echo "check-install: $*"; }

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  skip "installing a package needs root or password-less sudo, and this is neither"
fi
# One install test at a time on a machine.
exec 9>"${TMPDIR:-/tmp}/quorravel-install-test.lock"
flock 9
if dpkg-query -W -f='${db:Status-Status}' quorravel 2>/dev/null | grep -qv '^not-installed$'; then
  skip "a quorravel package is already on this machine; it is left alone"
fi

export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=600 "$@" \
    </dev/null >>"$log" 2>&1 || { cat "$log" >&2; fail "apt-get $*"; }
}

# What the install will bring besides the package: removed again at the end.
mapfile -t brought < <(apt-get install -s "$deb" 2>/dev/null | awk '$1 == "Inst" && $2 != "quorravel" {print $2}')
snapshot() {
  find /usr /etc /opt /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/lib/ucf \) -prune \
    -o -print 2>/dev/null | sort
}
before=$(mktemp)
snapshot >"$before"
cleanup() {
  if dpkg-query -W -f='${db:Status-Status}' quorravel 2>/dev/null | grep -qv '^not-installed$'; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y purge quorravel "${brought[@]}" \
      </dev/null >/dev/null 2>&1
  fi
  rm -f "$log" "$before"
}
trap cleanup EXIT

# Some images keep manual pages and docs out (dpkg path-exclude); let this
# package's own in, so what is checked is what a full system gets.
step "apt-get install $deb${brought[*]:+ (brings ${brought[*]})}"
apt_get install -o "DPkg::Options::=--path-include=/usr/share/man/man1/quorravel*" \
  -o "DPkg::Options::=--path-include=/usr/share/doc/quorravel/*" "$deb"
mapfile -t files < <(dpkg -L quorravel | while read -r f; do [ -d "$f" ] || echo "$f"; done)
[ ${#files[@]} -gt 0 ] || fail "dpkg lists no files of quorravel"

step "quorravel-lookup from /usr/bin"
[ "$(command -v quorravel-lookup)" = /usr/bin/quorravel-lookup ] || fail "quorravel-lookup is not /usr/bin/quorravel-lookup"
got=$(/usr/bin/quorravel-lookup 中国) || fail "quorravel-lookup 中国 failed"
want=$(grep -P '^"中"\t' "$src/data/chartable.txt"; grep -P '^"国"\t' "$src/data/chartable.txt")
[ "$got" = "$want" ] || fail "quorravel-lookup 中国 printed:
$got
want:
$want"
version=$(/usr/bin/quorravel-lookup --version | head -n 1)
[ "$version" = "quorravel-lookup $(dpkg-query -W -f='${Version}' quorravel)" ] ||
  fail "package version $(dpkg-query -W -f='${Version}' quorravel) is not the program's ($version)"

step "manual pages"
for page in quorravel-lookup quorravel; do
  where=$(man -w "$page") || fail "man -w $page finds no page"
  [ "$where" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page: $where"
done

step "bash completion"
bash -c 'source /usr/share/bash-completion/bash_completion && __load_completion quorravel-lookup &&
         complete -p quorravel-lookup' >/dev/null || fail "bash finds no completion for quorravel-lookup"

step "desktop entry and metainfo"
desktop=/usr/share/applications/$id.desktop
bash "$src/tests/resources/check-desktop-entry.sh" "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

step "icons"
icon=$(sed -n 's/^Icon=//p' "$desktop")
theme=/usr/share/icons/hicolor
for dir in 16x16 24x24 32x32 48x48 128x128 256x256 scalable; do
  ext=png; [ $dir = scalable ] && ext=svg
  [ -f "$theme/$dir/apps/$icon.$ext" ] || fail "Icon=$icon: no $theme/$dir/apps/$icon.$ext"
  # The theme's index lists the folders a desktop looks in, cache or not.
  if [ -f "$theme/index.theme" ]; then
    grep -q "^\[$dir/apps\]" "$theme/index.theme" || fail "$theme/index.theme has no $dir/apps"
  fi
done
[ -f "$theme/index.theme" ] || step "(no $theme/index.theme on this machine: the folders' names were not checked against it)"

step "the window from /usr/bin under Xvfb"
xvfb-run -a -s "-screen 0 1280x800x24" bash "$src/tests/app/e2e-start.sh" /usr/bin/quorravel ||
  fail "the installed window did not start and close as it should"

step "apt-get purge quorravel${brought[*]:+ ${brought[*]}}"
apt_get purge quorravel "${brought[@]}"
dpkg-query -W -f='${db:Status-Status}' quorravel 2>/dev/null | grep -qv '^not-installed$' &&
  fail "quorravel is still known to dpkg after the purge"
for f in "${files[@]}"; do
  [ -e "$f" ] && fail "left behind: $f"
done
ls /var/lib/dpkg/info/quorravel.* >/dev/null 2>&1 && fail "dpkg still keeps $(ls /var/lib/dpkg/info/quorravel.*)"
# Anything new since before the install that no other package owns is ours.
left=$(comm -13 "$before" <(snapshot) | while read -r f; do dpkg -S "$f" >/dev/null 2>&1 || echo "$f"; done)
[ -z "$left" ] || fail "new files after install and purge:
$left"
step "ok: installed, used, purged, nothing left (${#files[@]} files)"
