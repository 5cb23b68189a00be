#!/usr/bin/env bash
# Converts one project with two quorlan binaries and compares everything they
# write: the output files, the log and the messages. Used to check that a
# speed change leaves the conversion's output as it was.
#   bench/same_output.sh OLD_QUORLAN NEW_QUORLAN PROJECT.vbp [OPTION...]
# Options after the project are passed to both binaries, e.g. --structured.
set -euo pipefail
[ $# -ge 3 ] ||
  { echo "usage: $0 OLD_QUORLAN NEW_QUORLAN PROJECT.vbp [OPTION...]" >&2; exit 2; }
old="$1" new="$2" vbp="$3"
shift 3
options=("$@")
folder="$(cd "$(dirname "$vbp")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Everything beside the sources that is not a VB file is a conversion output.
outputs() {
  find "$folder" -type f ! -iname '*.vbp' ! -iname '*.frm' ! -iname '*.frx' \
    ! -iname '*.bas' ! -iname '*.cls' "$@"
}
run() {  # run BINARY NAME
  outputs -delete
  "$1" -q "${options[@]}" -- "$vbp" >"$work/$2.log" 2>"$work/$2.messages" || true
  mkdir "$work/$2"
  (cd "$folder" && outputs -printf '%P\0' | xargs -0 -r cp --parents -t "$work/$2")
  outputs -delete
}
run "$old" old
run "$new" new
if diff -r "$work/old" "$work/new" >/dev/null &&
  cmp -s "$work/old.log" "$work/new.log" &&
  cmp -s "$work/old.messages" "$work/new.messages"; then
  echo "same output: $(find "$work/old" -type f | wc -l) files, $(find "$work/old" -type f -exec cat {} + | wc -c) bytes"
else
  echo "DIFFERENT output:"
  diff -r "$work/old" "$work/new" | head -20 || true
  diff "$work/old.log" "$work/new.log" | head -5 || true
  diff "$work/old.messages" "$work/new.messages" | head -5 || true
  exit 1
fi
