#!/usr/bin/env bash
# mkdb_failure.sh <vexa-mkdb> <schema folder>: a run that fails says why, and leaves the output
# folder as it was, and absent when it was absent, parents included.
set -euo pipefail
mkdb=$1
schema=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fails <what the message says> <arguments>
fails() {
  local says=$1
  shift
  if "$mkdb" "$@" 2>"$work/message"; then
    echo "vexa-mkdb $* succeeded"
    exit 1
  fi
  grep -qF -- "$says" "$work/message" ||
    { echo "vexa-mkdb $* said: $(cat "$work/message"), not: $says"; exit 1; }
}

left_nothing() {
  [[ ! -e $work/new ]] || { echo "a failed run left: $(ls -R "$work/new")"; exit 1; }
}

kept_as_it_was() {
  [[ $(ls -A "$work/kept") == dat.db && $(cat "$work/kept/dat.db") == old ]] ||
    { echo "a failed run changed an existing folder"; exit 1; }
}

# fails_in_new_folder <what the message says>: the run on the data folder creates no folder.
fails_in_new_folder() {
  fails "$1" "$schema" "$work/new/deeper" "$data"
  left_nothing
}

fails "no data is no folder" "$schema" "$work/new/deeper" "$work/no data"
left_nothing

mkdir "$work/kept"
echo old >"$work/kept/dat.db"
fails "no data is no folder" "$schema" "$work/kept" "$work/no data"
kept_as_it_was

# A data folder holds what the tool reads, a README and nothing else.
data=$work/data
mkdir -p "$data/ppdb" "$data/dat"
echo "readable" >"$data/README.md"
printf '[TB_Part_Part] PartID | IsSet\n1 | 0\n' >"$data/ppdb/parts.txt"
printf '[TB_Image] ImageName | ImageData\na.svg | <a.svg\n' >"$data/dat/images.txt"
echo "<svg/>" >"$data/dat/a.svg"
"$mkdb" "$schema" "$work/built" "$data"
[[ $(ls "$work/built") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] ||
  { echo "a run built: $(ls "$work/built")"; exit 1; }

fails "the output folder $data/dat/new lies in the data folder $data" \
  "$schema" "$data/dat/new" "$data"
[[ ! -e $data/dat/new ]] || { echo "a failed run left $data/dat/new"; exit 1; }

mkdir "$data/Coo"
fails_in_new_folder "$data/Coo is not read: a data folder holds common/, dat/"
rmdir "$data/Coo"

echo "1,AL-100" >"$data/ppdb/parts.csv"
fails_in_new_folder "$data/ppdb/parts.csv is not read"
fails "$data/ppdb/parts.csv is not read" "$schema" "$work/kept" "$data"
kept_as_it_was
mkdir "$data/dat/old"
mv "$data/ppdb/parts.csv" "$data/dat/old/parts.txt"
fails_in_new_folder "$data/dat/old is not read"
rm -r "$data/dat/old"

printf '[TB_Part_Part] PartID | IsSet\n\n2 | 2\n' >"$data/ppdb/parts.txt"
fails_in_new_folder "$data/ppdb/parts.txt: line 3: IsSet: \"2\" is no bit, which is 0 or 1"

# A schema folder has the .sql files of each database and of common/.
mkdir -p "$work/half/dat"
cp "$schema"/dat/*.sql "$work/half/dat"
fails "$work/half is not a schema folder: it has no .sql files in common/, wiring/, ppdb/ or coo/" \
  "$work/half" "$work/new/deeper"
left_nothing
fails "$data is not a schema folder: it has no .sql files in common/, dat/, wiring/, ppdb/ or coo/" \
  "$data" "$work/new/deeper"
left_nothing
