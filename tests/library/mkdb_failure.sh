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

# Replacing: a run replaces the four databases of its output folder all or none. A run that fails,
# or is stopped, leaves the folder as it found it, journals included; a new folder is gone again.

# runs <exit status> <what the message says, or nothing> <arguments>
runs() {
  local status=0
  timeout 60 "$mkdb" "${@:3}" 2>"$work/message" || status=$?
  [[ $status == "$1" ]] || { echo "vexa-mkdb ${*:3} exited with $status, not $1"; exit 1; }
  [[ -z $2 ]] || grep -qF -- "$2" "$work/message" ||
    { echo "vexa-mkdb ${*:3} said: $(cat "$work/message"), not: $2"; exit 1; }
}

# contents <folder>: each entry, hidden ones too, with what it holds.
contents() (
  shopt -s dotglob nullglob
  for entry in "$1"/*; do
    if [[ -L $entry ]]; then
      echo "$entry -> $(readlink "$entry")"
    elif [[ -f $entry ]]; then
      echo "$entry: $(cat "$entry")"
    else
      echo "$entry: $(stat -c %F "$entry") of $(ls -A "$entry")"
    fi
  done
)

# old_folder: $out with four old databases, and beside dat.db a journal that must never meet a new
# one.
out=$work/out
old_folder() {
  rm -rf "$out"
  mkdir "$out"
  local name
  for name in dat wiring ppdb coo; do echo "old $name" >"$out/$name.db"; done
  echo "old journal" >"$out/dat.db-journal"
}

unchanged() {
  [[ $(contents "$out") == "$1" ]] ||
    { echo "$2 changed the output folder to:"; contents "$out"; exit 1; }
}

old_folder
old_contents=$(contents "$out")
good=$work/good
mkdir -p "$good/dat" "$good/ppdb"
printf '[TB_Part_Part] PartID | IsSet\n1 | 0\n' >"$good/ppdb/parts.txt"
bad=$work/bad
mkdir -p "$bad/ppdb"
printf '[TB_Part_Part] PartID | IsSet\n1 | 2\n' >"$bad/ppdb/parts.txt"
mkdir "$work/elsewhere"
echo "elsewhere" >"$work/elsewhere/dat.db"

# An immutable file outlives a plain rm -r.
trap 'chattr -i "$out/ppdb.db" 2>/dev/null; rm -rf "$work"' EXIT

# <how $out is made unfit> | <exit status> | <what the message says>. Each leaves $out as it was.
replacement_cases=(
  "chattr +i '$out/ppdb.db'|1|cannot replace $out/ppdb.db: Operation not permitted; the output folder holds its old databases"
  "mkdir '$out/coo.db.d'; echo note >'$out/coo.db.d/note'; rm '$out/coo.db'; mv '$out/coo.db.d' '$out/coo.db'|1|cannot replace $out/coo.db: it is a folder, and a database is replaced only as a file"
  "rm '$out/dat.db'; ln -s '$work/elsewhere/dat.db' '$out/dat.db'|1|cannot replace $out/dat.db: it is a link"
  "rm '$out/wiring.db'; mkfifo '$out/wiring.db'|1|cannot replace $out/wiring.db: it is no plain file"
  "mkdir '$out/dat'; echo old >'$out/dat/parts.txt'|1|the output folder $out holds dat/, as a data or schema folder does: the output folder, where the databases go, is the second folder given"
  "echo '# notes' >'$out/parts.txt'|1|the output folder $out holds parts.txt, as a data or schema folder does"
)
for case in "${replacement_cases[@]}"; do
  IFS='|' read -r unfit status says <<<"$case"
  old_folder
  if ! eval "$unfit" 2>/dev/null; then
    echo "skipped, as this file system does not allow it: $unfit"
    continue
  fi
  before=$(contents "$out")
  runs "$status" "$says" "$schema" "$out" "$good"
  chattr -i "$out/ppdb.db" 2>/dev/null || true
  unchanged "$before" "a run on a folder where $unfit"
done
[[ $(cat "$work/elsewhere/dat.db") == elsewhere ]] || { echo "a run wrote through a link"; exit 1; }

# A data or schema folder given as the output, where the output was forgotten.
runs 1 "the output folder $good holds dat/ and ppdb/, as a data or schema folder does" \
  "$schema" "$good"
[[ $(ls -A "$good") == $'dat\nppdb' ]] || { echo "a run wrote into $good"; exit 1; }
runs 1 "the output folder $schema holds common/, coo/, dat/, ppdb/ and wiring/" "$schema" "$schema"
[[ -z $(find "$schema" -name '*.db*') ]] || { echo "a run wrote into $schema"; exit 1; }

# The folders that a failed creation made are gone again.
long=$(printf 'x%.0s' {1..300})
runs 1 "cannot create the output folder $work/new/deeper/$long: File name too long" \
  "$schema" "$work/new/deeper/$long"
left_nothing

# A run replaces the old databases and removes their journals, which would spoil the new ones.
old_folder
runs 0 "" "$schema" "$out" "$good"
runs 0 "" "$schema" "$work/fresh" "$good"
[[ $(ls -A "$out") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] ||
  { echo "a run left: $(ls -A "$out")"; exit 1; }
for name in dat wiring ppdb coo; do
  cmp "$out/$name.db" "$work/fresh/$name.db" || { echo "$name.db differs from a fresh one"; exit 1; }
done

# A user's own copy of an old database is no file of the run's.
echo "my copy" >"$out/dat.db.old"
runs 0 "" "$schema" "$out" "$good"
[[ $(cat "$out/dat.db.old") == "my copy" ]] || { echo "a run spoilt dat.db.old"; exit 1; }
rm "$out/dat.db.old"

# A data folder that takes some seconds to load.
big=$work/big
mkdir -p "$big/ppdb"
awk 'BEGIN { print "[TB_Part_Part] PartID | IsSet"; for (id = 1; id <= 1000000; ++id) print id " | 0" }' \
  >"$big/ppdb/parts.txt"

# starts <output folder>: a run on the big data folder, as $run, once it loads the parts. A run that
# is to be killed runs without timeout, which would take the signal in its place.
starts() {
  if [[ ${2-} == killed ]]; then
    "$mkdb" "$schema" "$1" "$big" 2>"$work/message" &
  else
    timeout 60 "$mkdb" "$schema" "$1" "$big" 2>"$work/message" &
  fi
  run=$!
  local tries
  for tries in {1..200}; do
    [[ -e $1/ppdb.db.new-journal ]] && return
    sleep 0.05
  done
  echo "a run on $big did not begin to load its parts"
  exit 1
}

# A second run into the folder is refused while the first builds, and the first completes.
old_folder
starts "$out"
runs 1 "the output folder $out is in use: another run of vexa-mkdb builds into it" \
  "$schema" "$out" "$good"
wait "$run" || { echo "the first of two runs failed: $(cat "$work/message")"; exit 1; }
[[ $(ls -A "$out") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] ||
  { echo "two runs left: $(ls -A "$out")"; exit 1; }

# Stopped, a run ends with the signal's status and leaves the output folder as it found it.
for stop in INT:130 TERM:143 HUP:129; do
  for output in "$out" "$work/new/deeper"; do
    old_folder
    starts "$output"
    kill -s "${stop%:*}" "$run"
    status=0
    wait "$run" || status=$?
    [[ $status == "${stop#*:}" ]] || { echo "SIG${stop%:*} ended a run with $status"; exit 1; }
    unchanged "$old_contents" "a run stopped by SIG${stop%:*}"
    left_nothing
  done
done

# What a killed run leaves, the next run that builds there clears, even when it fails: the drafts,
# and the old files that it kept while it replaced them, which go back.
bit_fails="$bad/ppdb/parts.txt: line 2: IsSet: \"2\" is no bit"
old_folder
starts "$out" killed
kill -s KILL "$run"
wait "$run" || true
[[ -e $out/ppdb.db.new ]] || { echo "a killed run left no draft"; exit 1; }
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after a killed one"

old_folder
for name in dat wiring; do
  mv "$out/$name.db" "$out/$name.db.kept"
  echo "new $name" >"$out/$name.db"
done
mv "$out/dat.db-journal" "$out/dat.db.kept-journal"
ln "$out/ppdb.db" "$out/ppdb.db.kept"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one killed while it replaced the databases"
