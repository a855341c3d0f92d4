#!/usr/bin/env bash
# mkdb_reading.sh <vexa-mkdb> <schema folder>: what vexa-mkdb checks is what it reads, and a file
# that it cannot read names the cause. While another process keeps swapping a data file, or a file
# that a row names with <, between a plain file, a link to a file outside the data folder and a
# FIFO, every run either stores the plain file or fails and names why; none stores the outside
# file, and none hangs.
set -euo pipefail
mkdb=$1
schema=$2
work=$(mktemp -d)
swapper=
trap '[[ -z $swapper ]] || kill "$swapper" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

data=$work/data
mkdir -p "$data/dat"
echo "<svg/>" >"$work/plain.svg"
echo "a secret" >"$work/secret"
printf '[TB_Image] ImageName | ImageData\na.svg | <a.svg\n' >"$work/plain.txt"
printf '[TB_Image] ImageName | ImageData\nsecret | 0x41\n' >"$work/secret.txt"
cp "$work/plain.txt" "$data/dat/images.txt"
secret=$(realpath "$work/secret")

# swap <file> <outside file> <plain copy>: until it is killed, the file in turn becomes a link to
# the outside file, the plain file and a FIFO. Each takes its place by a rename from outside the
# data folder, so that the name is never missing, and no other name appears in the folder.
swap() {
  exec perl -MPOSIX=mkfifo -e '
    my ($file, $outside, $plain, $new) = @ARGV;
    while (1) {
      symlink($outside, $new) && rename($new, $file);
      link($plain, $new) && rename($new, $file);
      mkfifo($new, 0600) && rename($new, $file);
      link($plain, $new) && rename($new, $file);
    }' "$1" "$2" "$3" "$work/swapped"
}

# race <file> <outside file> <plain copy> <what the built dat.db holds> <message>...: runs the
# tool while the file is swapped. A failure says one of the messages.
race() {
  local file=$1 outside=$2 plain=$3 holds=$4 run status stored failed=0
  cp "$plain" "$file"
  swap "$file" "$outside" "$plain" 2>/dev/null &
  swapper=$!
  for run in {1..30}; do
    rm -rf "$work/out"
    status=0
    timeout 5 "$mkdb" "$schema" "$work/out" "$data" 2>"$work/message" || status=$?
    if [[ $status == 0 ]]; then
      stored=$(sqlite3 "$work/out/dat.db" "SELECT hex(ImageData) FROM TB_Image")
      [[ $stored == "$holds" ]] || fail "run $run stored $stored while $file was swapped"
    elif [[ $status == 1 ]]; then
      local message says=
      for message in "${@:5}"; do grep -qF -- "$message" "$work/message" && says=yes; done
      [[ -n $says ]] || fail "run $run said: $(cat "$work/message")"
      failed=$((failed + 1))
    else
      fail "run $run on a swapped $file ended with $status: $(cat "$work/message")"
    fi
  done
  kill "$swapper"
  wait "$swapper" || true
  swapper=
  rm -f "$file" "$work/swapped"
  echo "$file: $failed of 30 runs refused it"
}

not_read="is not read"
race "$data/dat/a.svg" "$secret" "$work/plain.svg" 3C7376672F3E0A \
  "<a.svg leads to $secret, outside the data folder" \
  "<a.svg is a FIFO: only regular files are read" "$not_read"
cp "$work/plain.svg" "$data/dat/a.svg"
race "$data/dat/images.txt" "$(realpath "$work/secret.txt")" "$work/plain.txt" 3C7376672F3E0A \
  "$data/dat/images.txt leads to $(realpath "$work/secret.txt"), outside the data folder" \
  "$data/dat/images.txt is a FIFO: only regular files are read" "$not_read"

# With few files allowed open, the run that gets as far as reading the second file that a row names,
# while the database and its journal are open, names the cause. How many files the run finds open
# when it starts is not known, so the limit grows until a run gets that far.
cp "$work/plain.svg" "$data/dat/a.svg"
cp "$work/plain.txt" "$data/dat/images.txt"
printf 'b | <a.svg\n' >>"$data/dat/images.txt"
said=
for limit in {4..16}; do
  (ulimit -n "$limit" && exec timeout 5 "$mkdb" "$schema" "$work/limited" "$data") \
    2>"$work/message" && break
  said=$(grep -F "images.txt: line 3: ImageData: cannot read" "$work/message") && break
done
[[ $said == *"cannot read <a.svg: Too many open files" ]] ||
  fail "with few files open, no run failed to read the second image and named the cause: $said"
