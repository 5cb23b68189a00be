#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds, all at once, one core each.
#   fuzz/run.sh SECONDS [libFuzzer options...]
# e.g. fuzz/run.sh 60, or fuzz/run.sh 1800 -runs=10000000 for a long run.
# Builds build-fuzz with clang first. The seeds are the checked-in ones under
# fuzz/corpus/ plus the VB files among the tests' fixtures and the examples;
# what a run finds is kept in build-fuzz/corpus/ for the next run.
# Exits 1 on any crash, hang, leak or sanitizer report; the input that did it
# is saved under build-fuzz/artifacts/.
# FUZZ_TARGETS="translator form" limits the run to some targets.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 1)) || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [libFuzzer options...]" >&2
  exit 2
fi
seconds="$1"
shift
build="${FUZZ_BUILD_DIR:-build-fuzz}"
targets=(${FUZZ_TARGETS:-translator form project_file proc_table form_model vb6_parser structured code_page frx})

if ! command -v clang++ >/dev/null ||
  ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1; then
  echo "fuzz/run.sh needs clang and its fuzzer runtime:" \
    "apt-get install clang libclang-rt-N-dev (N: clang's major version)" >&2
  exit 2
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLAN_WERROR=ON \
  -DQUORLAN_FUZZ=ON -DQUORLAN_GUI=OFF -DQUORLAN_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}" >/dev/null

# Seed files for a target: name patterns, searched case-insensitively.
seed_patterns() {
  case "$1" in
    translator | vb6_parser) echo "*.bas *.frm *.cls" ;;
    structured) echo "*.bas" ;;
    form | form_model) echo "*.frm" ;;
    project_file) echo "*.vbp" ;;
    code_page) echo "*.vbp *.frm *.bas *.cls" ;;
    proc_table) echo "proc*.txt" ;;
    frx) echo "*.frx" ;;
  esac
}
# Inputs stay small enough for many runs a second; tests/bad_input_test.cc
# and fuzz/big_inputs.sh cover the large ones.
max_len() {
  case "$1" in
    form | form_model) echo 8192 ;;
    proc_table) echo 1024 ;;
    *) echo 4096 ;;
  esac
}

declare -A pids logs
for t in "${targets[@]}"; do
  seeds="$build/seeds/$t"
  corpus="$build/corpus/$t"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$build/artifacts" "$build/logs"
  cp fuzz/corpus/"$t"/* "$seeds"/ 2>/dev/null || true
  find_args=()
  for p in $(seed_patterns "$t"); do
    find_args+=(${find_args[@]:+-o} -iname "$p")
  done
  n=0
  for root in tests examples; do
    [ -d "$root" ] || continue
    while IFS= read -r -d '' f; do
      n=$((n + 1))
      cp "$f" "$seeds/seed$n-$(basename "$f")"
    done < <(find "$root" -type f \( "${find_args[@]}" \) -print0)
  done
  logs[$t]="$build/logs/$t.log"
  # The outer timeout only guards against a fuzzer that stops answering.
  timeout --kill-after=30 $((seconds + 300)) \
    "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len="$(max_len "$t")" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$@" "$corpus" "$seeds" \
    >"${logs[$t]}" 2>&1 &
  pids[$t]=$!
done

passed=0
failed=0
for t in "${targets[@]}"; do
  status=0
  wait "${pids[$t]}" || status=$?
  log="${logs[$t]}"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if ((status == 0)) && ! grep -qE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)' "$log"; then
    passed=$((passed + 1))
    echo "fuzz $t: ${runs:-?} runs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FAILED (exit status $status), log $log"
    grep -E -A30 'runtime error:|==ERROR|ERROR: libFuzzer|fuzz check failed|Test unit written' "$log" | head -40 || tail -40 "$log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
