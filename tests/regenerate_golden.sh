#!/usr/bin/env bash
# Rewrites the expected files of the end-to-end tests and the translator's
# golden unit from the current build, for a reviewer to diff with git:
#   tests/regenerate_golden.sh [BUILD_DIR]      (default: build)
# Each project is converted in a scratch copy exactly as the tests convert
# it; the project's folder is written as <folder> in stdout.txt/stderr.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
quorlan="$build/quorlan"
[ -x "$quorlan" ] || { echo "no $quorlan: build first" >&2; exit 2; }

# regenerate INPUT_DIR VBP EXPECTED_DIR [OPTIONS...]
regenerate() {
  local input="$1" vbp="$2" expected="$3"
  shift 3
  local work
  work="$(mktemp -d)"
  mkdir "$work/project"
  (cd "$input" && find . -type f ! -iname '*.pas' ! -iname '*.dfm' \
    ! -iname '*.dpr' -exec cp --parents {} "$work/project" \;)
  find "$work/project" -type f | sort >"$work/inputs"
  local status=0
  "$quorlan" -q "$@" "$work/project/$vbp" >"$work/stdout.txt" \
    2>"$work/stderr.txt" || status=$?
  [ "$status" -eq 0 ] || echo "note: $vbp converted with exit status $status"
  rm -rf "$expected/files"
  mkdir -p "$expected/files"
  find "$work/project" -type f | sort | comm -13 "$work/inputs" - |
    while read -r file; do
      local relative="${file#"$work/project/"}"
      mkdir -p "$expected/files/$(dirname "$relative")"
      cp "$file" "$expected/files/$relative"
    done
  for stream in stdout stderr; do
    sed "s|$work/project|<folder>|g" "$work/$stream.txt" >"$expected/$stream.txt"
  done
  rm -rf "$work"
  echo "regenerated $expected"
}

regenerate tests/fixtures/two_forms/input Shop.vbp \
  tests/fixtures/two_forms/expected -s
regenerate examples/Inventory Inventory.vbp tests/golden/example

# The translator's golden unit: the module through the line rules alone,
# that is the converted unit without its four head lines and without the
# line end the save adds.
work="$(mktemp -d)"
cp tests/golden/translator/module.bas "$work/module.bas"
cp tests/golden/translator/proc.txt "$work/proc.txt"
printf 'Type=Exe\r\nModule=module; module.bas\r\n' >"$work/P.vbp"
"$quorlan" -q --proc-table "$work/proc.txt" "$work/P.vbp" >/dev/null 2>&1 || true
python3 - "$work/module.pas" tests/golden/translator/module.pas <<'PY'
import sys
unit = open(sys.argv[1], 'rb').read()
body = unit.split(b'\r\n', 4)[4]
open(sys.argv[2], 'wb').write(body[:-2])
PY
rm -rf "$work"
echo "regenerated tests/golden/translator/module.pas"
git status --short tests/
