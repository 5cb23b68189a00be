#!/usr/bin/env bash
# The one build entry point.
#   ./build.sh          install what is missing, build, convert the example
#   ./build.sh test     install what is missing, build, run every test (also
#                       under AddressSanitizer and UndefinedBehaviorSanitizer),
#                       then each fuzz target for a minute
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-setup}"
jobs="$(nproc)"

packages=(cmake g++ make libgtest-dev qt6-base-dev fp-compiler clang libclang-rt-14-dev)
install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

build() {  # build DIR [cmake options...]
  local dir="$1"
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

install_missing
case "$mode" in
  setup)
    build build
    build/quorlan examples/Inventory/Inventory.vbp
    ;;
  test)
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    build build-sanitize -DQUORLAN_SANITIZE=ON
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    fuzz/run.sh 60
    ;;
  *)
    echo "usage: ./build.sh [setup|test]" >&2
    exit 2
    ;;
esac
