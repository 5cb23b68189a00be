#!/usr/bin/env bash
# Rewrites the expected files of the end-to-end tests, the translator's
# golden unit and the expected_pascal folder of every fixture in
# tests/structured and tests/lazarus from the current build, for a
# reviewer to diff with git:
#   tests/regenerate_golden.sh [BUILD_DIR]      (default: build)
# Each project is converted in a scratch copy exactly as the tests convert
# it; the project's folder is written as <folder> in stdout.txt/stderr.txt.
# The fixtures are converted by their own test runners, which write
# expected_pascal instead of comparing it (QUORLAN_WRITE_EXPECTED=1).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
quorlan="$build/quorlan"
writer="$build/tests/lazarus/write_lazarus_project"
[ -x "$quorlan" ] || { echo "no $quorlan: build first" >&2; exit 2; }
[ -x "$writer" ] || {
  echo "no $writer: configure with -DQUORLAN_TESTS=ON (lazbuild, Xvfb and xdotool installed) and build" >&2
  exit 2
}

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

# The fixtures' written Pascal, each converted by its test's runner.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for fixture in tests/structured/*/; do
  fixture=${fixture%/}
  [ -f "$fixture/expected.txt" ] || continue
  QUORLAN_WRITE_EXPECTED=1 tests/structured/run_fixture.sh "$quorlan" \
    "$fixture" "$scratch/$(basename "$fixture")"
done
for fixture in tests/lazarus/*/; do
  fixture=${fixture%/}
  [ -f "$fixture/fixture.conf" ] || continue
  if compgen -G "$fixture/*.vbp" >/dev/null; then
    QUORLAN_WRITE_EXPECTED=1 tests/lazarus/run_vb_app_test.sh "$quorlan" \
      "$fixture" "$scratch/app-$(basename "$fixture")"
  else
    QUORLAN_WRITE_EXPECTED=1 tests/lazarus/run_app_test.sh "$writer" \
      "$fixture" "$scratch/$(basename "$fixture")"
  fi
done
git status --short tests/
