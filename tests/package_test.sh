#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes it from BUILD_DIR, it is
# unpacked into a scratch root (dpkg -x, as dpkg would install it under
# /usr), and the programs installed there run: --version, and conversions
# of examples/Inventory that find the installed proc.txt.
#   package_test.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"

fail() {
  echo "package_test: $*" >&2
  exit 1
}

(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb="$(ls "$scratch"/package/quorlan_*.deb)"
root="$scratch/root"
dpkg -x "$deb" "$root"

# What the package says of itself.
depends="$(dpkg-deb -f "$deb" Depends)"
suggests="$(dpkg-deb -f "$deb" Suggests)"
[[ "$depends" == *libc6* ]] || fail "Depends lacks libc6: $depends"
[[ "$suggests" == "fpc, lazarus" ]] || fail "Suggests: $suggests"

# What it installs, where.
for f in usr/bin/quorlan usr/share/quorlan/proc.txt usr/share/man/man1/quorlan.1; do
  [ -e "$root/$f" ] || fail "not installed: /$f"
done
[ ! -e "$root/usr/bin/proc.txt" ] || fail "proc.txt installed beside the programs"
version="$("$root/usr/bin/quorlan" --version)"
[[ "$version" == "quorlan "* ]] || fail "quorlan --version: $version"

if [ -e "$build_dir/quorlan-gui" ]; then
  [[ "$depends" == *libqt6widgets6* ]] || fail "Depends lacks Qt 6: $depends"
  for f in usr/bin/quorlan-gui usr/share/man/man1/quorlan-gui.1 \
      usr/share/icons/hicolor/scalable/apps/quorlan-gui.svg; do
    [ -e "$root/$f" ] || fail "not installed: /$f"
  done
  entry="$root/usr/share/applications/quorlan-gui.desktop"
  grep -qx 'Exec=/usr/bin/quorlan-gui' "$entry" || fail "desktop entry: $(cat "$entry")"
  grep -qx 'Icon=/usr/share/icons/hicolor/scalable/apps/quorlan-gui.svg' "$entry" ||
    fail "desktop entry: $(cat "$entry")"
  version="$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/quorlan-gui" --version)"
  [[ "$version" == "quorlan-gui "* ]] || fail "quorlan-gui --version: $version"
fi

# The example, converted by the installed program with the line rules and
# with the structured translator, each in a copy of its own.
for mode in rules structured; do
  copy="$scratch/$mode"
  cp -r "$source_dir/examples/Inventory" "$copy"
  args=()
  [ "$mode" = rules ] || args=(--structured)
  if ! "$root/usr/bin/quorlan" -q "${args[@]+"${args[@]}"}" "$copy/Inventory.vbp" \
      >"$scratch/$mode.log" 2>&1; then
    cat "$scratch/$mode.log" >&2
    fail "converting the example ($mode) failed"
  fi
done
[ -e "$scratch/rules/Inventoryprj.dpr" ] || fail "no Inventoryprj.dpr (rules)"
[ -e "$scratch/structured/Inventory-pascal/CItem.pas" ] ||
  fail "no CItem.pas (structured)"
echo "package_test: $(basename "$deb") installs and runs"
