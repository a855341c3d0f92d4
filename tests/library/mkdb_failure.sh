#!/usr/bin/env bash
# mkdb_failure.sh <vexa-mkdb> <schema folder>: a run that fails leaves the output folder as it was,
# and absent when it was absent, parents included.
set -euo pipefail
mkdb=$1
schema=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fails() {
  if "$mkdb" "$schema" "$@" 2>/dev/null; then
    echo "vexa-mkdb $* succeeded"
    exit 1
  fi
}

fails "$work/new/deeper" "$work/no data"
[[ -z $(ls -A "$work") ]] || { echo "a failed run left: $(ls -R "$work")"; exit 1; }

mkdir "$work/kept"
echo old >"$work/kept/dat.db"
fails "$work/kept" "$work/no data"
[[ $(ls -A "$work/kept") == dat.db && $(cat "$work/kept/dat.db") == old ]] ||
  { echo "a failed run changed an existing folder"; exit 1; }
