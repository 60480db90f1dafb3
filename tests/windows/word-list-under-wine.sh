#!/usr/bin/env bash
# The 生字表 page of the real quorravel.exe under Wine in an X server, driven
# through XTEST and read back through the clipboard and the files it saves:
# a lesson pasted into the query box, the page shown, Alt+C giving what
# quorravel-lookup.exe --format=tsv --unique --count --sort=strokes writes with
# the list's columns under their Chinese headers;
# each option changed with the keys giving the matching option's list (更多列
# too); a save through the system's dialog read back; a save that fails saying
# so and leaving no file; the options' access keys and the list's Ctrl+A and
# Ctrl+C; 打印 with each page of the drop-down handing the browser the page
# quorravel-lookup --format=html writes, in a folder gone when the window closes.
#   word-list-under-wine.sh QUORRAVEL.EXE QUORRAVEL-LOOKUP.EXE WORKDIR [SCREENSHOT-PREFIX [LINUX-LOOKUP]]
# Run under xvfb-run. SCREENSHOT-PREFIX-96.png and -144.png show the page at
# 96 and 144 dpi. LINUX-LOOKUP, the native build's quorravel-lookup, is what the
# printed pages are compared with; without it, QUORRAVEL-LOOKUP.EXE.
set -u
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 lookup=$2 work=$3 screenshot=${4:-} linux_lookup=${5:-}
mkdir -p "$work" && work=$(cd "$work" && pwd)
export WINEPREFIX="$work/wine-word-list" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
export QUORRAVEL_BROWSER_LOG="$work/browser.log"
mkdir -p "$WINEPREFIX"

. "$here/wine-window.sh"
# The desktop's browser is our recorder; .html is its file type (Wine gives
# that with mshtml, which the prefix goes without).
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$here/fake-browser.sh" /f >/dev/null 2>&1
wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
set_dpi 96

keys() { xdotool key --delay 150 "$@"; sleep 0.7; }
clipboard() { timeout 10 xclip -o -selection clipboard; }
# quorravel-lookup.exe's word list of the lesson with these options, under
# the Chinese headers the window writes.
list_of() { wine "$lookup" --format=tsv --header=zh "$@" --file "$(winepath -w "$work/lesson.txt")" 2>/dev/null; }
# The list's columns, each character once (with its count) or not.
once=--columns=character,strokes,reading,readings,count
every=--columns=character,strokes,reading,readings

# One line: the Windows query box is a one-line box.
printf '%s' '床前明月光，疑是地上霜。举头望明月，低头思故乡。小明说：“我会写乐字，也会读音乐的乐。” A 𠀀' \
  > "$work/lesson.txt"

# Pastes the lesson and shows the page: the query box is the fourth stop of
# the walk; the page's tab is clicked (the second tab, right of the first).
show_page() {
  xclip -selection clipboard <"$work/lesson.txt" >/dev/null 2>&1
  keys Tab Tab Tab Tab ctrl+v
  sleep 1
  xdotool mousemove --window "$wid" 103 15 click 1
  sleep 1.5
}

# 1. Alt+C with the defaults, from the tab strip.
if start; then
  show_page
  printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
  keys alt+c
  want=$(list_of --unique --count --sort=strokes $once)
  got=$(clipboard)
  [ -n "$want" ] && [ "$got" = "$want" ] && ok "Alt+C copies quorravel-lookup's tsv with --unique --count --sort=strokes" ||
    fail "Alt+C copied:
