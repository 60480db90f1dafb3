#!/usr/bin/env bash
# The generated bash completion of quorravel-lookup, run the way bash runs it:
# "-" offers every option that --help shows; an option whose values --help
# lists as a|b|c offers exactly those after "=" and as the next word; after
# "--" nothing is offered.
#   check-completion.sh COMPLETION PROGRAM
set -uo pipefail
completion=$1 program=$2
fail() { echo "check-completion: $*" >&2; exit 1; }
source /usr/share/bash-completion/bash_completion || fail "bash-completion is not installed"
source "$completion"
function=$(complete -p quorravel-lookup | grep -oE -- '-F [^ ]+' | cut -c4-)
[ -n "$function" ] || fail "the completion registers no function for quorravel-lookup"

# complete_line TEXT: what TAB offers at the end of "quorravel-lookup TEXT",
# one per line. Bash splits the line into words at blanks and around "=".
complete_line() {
  COMP_LINE="quorravel-lookup $1"
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
  [[ $COMP_LINE == *[\ =] ]] && COMP_WORDS+=("")
  COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
  COMPREPLY=()
  "$function" quorravel-lookup "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

help=$("$program" --help)
offered=$(complete_line -)
options=$(grep -E '^\s+-' <<<"$help" | grep -oE '(^|[ ,])--?[A-Za-z0-9][A-Za-z0-9-]*' | tr -d ' ,' | sort -u)
for option in $options; do
  grep -qxE -- "$option=?" <<<"$offered" || fail "'-' does not offer $option; it offers: $(echo $offered)"
done

# --opt=a|b|c in --help: exactly a, b and c after "--opt=".
count=0
while read -r option values; do
  [ -n "$option" ] || continue
  want=$(tr '|' '\n' <<<"$values" | sort)
  for typed in "$option=" "$option "; do
    got=$(complete_line "$typed")
    [ "$got" = "$want" ] || fail "'$typed' offers $(echo $got), want $(echo $want)"
  done
  count=$((count + 1))
done < <(grep -oE -- '--[a-z-]+=[a-z0-9]+(\|[a-z0-9]+)+' <<<"$help" | sed 's/=/ /' | sort -u)

# A file name after --file and -f.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/sample.txt"
cd "$dir"
for typed in "--file=sa" "--file sa" "-f sa"; do
  got=$(complete_line "$typed")
  [ "$got" = sample.txt ] || fail "'$typed' offers '$(echo $got)', want sample.txt"
done

[ -z "$(complete_line "-- -")" ] || fail "after --, '-' still offers options"
echo "check-completion: ok ($(wc -w <<<"$options") options, $count with listed values)"
