#!/usr/bin/env bash
# mkdb_failure.sh <vexa-mkdb> <schema folder>: a run that fails says why, and leaves the output
# folder as it was, and absent when it was absent, parents included. It reads only what lies in
# its data folder, and never hangs: every run has a time limit.
set -euo pipefail
mkdb=$1
schema=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# A small data folder that builds: a README, parts, an image that a row names, and drawings.
good=$work/good
mkdir -p "$good/ppdb" "$good/dat" "$good/wiring"
echo "readable" >"$good/README.md"
printf '# Parts\n[TB_Part_Part] PartID | IsSet\n1 | 0\n' >"$good/ppdb/parts.txt"
printf '[TB_Image] ImageName | ImageData\na.svg | <a.svg\n' >"$good/dat/images.txt"
echo "<svg/>" >"$good/dat/a.svg"
printf '[TB_Image] ImageID | ImageName\n1 | charging.svg\n' >"$good/wiring/images.txt"
echo "a secret" >"$work/secret"
mkdir "$work/elsewhere"

data=$work/data
new=$work/new/deeper
kept=$work/kept

# The changes, each to a fresh copy of the good data folder. A change may also name other
# arguments, or the outputs to try, or a limit on the size of files in blocks of 1024 bytes.
add_part() { printf '%b' "$1" >>"$data/ppdb/parts.txt"; }
add_image() { printf '%b' "$1" >>"$data/dat/images.txt"; }
no_data_folder() { data_argument="$work/no data"; }
stray_folder() { mkdir "$data/Coo"; }
stray_file() { echo "1,AL-100" >"$data/ppdb/parts.csv"; }
folder_of_old_files() { mkdir "$data/dat/old" && echo "1" >"$data/dat/old/parts.txt"; }
bit_of_two() { printf '[TB_Part_Part] PartID | IsSet\n\n2 | 2\n' >"$data/ppdb/parts.txt"; }
output_in_data() { outputs=("$data/dat/new"); }
half_schema() {
  mkdir -p "$work/half/dat"
  cp "$schema"/dat/*.sql "$work/half/dat"
  schema_argument=$work/half
}
data_as_schema() { schema_argument=$data; }
absolute_name() { add_image 'b | </etc/passwd\n'; }
climbing_name() { add_image 'b | <../../secret\n'; }
link_out_of_dat() { ln -s "$work/secret" "$data/dat/b.svg" && add_image 'b | <b.svg\n'; }
environment() { add_image 'b | </proc/self/environ\n'; }
fifo_as_txt() { mkfifo "$data/dat/pipe.txt"; }
fifo_as_named() { mkfifo "$data/dat/pipe.svg" && add_image 'b | <pipe.svg\n'; }
socket_as_named() {
  perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die' \
    "$data/dat/socket.svg" && add_image 'b | <socket.svg\n'
}
zero_device() { add_image 'b | </dev/zero\n'; }
folder_as_named() { add_image 'b | <../wiring\n'; }
linked_ppdb() { mv "$data/ppdb" "$work/elsewhere/" && ln -s "$work/elsewhere/ppdb" "$data/ppdb"; }
linked_txt() {
  printf '[TB_Part_Part] PartID\n2\n' >"$work/elsewhere/linked.txt"
  ln -s "$work/elsewhere/linked.txt" "$data/ppdb/linked.txt"
}
hidden_txt() { printf '[TB_Part_Part] PartID\n2\n' >"$data/ppdb/.scratch.txt"; }
cr_only_bad_line() { printf '# Parts\r[TB_Part_Part] PartID | IsSet\r2 | 2\r' >"$data/ppdb/parts.txt"; }
int_over_range() { add_part '4294967297 | 0\n'; }
nul_in_text() { add_image 'b\0c | 0x41\n'; }
latin1() { add_image 'Bremsbel\xe4ge | 0x41\n'; }
invalid_utf8() { add_image 'b\xc0\xaf | 0x41\n'; }
utf16_with_bom() {
  printf '\xff\xfe' >"$data/ppdb/parts.txt"
  printf '[TB_Part_Part] PartID\n2\n' | iconv -f UTF-8 -t UTF-16LE >>"$data/ppdb/parts.txt"
}
utf16_without_bom() {
  printf '[TB_Part_Part] PartID\n2\n' | iconv -f UTF-8 -t UTF-16LE >"$data/ppdb/parts.txt"
}
utf32() { printf '[TB_Part_Part] PartID\n2\n' | iconv -f UTF-8 -t UTF-32LE >"$data/ppdb/parts.txt"; }
nul_in_front() { printf '\0[TB_Part_Part] PartID\n2\n' >"$data/ppdb/parts.txt"; }
joined_files() {
  printf '\xef\xbb\xbf[TB_Part_Part] PartID\n2\n' >"$data/ppdb/parts.txt"
  printf '\xef\xbb\xbf[TB_Part_Part] PartID\n3\n' >>"$data/ppdb/parts.txt"
}
head_without_columns() { add_part '[TB_Part_Part]\n2\n'; }
common_not_in_wiring() {
  mkdir "$data/common"
  printf '[TB_TM_Manual] ManualID | ItemMpID\n1 | 100\n' >"$data/common/a.txt"
  printf '[TB_LT_WorkPos] WorkPosID | WorkPosText\n1 | EN-1210\n' >>"$data/common/a.txt"
}
repeated_key() { add_part '2 | 0\n1 | 1\n'; }
key_of_another_file() { printf '[TB_Part_Part] PartID\n\n2\n1\n' >"$data/ppdb/zz.txt"; }
file_size_limit() { file_size_limit=64; }

# expect <change> <exit code> <message>: the change makes the run fail with the message, and every
# output stays as it was: the kept one holds its old file, a new one is absent. {output} in the
# message stands for the output folder.
expect() {
  local change=$1 code=$2 says=$3 output
  rm -rf "$data" "$work/elsewhere"/*
  cp -R "$good" "$data"
  schema_argument=$schema data_argument=$data file_size_limit=unlimited outputs=("$new" "$kept")
  "$change"
  for output in "${outputs[@]}"; do
    rm -rf "$work/new" "$kept"
    mkdir "$kept"
    echo old >"$kept/dat.db"
    local got=0
    (ulimit -f "$file_size_limit" && exec timeout 10 "$mkdb" "$schema_argument" "$output" \
      "$data_argument") 2>"$work/message" || got=$?
    local message=${says//\{output\}/$output}
    [[ $got == "$code" ]] || fail "$change: exit code $got, not $code: $(cat "$work/message")"
    grep -qF -- "$message" "$work/message" ||
      fail "$change: said: $(cat "$work/message"), not: $message"
    if [[ $output == "$kept" ]]; then
      [[ $(ls -A "$kept") == dat.db && $(cat "$kept/dat.db") == old ]] ||
        fail "$change: a failed run changed an existing folder: $(ls -A "$kept")"
    else
      [[ ! -e $output && ! -e $work/new ]] || fail "$change: a failed run left $output"
    fi
  done
}

secret=$(realpath "$work/secret")
row=$data/dat/images.txt:\ line\ 3:\ ImageData
parts=$data/ppdb/parts.txt
expect no_data_folder 1 "no data is no folder"
expect stray_folder 1 "$data/Coo is not read: a data folder holds common/, dat/"
expect stray_file 1 "$data/ppdb/parts.csv is not read"
expect folder_of_old_files 1 "$data/dat/old is not read"
expect bit_of_two 1 "$parts: line 3: IsSet: \"2\" is no bit, which is 0 or 1"
expect output_in_data 1 "the output folder $data/dat/new lies in the data folder $data"
expect half_schema 1 \
  "$work/half is not a schema folder: it has no .sql files in common/, wiring/, ppdb/ or coo/"
expect data_as_schema 1 \
  "$data is not a schema folder: it has no .sql files in common/, dat/, wiring/, ppdb/ or coo/"
expect absolute_name 1 "$row: </etc/passwd lies outside the data folder"
expect climbing_name 1 "$row: <../../secret lies outside the data folder"
expect link_out_of_dat 1 "$row: <b.svg leads to $secret, outside the data folder"
expect environment 1 "$row: </proc/self/environ lies outside the data folder"
expect fifo_as_txt 1 "$data/dat/pipe.txt is a FIFO: only regular files are read"
expect fifo_as_named 1 "$row: <pipe.svg is a FIFO: only regular files are read"
expect socket_as_named 1 "$row: <socket.svg is a socket: only regular files are read"
expect zero_device 1 "$row: </dev/zero lies outside the data folder"
expect folder_as_named 1 "$row: <../wiring is a folder: only regular files are read"
expect linked_ppdb 1 "$data/ppdb leads to $(realpath "$work")/elsewhere/ppdb, outside the data folder"
expect linked_txt 1 \
  "$data/ppdb/linked.txt leads to $(realpath "$work")/elsewhere/linked.txt, outside the data folder"
expect hidden_txt 1 "$data/ppdb/.scratch.txt is not read"
expect cr_only_bad_line 1 "$parts: line 3: IsSet: \"2\" is no bit, which is 0 or 1"
expect int_over_range 1 \
  "$parts: line 4: PartID: 4294967297 lies outside the range of int, -2147483648 to 2147483647"
expect nul_in_text 1 "$data/dat/images.txt: line 3: column 2 holds a NUL byte"
expect latin1 1 "$data/dat/images.txt: line 3: column 9 holds bytes that are not UTF-8"
expect invalid_utf8 1 "$data/dat/images.txt: line 3: column 2 holds bytes that are not UTF-8"
expect utf16_with_bom 1 "$parts: the file is in UTF-16: save it as UTF-8"
expect utf16_without_bom 1 "$parts: the file is in UTF-16: save it as UTF-8"
expect utf32 1 "$parts: line 1: column 2 holds a NUL byte"
expect nul_in_front 1 "$parts: line 1: column 1 holds a NUL byte"
expect joined_files 1 "$parts: line 3: column 1 holds a byte order mark, U+FEFF, which only the"
expect head_without_columns 1 "$parts: line 4: [TB_Part_Part] names no columns"
expect common_not_in_wiring 1 "$data/common/a.txt for wiring.db: line 3: there is no table TB_LT_WorkPos"
expect repeated_key 1 "$parts: line 5: UNIQUE constraint failed: TB_Part_Part.PartID: a row with PartID = 1 is there already, from line 3 of $parts"
expect key_of_another_file 1 "$data/ppdb/zz.txt: line 4: UNIQUE constraint failed: TB_Part_Part.PartID: a row with PartID = 1 is there already, from line 3 of $parts"
expect file_size_limit 1 "cannot write {output}/"

# builds <change> <database> <query> <rows>: the changed data folder builds, and the query finds
# the rows.
builds() {
  rm -rf "$data" "$work/built"
  cp -R "$good" "$data"
  "$1"
  timeout 10 "$mkdb" "$schema" "$work/built" "$data" || fail "$1: the run failed"
  local found
  found=$(sqlite3 "$work/built/$2.db" "$3")
  [[ $found == "$4" ]] || fail "$1: $3 gave $found, not $4"
}

inside_links() {
  ln -s a.svg "$data/dat/c.svg"
  echo "<svg>charging</svg>" >"$data/wiring/charging.svg"
  add_image 'c | <c.svg\nd | <../wiring/charging.svg\n'
}
dat_in_ppdb() { mv "$data/dat" "$data/ppdb/old" && ln -s ppdb/old "$data/dat"; }
every_line_end() { printf '# Parts\r[TB_Part_Part] PartID\r\n2\n3\r4' >"$data/ppdb/parts.txt"; }
upper_case_hex() { add_image 'b | 0X41fF\n'; }
nothing() { :; }
builds nothing dat "SELECT count(*) FROM TB_Image" 1
builds inside_links dat "SELECT hex(ImageData) FROM TB_Image ORDER BY hex(ImageData)" \
  "$(printf '%s\n' 3C7376672F3E0A 3C7376672F3E0A 3C7376673E6368617267696E673C2F7376673E0A)"
builds dat_in_ppdb dat "SELECT hex(ImageData) FROM TB_Image" 3C7376672F3E0A
builds every_line_end ppdb "SELECT group_concat(PartID, ' ') FROM TB_Part_Part" "2 3 4"
builds upper_case_hex dat "SELECT count(*) FROM TB_Image WHERE ImageData = x'41ff'" 1

# Replacing: a run replaces the four databases of its output folder all or none. A run that fails,
# or is stopped, leaves the folder as it found it, journals included; a new folder is gone again.

# runs <exit status> <what the message says, or nothing> <arguments>
runs() {
  local status=0
  timeout 60 "$mkdb" "${@:3}" 2>"$work/message" || status=$?
  [[ $status == "$1" ]] || fail "vexa-mkdb ${*:3} exited with $status, not $1"
  [[ -z $2 ]] || grep -qF -- "$2" "$work/message" ||
    fail "vexa-mkdb ${*:3} said: $(cat "$work/message"), not: $2"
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

# left_nothing: the new output folder and the parents that the run made are absent.
left_nothing() {
  [[ ! -e $work/new ]] || fail "a run left: $(ls -R "$work/new")"
}

unchanged() {
  [[ $(contents "$out") == "$1" ]] ||
    fail "$2 changed the output folder to:"$'\n'"$(contents "$out")"
}

old_folder
old_contents=$(contents "$out")
small=$work/small
mkdir -p "$small/dat" "$small/ppdb"
printf '[TB_Part_Part] PartID | IsSet\n1 | 0\n' >"$small/ppdb/parts.txt"
bad=$work/bad
mkdir -p "$bad/ppdb"
printf '[TB_Part_Part] PartID | IsSet\n1 | 2\n' >"$bad/ppdb/parts.txt"
mkdir "$work/far"
echo "far" >"$work/far/dat.db"

# An immutable file outlives a plain rm -r.
trap 'chattr -i "$out/ppdb.db" 2>/dev/null; rm -rf "$work"' EXIT

# <how $out is made unfit> | <exit status> | <what the message says>. Each leaves $out as it was.
replacement_cases=(
  "chattr +i '$out/ppdb.db'|1|cannot replace $out/ppdb.db: Operation not permitted; the output folder holds its old databases"
  "mkdir '$out/coo.db.d'; echo note >'$out/coo.db.d/note'; rm '$out/coo.db'; mv '$out/coo.db.d' '$out/coo.db'|1|cannot replace $out/coo.db: it is a folder, and a database is replaced only as a file"
  "rm '$out/dat.db'; ln -s '$work/far/dat.db' '$out/dat.db'|1|cannot replace $out/dat.db: it is a link"
  "rm '$out/wiring.db'; mkfifo '$out/wiring.db'|1|cannot replace $out/wiring.db: it is no plain file"
  "mkdir '$out/dat'; echo old >'$out/dat/parts.txt'|1|the output folder $out holds dat/, as a data or schema folder does: the output folder, where the databases go, is the second folder given"
  "echo '# notes' >'$out/parts.txt'|1|the output folder $out holds parts.txt, as a data or schema folder does"
  # A user's file under a name that the run gives its own files, which no record of a run claims.
  "echo mine >'$out/dat.db.new'|1|$out/dat.db.new is in the way: vexa-mkdb gives a file of its own that name"
  "echo mine >'$out/dat.db.kept'|1|$out/dat.db.kept is in the way"
  "echo mine >'$out/dat.db.new-journal'|1|$out/dat.db.new-journal is in the way"
  "mkdir '$out/dat.db.kept'|1|$out/dat.db.kept is in the way"
  "ln -s '$work/far/dat.db' '$out/dat.db.kept'; echo draft >'$out/ppdb.db.new'|1|$out/dat.db.kept is in the way"
  "echo mine >'$out/coo.db.kept'; echo draft >'$out/ppdb.db.new'|1|$out/ppdb.db.new is in the way"
  "echo mine >'$out/coo.db.kept.new'|1|$out/coo.db.kept.new is in the way"
  "echo 'my notes' >'$out/vexa-mkdb.record'|1|cannot read $out/vexa-mkdb.record, the name that vexa-mkdb gives the record of a replacement: move it away"
  "printf 'building\\nreplaced\\n' >'$out/vexa-mkdb.record'|1|cannot read $out/vexa-mkdb.record"
)
for case in "${replacement_cases[@]}"; do
  IFS='|' read -r unfit status says <<<"$case"
  old_folder
  if ! eval "$unfit" 2>/dev/null; then
    echo "skipped, as this file system does not allow it: $unfit"
    continue
  fi
  before=$(contents "$out")
  runs "$status" "$says" "$schema" "$out" "$small"
  chattr -i "$out/ppdb.db" 2>/dev/null || true
  unchanged "$before" "a run on a folder where $unfit"
done
[[ $(cat "$work/far/dat.db") == far ]] || fail "a run wrote through a link"

# A data or schema folder given as the output, where the output was forgotten.
runs 1 "the output folder $small holds dat/ and ppdb/, as a data or schema folder does" \
  "$schema" "$small"
[[ $(ls -A "$small") == $'dat\nppdb' ]] || fail "a run wrote into $small"
runs 1 "the output folder $schema holds common/, coo/, dat/, ppdb/ and wiring/" "$schema" "$schema"
[[ -z $(find "$schema" -name '*.db*') ]] || fail "a run wrote into $schema"

# A folder of the schema, which holds .sql files.
mkdir "$work/schema_copy"
cp -R "$schema/dat" "$work/schema_copy/dat"
runs 1 "the output folder $work/schema_copy/dat holds " "$schema" "$work/schema_copy/dat" "$small"
[[ -z $(find "$work/schema_copy" -name '*.db*') ]] || fail "a run wrote into a schema folder"

# An empty name is no folder: without this, "" for the data folder built empty databases.
old_folder
runs 1 "an empty name is no folder" "$schema" "$out" ""
unchanged "$old_contents" "a run with an empty data folder"
runs 1 "an empty name is no folder" "$schema" "" "$small"

# The folders that a failed creation made are gone again.
long=$(printf 'x%.0s' {1..300})
runs 1 "cannot create the output folder $work/new/deeper/$long: File name too long" \
  "$schema" "$work/new/deeper/$long"
left_nothing

# A run replaces the old databases and removes their journals, which would spoil the new ones.
old_folder
runs 0 "" "$schema" "$out" "$small"
runs 0 "" "$schema" "$work/fresh" "$small"
[[ $(ls -A "$out") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] ||
  fail "a run left: $(ls -A "$out")"
for name in dat wiring ppdb coo; do
  cmp "$out/$name.db" "$work/fresh/$name.db" || fail "$name.db differs from a fresh one"
done

# A user's own copy of an old database is no file of the run's.
echo "my copy" >"$out/dat.db.old"
runs 0 "" "$schema" "$out" "$small"
[[ $(cat "$out/dat.db.old") == "my copy" ]] || fail "a run spoilt dat.db.old"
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
  "$schema" "$out" "$small"
# The second run leaves no folder of its own, such as q in q/../out.
runs 1 "the output folder $work/q/../out is in use" "$schema" "$work/q/../out" "$small"
[[ ! -e $work/q ]] || fail "a run that was refused left $work/q"
wait "$run" || fail "the first of two runs failed: $(cat "$work/message")"
[[ $(ls -A "$out") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] ||
  fail "two runs left: $(ls -A "$out")"

# Stopped, a run ends with the signal's status and leaves the output folder as it found it.
for stop in INT:130 TERM:143 HUP:129; do
  for output in "$out" "$work/new/deeper"; do
    old_folder
    starts "$output"
    kill -s "${stop%:*}" "$run"
    status=0
    wait "$run" || status=$?
    [[ $status == "${stop#*:}" ]] || fail "SIG${stop%:*} ended a run with $status"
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
[[ -e $out/ppdb.db.new ]] || fail "a killed run left no draft"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after a killed one"


# The folder holds the four new databases and nothing else.
new_set() {
  [[ $(ls -A "$out") == $'coo.db\ndat.db\nppdb.db\nwiring.db' ]] || fail "$1 left: $(ls -A "$out")"
  local name
  for name in dat wiring ppdb coo; do
    cmp -s "$out/$name.db" "$work/fresh/$name.db" || fail "$1 left an old $name.db"
  done
}

# Each file of the output folder that the message says is left, or holds an old file, is there.
names_only_files_there() {
  local named
  for named in $(grep -oE "(put|remove|in) $out/[^ :;,]+|$out/[^ :;,]+ stays" "$work/message" |
    grep -oE "$out/[^ ]+"); do
    [[ -e $named ]] || fail "$1 named $named, which is not there: $(cat "$work/message")"
  done
}

# Fault injection: strace holds a system call of a run, or fails it.
if ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "skipped, as strace cannot trace here: the runs that are held, killed or failed on purpose"
  exit 0
fi

# traced <strace options> -- <arguments>: a run of vexa-mkdb under strace, in the background, as
# $run, its own process, and $tracer, whose status is the run's.
traced() {
  local options=()
  while [[ $1 != -- ]]; do options+=("$1") && shift; done
  rm -f "$work/pid"
  strace -qq -o /dev/null "${options[@]}" sh -c 'echo $$ >"$0" && exec "$@"' "$work/pid" "$mkdb" \
    "${@:2}" 2>"$work/message" &
  tracer=$!
  until [[ -s $work/pid ]]; do sleep 0.01; done
  run=$(cat "$work/pid")
}

# ends <exit status> [<what the message says>]: the traced run ends so.
ends() {
  local status=0
  wait "$tracer" || status=$?
  [[ $status == "$1" ]] || fail "a traced run exited with $status, not $1: $(cat "$work/message")"
  [[ -z ${2-} ]] || grep -qF -- "$2" "$work/message" ||
    fail "a traced run said: $(cat "$work/message"), not: $2"
}

# awaits <command>: waits until the command succeeds.
awaits() {
  local tries
  for tries in {1..500}; do
    "$@" && return
    sleep 0.01
  done
  fail "waited in vain until $*"
}

# killed_while_replacing <output folder>: a run killed once it has replaced dat.db, and not
# wiring.db, which it is held at renaming.
killed_while_replacing() {
  traced -e inject=rename:delay_enter=5000000:when=$(($2 + 2)) -- "$schema" "$1" "$small"
  awaits test -e "$1/coo.db.new" -a ! -e "$1/dat.db.new"
  sleep 0.1
  kill -s KILL "$run"
  ends 137
}

# A run killed while it replaces the databases leaves a mix of old and new, which the next run
# puts back as it was: a stop in its first moments leaves what it found, and a run that fails
# then, or one that fails to put a file back, leaves no fewer old files.
old_folder
killed_while_replacing "$out" 1
traced -e inject=flock:delay_enter=1000000:when=1 -- "$schema" "$out" "$small"
sleep 0.3
kill -s TERM "$run"
ends 143
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one killed while it replaced the databases, and one stopped"
runs 0 "" "$schema" "$out" "$small"
new_set "a run after one killed while it replaced the databases"

old_folder
killed_while_replacing "$out" 1
traced -e inject=rename:error=EIO:when=1 -- "$schema" "$out" "$bad"
ends 1 "cannot settle what an earlier run left in $out: cannot put $out/dat.db.kept back as $out/dat.db: Input/output error"
names_only_files_there "a run that could not put an old file back"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not put an old file back"

# A run refused for its data folder or its key first settles what a killed run left, here what one
# killed run left, copied with its links.
old_folder
killed_while_replacing "$out" 1
cp -a "$out" "$work/killed"
mkdir -p "$work/stray/Coo"
long_key=$(printf 'k%.0s' {1..69})
for refused in "$work/stray|$work/stray/Coo is not read" "$small --key $long_key|the data key must"; do
  rm -rf "$out" && cp -a "$work/killed" "$out"
  runs 1 "${refused#*|}" "$schema" "$out" ${refused%|*}
  unchanged "$old_contents" "a run refused for ${refused%|*} after one killed while it replaced"
done

# A run that cannot tell whether a kept file is there, when it settles, leaves it and the record.
rm -rf "$out" && cp -a "$work/killed" "$out"
traced -P "$out/dat.db.kept" -e inject=%%stat:error=EIO:when=2+ -- "$schema" "$out" "$bad"
ends 1 "cannot settle what an earlier run left in $out: cannot tell whether $out/dat.db.kept is there: Input/output error"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not tell whether a kept file was there"

# In a folder that had none of the four, a failing run after a kill leaves none.
rm -rf "$work/new"
killed_while_replacing "$work/new/deeper" 0
runs 1 "$bit_fails" "$schema" "$work/new/deeper" "$bad"
[[ -z $(ls -A "$work/new/deeper") ]] || fail "a failing run left $(ls -A "$work/new/deeper")"
rm -rf "$work/new"

# A second stop, while the first removes the folders that the run created, adds nothing: the run
# ends with the first, and leaves none of them.
rm -rf "$work/new"
traced -e inject=flock:delay_exit=1000000:when=3 -- "$schema" "$work/new/deeper" "$big"
awaits test -e "$work/new/deeper/ppdb.db.new-journal"
kill -s HUP "$run"
sleep 0.3
kill -s TERM "$run"
for tries in {1..50}; do
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$run" 2>/dev/null; then
  kill -s KILL "$run"
  fail "a run that was stopped twice hung"
fi
ends 129
left_nothing

# A stop while the old files go, once all four new ones are in place, ends the run with 0, and one
# before the last is in place ends it with the signal; each leaves a whole set.
old_folder
traced -P "$out/dat.db.kept" -e inject=unlink:delay_enter=1000000 -- "$schema" "$out" "$small"
awaits test -e "$out/dat.db.kept" -a ! -e "$out/coo.db.new"
sleep 0.2
kill -s TERM "$run"
ends 0
new_set "a run stopped once all four were in place"
old_folder
traced -e inject=rename:delay_enter=1000000:when=5 -- "$schema" "$out" "$small"
awaits test -e "$out/coo.db.new" -a ! -e "$out/ppdb.db.new"
sleep 0.2
kill -s TERM "$run"
ends 143
unchanged "$old_contents" "a run stopped before all four were in place"

# An old file that cannot be removed once the new ones are in place is named, and the next run
# removes it.
old_folder
traced -P "$out/dat.db.kept" -e inject=unlink:error=EPERM -- "$schema" "$out" "$small"
ends 0 "vexa-mkdb: warning: cannot remove $out/dat.db.kept: Operation not permitted"
runs 0 "" "$schema" "$out" "$small"
new_set "a run after one that could not remove an old file"

# A failure to put a journal back names only the files that are there, and the next run puts it
# back.
old_folder
traced -P "$out/dat.db.kept-journal" -P "$out/ppdb.db.new" -e inject=rename:error=EIO \
  -- "$schema" "$out" "$small"
ends 1 "cannot replace $out/ppdb.db: Input/output error"
grep -qF "cannot put $out/dat.db.kept-journal back as $out/dat.db-journal" "$work/message" ||
  fail "a run did not say that it left a journal: $(cat "$work/message")"
names_only_files_there "a run that could not put a journal back"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not put a journal back"

# A kept link that cannot be removed, of a file that was not replaced, is a spare: the old file is
# there, with its journal, and the run says so.
old_folder
traced -P "$out/dat.db.new" -P "$out/dat.db.kept" -e inject=rename:error=EIO:when=1 \
  -e inject=unlink:error=EPERM:when=2 -- "$schema" "$out" "$small"
ends 1 "cannot replace $out/dat.db: Input/output error; the output folder holds its old databases"
[[ $(cat "$out/dat.db-journal") == "old journal" ]] || fail "a run left dat.db without its journal"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not remove a kept link"

# A line of the record that is not on the disk does not count: once "replaced" fails, the next run
# puts back what the run could not.
old_folder
traced -P "$out/vexa-mkdb.record" -P "$out/wiring.db.kept" -e inject=fsync:error=EIO:when=3 \
  -e inject=rename:error=EIO:when=1 -- "$schema" "$out" "$small"
ends 1 "cannot write $out/vexa-mkdb.record: Input/output error; not all of the old databases are back"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not write that the new databases were in place"

# An output folder that becomes read-only once the drafts are built: the run names the first
# cause, tries to remove every draft, and the next run removes what is left.
old_folder
traced -e inject=link:delay_enter=1000000:when=1 -- "$schema" "$out" "$small"
# The record says "replacing" once every draft is on the disk, just before the first link.
awaits grep -qs replacing "$out/vexa-mkdb.record"
sleep 0.1
chattr +i "$out"
ends 1 "cannot replace $out/dat.db: Operation not permitted"
chattr -i "$out"
for name in dat wiring ppdb coo; do
  (($(grep -cF "cannot remove $out/$name.db.new: Operation not permitted" "$work/message") == 1)) ||
    fail "a run in a read-only folder did not name $name.db.new once: $(cat "$work/message")"
done
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one in a folder that became read-only"

# A draft that fails while it is created, and then cannot be removed: the run names the failure,
# and the draft that it leaves, which the next run removes.
old_folder
traced -P "$out/coo.db.new" -P "$out/coo.db.new-journal" -e inject=openat:error=EIO:when=2 \
  -e inject=unlink:error=EPERM:when=3+ -- "$schema" "$out" "$small"
ends 1 "calculation.sql:4: the statement failed: unable to open database file"
grep -qF "warning: cannot remove $out/coo.db.new: Operation not permitted" "$work/message" ||
  fail "a run did not say that it left coo.db.new: $(cat "$work/message")"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not remove a failed draft"

# A draft's name that cannot be cleared before its database is built, as on a file system that has
# become read-only, names the file, and the next run removes what is left.
old_folder
traced -P "$out/wiring.db.new" -e inject=unlink:error=EROFS -- "$schema" "$out" "$small"
ends 1 "vexa-mkdb: cannot remove $out/wiring.db.new: Read-only file system"
runs 1 "$bit_fails" "$schema" "$out" "$bad"
unchanged "$old_contents" "a run after one that could not clear a draft's name"

# A run that cannot open the folder that it has just created removes it, parents and all.
chmod 755 "$work"
mkdir -m 1777 "$work/public"
if (umask 0477 && exec setpriv --reuid=nobody --regid=nogroup --clear-groups true) 2>/dev/null; then
  status=0
  (umask 0477 && exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$mkdb" "$schema" \
    "$work/public/u/a/b" "$small") 2>"$work/message" || status=$?
  [[ $status == 1 ]] && grep -qF "cannot open the output folder $work/public/u/a/b" "$work/message" ||
    fail "a run that could not open its output folder exited with $status: $(cat "$work/message")"
  [[ -z $(ls -A "$work/public") ]] || fail "a run that could not open its folder left $work/public/u"
else
  echo "skipped, as setpriv cannot run as nobody here: a folder that its run cannot open"
fi

# Two failing runs into a new folder leave none of it, though the second creates the folders while
# the first removes them.
traced -P "$work/f" -e inject=rmdir:delay_enter=1000000 -- "$schema" "$work/f/x/y" "$bad"
first=$tracer
awaits test -d "$work/f/x/y"
awaits test ! -d "$work/f/x"
traced -e inject=flock:delay_exit=2000000:when=1 -- "$schema" "$work/f/x/y" "$bad"
second=$tracer
tracer=$first ends 1
tracer=$second ends 1
[[ ! -e $work/f ]] || fail "two failing runs left: $(find "$work/f")"

# Each draft is on the disk before it takes its name, and the renames before the run ends.
old_folder
strace -qq -y -e trace=fsync,fdatasync,rename -o "$work/trace" "$mkdb" "$schema" "$out" "$small"
# synced_before <path> <step> <trace: whether the path was synced before the step.
synced_before() {
  awk -v synced="<$1>)" -v step="$2" '
    index($0, "fsync(") && index($0, synced) { done = 1 }
    index($0, step) { found = 1; exit }
    END { exit !(found && done) }'
}
for name in dat wiring ppdb coo; do
  synced_before "$out/$name.db.new" "rename(\"$out/$name.db.new\"" <"$work/trace" ||
    fail "$name.db.new took its name before it was synced: $(cat "$work/trace")"
done
tac "$work/trace" | synced_before "$out" "rename(\"$out/coo.db.new\"" ||
  fail "the folder was not synced after the renames: $(cat "$work/trace")"

# record_went_last: whether the trace shows the folder synced after the last draft was removed,
# and before the record was.
record_went_last() {
  awk -v folder="<$out>)" -v record="$out/vexa-mkdb.record\"" '
    /unlink/ && index($0, ".db.new") { synced = 0 }
    index($0, "fsync(") && index($0, folder) { synced = 1 }
    /unlink/ && index($0, record) { found = 1; ok = synced; exit }
    END { exit !(found && ok) }' "$work/trace"
}

# A failing run's drafts are gone from the disk before its record is, so that a power loss cannot
# leave drafts that no record claims.
old_folder
strace -qq -y -e trace=fsync,unlink,unlinkat -o "$work/trace" "$mkdb" "$schema" "$out" "$bad" \
  2>/dev/null || true
record_went_last ||
  fail "a failing run removed its record before its drafts were gone from the disk: $(cat "$work/trace")"

# So are a stopped run's, which its handler removes.
old_folder
traced -y -e trace=fsync,unlink,unlinkat -o "$work/trace" -- "$schema" "$out" "$big"
awaits test -e "$out/ppdb.db.new-journal"
kill -s TERM "$run"
ends 143
record_went_last ||
  fail "a stopped run removed its record before its drafts were gone from the disk: $(cat "$work/trace")"
unchanged "$old_contents" "a run stopped while it built its drafts"

# --help is no mistake.
"$mkdb" --help >"$work/usage" || fail "vexa-mkdb --help failed"
grep -q '^usage: vexa-mkdb' "$work/usage" || fail "vexa-mkdb --help said: $(cat "$work/usage")"