$(head -3 <<<"$got")
want:
$(head -3 <<<"$want")"
  if [ -n "$screenshot" ]; then import -window "$wid" "$screenshot-96.png"; fi

  # 2. Each option as the keys change it, then Alt+C again. The walk on the
  # page: the strip, 每字一次, 排序, 拼音写法, 只列这些字, 不列已学的字, the list,
  # 更多列, the buttons.
  check() {  # what, keys, options...
    local what=$1 moves=$2
    shift 2
    for move in $moves; do keys "$move"; done  # one at a time: each may relist the text
    printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
    keys alt+c
    want=$(list_of "$@")
    got=$(clipboard)
    [ -n "$want" ] && [ "$got" = "$want" ] && ok "$what: as quorravel-lookup $*" || fail "$what: not as quorravel-lookup $*:
$(head -3 <<<"$got")"
  }
  check "每字一次 off" "Tab space" --sort=strokes $every
  check "排序 拼音" "Tab Down" --sort=pinyin $every
  check "拼音写法 注音" "Tab Down Down Down" --sort=pinyin --tone=zhuyin $every
  check "每字一次 on, 排序 原文顺序" "shift+Tab shift+Tab space Tab Up Up" --unique --count --sort=text --tone=zhuyin $once
  check "更多列 on" "Tab Tab Tab Tab Tab space" --unique --count --sort=text --tone=zhuyin \
    --columns=character,strokes,reading,readings,count,initial,radical,residual,structure,words,order
  stop
fi

# 3. A save through the system's dialog: the name typed, Enter.
if start; then
  show_page
  keys alt+s
  sleep 1
  rm -f "$work/saved.tsv"
  xdotool type --delay 30 "$(winepath -w "$work/saved.tsv")"
  keys Return
  for _ in $(seq 50); do [ -f "$work/saved.tsv" ] && break; sleep 0.1; done
  want=$(list_of --unique --count --sort=strokes $once)
  [ -f "$work/saved.tsv" ] && [ "$(cat "$work/saved.tsv")" = "$want" ] &&
    ok "a save as .tsv holds quorravel-lookup's tsv" || fail "the saved .tsv differs from quorravel-lookup's"
  ls -A "$work" | grep -q '^\.quorravel-' && fail "a temporary file was left"

  # 4. A save into a read-only folder (for root, an immutable one): the
  # message says so, and no file is left.
  mkdir -p "$work/read-only"
  locked=no
  if [ "$(id -u)" = 0 ]; then chattr +i "$work/read-only" 2>/dev/null && locked=yes
  else chmod 555 "$work/read-only" && locked=yes; fi
  if [ "$locked" = yes ]; then
    keys alt+s
    sleep 1
    xdotool type --delay 30 "$(winepath -w "$work/read-only")\\word-list.csv"
    keys alt+s         # the dialog's Save (Enter would take the name box's completion)
    # The message box comes up over the window, captioned with the program's
    # title (its text is checked by the Linux tests: Wine's box gives none to the clipboard).
    box=''
    for _ in $(seq 40); do
      for w in $(xdotool search --onlyvisible --name '^Quorravel$' 2>/dev/null); do box=$w; done
      [ -n "$box" ] && break
      sleep 0.25
    done
    [ -n "$box" ] && ok "a failed save says so in a message box" || fail "no message box for a failed save"
    [ -z "$(ls -A "$work/read-only")" ] || fail "the failed save left $(ls -A "$work/read-only")"
    chattr -i "$work/read-only" 2>/dev/null || chmod 755 "$work/read-only"
  else
    echo "skipped: no folder could be made read-only"
  fi
  keys Return
  stop
fi

# 5. The options' access keys, and the list by keyboard: Tab into it selects
# its first row, Ctrl+C copies the selected rows, Ctrl+A selects them all.
# (Wine's X clipboard gives the rows' CR LF as LF; the conformance suite
# checks the CR LF in-process.)
if start; then
  show_page
  keys alt+u alt+o Down             # 每字一次 off; 排序 from 笔画 to 拼音
  keys alt+t Tab Tab Tab            # 拼音写法's list, 只列这些字, 不列已学的字…, then the list
  want=$(list_of --sort=pinyin | tail -n +2 | tr -d '\r' | cut -f1)
  printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
  keys ctrl+c
  got=$(clipboard | cut -f1)
  [ -n "$want" ] && [ "$got" = "$(head -n 1 <<<"$want")" ] &&
    ok "Alt+U, Alt+O, Alt+T reach the options; Tab into the list and Ctrl+C copies its first row" ||
    fail "Tab into the list and Ctrl+C copied: $got"
  keys ctrl+a ctrl+c
  got=$(clipboard | cut -f1)
  [ "$got" = "$want" ] && ok "Ctrl+A, Ctrl+C copies every row of the list" ||
    fail "Ctrl+A, Ctrl+C copied $(wc -l <<<"$got") rows, not $(wc -l <<<"$want")"
  stop
