#!/usr/bin/env bash
# The one build entry point.
#   ./build.sh          install what is missing, build, convert the example
#   ./build.sh test     install what is missing, build, run every test (also
#                       under AddressSanitizer and UndefinedBehaviorSanitizer,
#                       and under ThreadSanitizer), then each fuzz target for
#                       a minute
#   ./build.sh package  install what is missing, build a Release, make the
#                       Debian package build-package/quorlan_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-setup}"
jobs="$(nproc)"

# What building and converting need; the tests need more (see test below).
build_packages=(cmake g++ make qt6-base-dev)
test_packages=(libgtest-dev fp-compiler clang dpkg-dev)
# cpack's Debian package takes its dependencies from dpkg-shlibdeps.
package_packages=(dpkg-dev)
# Lazarus (the LCL for GTK 2, lazbuild) and a virtual display with key and
# mouse input, for the tests that build converted applications and run them;
# ImageMagick's import takes bench/corpus.py's screenshots and xprop (in
# x11-utils) tells it a message box from a form.
lazarus_packages=(lcl-utils lcl-gtk2 lcl-units xvfb xdotool imagemagick
                  x11-utils)

install_missing() {  # install_missing [--no-install-recommends] PACKAGE...
  local apt_options=()
  if [ "${1:-}" = "--no-install-recommends" ]; then
    apt_options+=("$1")
    shift
  fi
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
      ${apt_options[@]+"${apt_options[@]}"} "${missing[@]}"
  fi
}

build() {  # build DIR [cmake options...]
  local dir="$1"
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The fuzzer runtime that goes with the installed clang's version.
clang_runtime() {
  local major
  major="$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)"
  echo "libclang-rt-${major}-dev"
}

case "$mode" in
  setup)
    install_missing "${build_packages[@]}"
    build build -DQUORLAN_TESTS=OFF
    build/quorlan examples/Inventory/Inventory.vbp
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    install_missing "$(clang_runtime)"
    install_missing --no-install-recommends "${lazarus_packages[@]}"
    build build -DQUORLAN_TESTS=ON -DQUORLAN_WERROR=ON
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    build build-sanitize -DQUORLAN_SANITIZE=ON -DQUORLAN_WERROR=ON
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    # The passes of the structured translation run on threads: under
    # ThreadSanitizer too (without the desktop program, whose Qt is not
    # built for it).
    build build-tsan -DQUORLAN_TSAN=ON -DQUORLAN_GUI=OFF -DQUORLAN_WERROR=ON
    (cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs")
    fuzz/run.sh 60
    ;;
  package)
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release \
      -DQUORLAN_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build build-package -j "$jobs"
    (cd build-package && cpack -G DEB)
    ;;
  *)
    echo "usage: ./build.sh [setup|test|package]" >&2
    exit 2
    ;;
esac
