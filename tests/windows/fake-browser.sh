#!/bin/sh
# Stands in for the desktop's browser under Wine (winebrowser starts it):
# appends every address it is given, one per line, to $QUORRAVEL_BROWSER_LOG.
for address in "$@"; do printf '%s\n' "$address" >>"$QUORRAVEL_BROWSER_LOG"; done