fi

# 6. 打印 with each page of the drop-down, 拼音写法 数字 and a title needing
# escapes: the browser is given a page in the program's own folder in %TEMP%
# holding what quorravel-lookup --format=html writes with the page's options
# (生字表 and 字帖 each character once in the list's order); the folder goes
# when the window closes.
temp=$(winepath -u "$(wine cmd /c echo %TEMP% </dev/null 2>/dev/null | tr -d '\r')")
title='第一课 <b>&"'
page_of() {
  if [ -n "$linux_lookup" ]; then
    "$linux_lookup" --format=html --tone=numbers --title="$title" "$@" --file "$work/lesson.txt"
  else
    wine "$lookup" --format=html --tone=numbers --title="$title" "$@" --file "$(winepath -w "$work/lesson.txt")" 2>/dev/null
  fi
}
printed=0 folder=''
print_page() {  # the page's name in the drop-down, the lookup's options
  local name=$1 address file
  shift
  keys alt+p
  printed=$((printed + 1))
  for _ in $(seq 50); do [ "$(wc -l <"$QUORRAVEL_BROWSER_LOG" 2>/dev/null)" -ge "$printed" ] && break; sleep 0.2; done
  address=$(sed -n "${printed}p" "$QUORRAVEL_BROWSER_LOG" 2>/dev/null)
  file=$(printf '%b' "$(sed 's|^file://||; s|%|\\x|g' <<<"$address")")
  case $file in
    "$temp"/quorravel-*/*.html) folder=${file%/*} ;;
    *) fail "打印 $name: the browser was given '$address', not a page in $temp/quorravel-*"; return ;;
  esac
  page_of "$@" | cmp -s - "$file" && ok "打印 $name opens quorravel-lookup --format=html $*, byte for byte" ||
    fail "打印 $name: $file differs from quorravel-lookup --format=html $*"
}
rm -rf "$QUORRAVEL_BROWSER_LOG" "${temp:?no temporary folder in the prefix}"/quorravel-*
if start; then
  show_page
  keys alt+t Down Tab Tab Tab Tab Tab  # 拼音写法 数字; past the list and 更多列 to 标题
  printf '%s' "$title" | xclip -selection clipboard >/dev/null 2>&1
  keys ctrl+v Tab Tab Tab              # past 复制 and 另存为 to the page's drop-down
  print_page 生字表 --page=list --sort=strokes --columns=character,reading,strokes,readings,count
  keys Down
  print_page 注音课文 --page=text
  keys Down
  print_page 字帖 --page=practice --sort=strokes
  [ -n "$folder" ] && [ -d "$folder" ] || fail "打印 left no folder of pages to remove"
  keys Tab                             # to the button: the drop-down list keeps F4
  if close_by_alt_f4; then
    left=$(ls -d "$temp"/quorravel-* 2>/dev/null)
    [ -n "$folder" ] && [ -z "$left" ] && ok "the printed pages' folder goes with the window" ||
      fail "the window closed and left: $left"
  fi
fi

# 7. The page at 144 dpi, for the screenshot.
if [ -n "$screenshot" ]; then
  set_dpi 144
  if start; then
    xclip -selection clipboard <"$work/lesson.txt" >/dev/null 2>&1
    keys Tab Tab Tab Tab ctrl+v
    xdotool mousemove --window "$wid" 155 22 click 1
    sleep 1
    import -window "$wid" "$screenshot-144.png"
    stop
  fi
  set_dpi 96
fi

[ "$failures" = 0 ] || { echo "word-list-under-wine: $failures failed" >&2; exit 1; }
echo "word-list-under-wine: ok"
