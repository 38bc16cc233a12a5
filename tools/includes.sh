#!/usr/bin/env bash
# Prints the include graph of src/ between folders and between modules, and fails when the
# folders or the modules form a circle, or when a layer includes one it may not:
#   platform  includes only platform
#   markup    never frame or editor
#   publish   never frame, editor or markup
#   editor    never frame
# Module circles among the windows of src/frame (the top layer) are listed, not failed.
# A module is a source file's path without its extension (Edit.h and Edit.cpp are one module).
#   tools/includes.sh [--modules]   --modules also prints every edge between modules
set -euo pipefail
cd "$(dirname "$0")/../src"

edges=$(grep -rEo --include='*.h' --include='*.cpp' '^#include "[^"]+"' . \
  | sed -E 's|^\./||; s|:#include "| |; s|"$||; s|\.(h\|cpp) | |; s|\.h$||' \
  | awk '$1 != $2' | sort -u)

fedges=$(echo "$edges" | while read -r a b; do
  fa=${a%%/*}; fb=${b%%/*}
  [ "$fa" = "$a" ] && fa=main
  [ "$fa" != "$fb" ] && echo "$fa $fb"
done | sort | uniq -c | awk '{print $2, $3, $1}')

echo "Folders (includer -> included: files)"
echo "$fedges" | awk '{printf "  %-9s -> %-9s %s\n", $1, $2, $3}'

status=0
forbid() { # folder, forbidden folders...
  local f=$1; shift
  for g in "$@"; do
    if echo "$fedges" | awk -v a="$f" -v b="$g" '$1==a && $2==b {found=1} END {exit !found}'; then
      echo "FAIL: $f includes $g:"; echo "$edges" | awk -v a="$f/" -v b="$g/" 'index($1,a)==1 && index($2,b)==1 {print "  " $1 " -> " $2}'
      status=1
    fi
  done
}
forbid platform markup publish editor frame
forbid markup frame editor
forbid publish frame editor markup
forbid editor frame

cycles() { # edges "a b" per line -> what tsort says of their loops
  echo "$1" | awk 'NF {print $1, $2}' | tsort 2>&1 >/dev/null || true
}
check_cycle() { # label, edges
  local out; out=$(cycles "$2")
  if [ -n "$out" ]; then
    echo "FAIL: the $1 form a circle:"; echo "$out" | sed 's/^/  /'; status=1
  fi
}
check_cycle folders "$fedges"
# The windows of the frame know the main window and it knows them: circles among them are the
# top layer's own and are listed, not failed. Every other module circle fails.
check_cycle modules "$(echo "$edges" | awk '!(index($1, "frame/") == 1 && index($2, "frame/") == 1)')"
frame_loops=$(cycles "$(echo "$edges" | awk 'index($1, "frame/") == 1 && index($2, "frame/") == 1')")
if [ -n "$frame_loops" ]; then
  echo "Windows of the frame that include each other:"
  echo "$frame_loops" | grep -v 'input contains a loop' | sed 's/^tsort: /  /' | sort -u
fi

echo "Modules: $(echo "$edges" | tr ' ' '\n' | sort -u | wc -l), edges: $(echo "$edges" | wc -l)"
[ "${1:-}" = --modules ] && echo "$edges" | sed 's/^/  /; s/ / -> /2'
[ $status -eq 0 ] && echo "No circle; every layer includes only what it may."
exit $status
