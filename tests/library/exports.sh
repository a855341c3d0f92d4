#!/usr/bin/env bash
# exports.sh <shared library or DLL>: it exports what the public headers declare, and nothing else.
set -euo pipefail
library=$1
headers=$(dirname "$0")/../../include/VexaLibs

declared() {
  cat "$headers"/*.h | grep -v '^ *#' | tr '\n' ' ' |
    grep -oP 'VEXA_API [^;()]*\bVEXA_CALL\s+\K\w+(?=\()' | sort
}

exported() {
  if [[ $library == *.dll ]]; then
    i686-w64-mingw32-objdump -p "$library" | sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\t.*\] //p'
  else
    nm --dynamic --defined-only --format=just-symbols "$library"
  fi | sort
}

diff --unchanged-line-format= --old-line-format='declared, but not exported: %L' \
  --new-line-format='exported, but not declared: %L' <(declared) <(exported)
count=$(declared | wc -l)
echo "$library exports the $count declared functions"
