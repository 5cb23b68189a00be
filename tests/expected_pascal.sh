# shellcheck shell=dash
# The written Pascal kept beside each fixture: sourced by the runners of
# tests/structured and tests/lazarus (POSIX sh and `local`, which dash and
# bash both have).
#
# A runner calls expected_pascal_before DIR just before it converts in DIR,
# then expected_pascal_check DIR FIXTURE RERUN just after. The files that
# appeared in DIR meanwhile (any folder, paths kept relative to DIR) are
# what the conversion wrote; they are compared byte for byte with
# FIXTURE/expected_pascal, leaving out the runtime units every project
# shares (VBRuntime.pas, VBForms.pas) and the binary resource files.
# With QUORLAN_WRITE_EXPECTED=1 they replace FIXTURE/expected_pascal
# instead. A file there before (the hand-written unit of a tests/lazarus
# form fixture) is not output, even if rewritten; anything the runner
# itself writes into DIR (a log) must exist before expected_pascal_before,
# or it is taken for output.

# expected_pascal_list DIR: every file under DIR, relative, in byte order.
expected_pascal_list() {
  (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

# expected_pascal_before DIR: notes the files in DIR before the conversion
# (in DIR/.before_conversion, which lists itself).
expected_pascal_before() {
  expected_pascal_list "$1" >"$1/.before_conversion"
}

# expected_pascal_written DIR: the files written since expected_pascal_before
# that are kept as expected files.
expected_pascal_written() {
  expected_pascal_list "$1" | LC_ALL=C comm -13 "$1/.before_conversion" - |
    grep -v -e '\(^\|/\)VBRuntime\.pas$' -e '\(^\|/\)VBForms\.pas$' \
      -e '\.res$'
}

# expected_pascal_check DIR FIXTURE RERUN: compares (or, with
# QUORLAN_WRITE_EXPECTED=1, writes) FIXTURE/expected_pascal. RERUN is the
# runner's command line, shown as the way to accept new files. Returns 1
# with a unified diff (its first 60 lines) on stderr when they differ, when
# the fixture has no expected_pascal folder yet, or when a written file
# holds the path of DIR or FIXTURE (it would differ on every machine).
expected_pascal_check() {
  local dir=$1 expected=$2/expected_pascal rerun=$3
  local written paths leaked accept tab report lines
  written=$(expected_pascal_written "$dir")
  if [ -z "$written" ]; then
    echo "the conversion wrote no file into $dir" >&2
    return 1
  fi
  # As the shell names them and as the converter sees them (no symlinks).
  paths=$( (cd "$dir" && pwd && pwd -P) && (cd "$2" && pwd && pwd -P))
  leaked=$(echo "$written" | (cd "$dir" && while IFS= read -r f; do
    echo "$paths" | grep -qF -f - -- "$f" && echo "$f"
  done))
  if [ -n "$leaked" ]; then
    echo "written files hold the path of $dir or $2:" >&2
    echo "$leaked" >&2
    return 1
  fi

  if [ "${QUORLAN_WRITE_EXPECTED:-}" = 1 ]; then
    rm -rf "$expected"
    echo "$written" | while IFS= read -r f; do
      mkdir -p "$expected/$(dirname "$f")" &&
        cp "$dir/$f" "$expected/$f" || exit 1
    done || return 1
    echo "wrote $expected"
    return 0
  fi

  accept="To accept the written files: tests/regenerate_golden.sh BUILD_DIR
(every fixture), or for this one:
  QUORLAN_WRITE_EXPECTED=1 $rerun"
  if [ ! -d "$expected" ]; then
    echo "no expected_pascal folder in $2; the conversion wrote:" >&2
    echo "$written" | sed 's/^/  /' >&2
    echo "$accept" >&2
    return 1
  fi
  tab=$(printf '\t')
  report=$(
    expected_pascal_list "$expected" >"$dir/.expected_files"
    echo "$written" | LC_ALL=C comm - "$dir/.expected_files" |
      while IFS= read -r line; do
        case $line in
          "$tab$tab"*)  # in both
            f=${line#"$tab$tab"}
            cmp -s "$expected/$f" "$dir/$f" ||
              diff -u --label "expected_pascal/$f" --label "written/$f" \
                "$expected/$f" "$dir/$f" ;;
          "$tab"*)  # expected, not written (named, since it may be empty)
            f=${line#"$tab"}
            echo "not written: $f"
            diff -u --label "expected_pascal/$f" --label "written/$f (none)" \
              "$expected/$f" /dev/null ;;
          *)  # written, not expected
            echo "not expected: $line"
            diff -u --label "expected_pascal/$line (none)" \
              --label "written/$line" /dev/null "$dir/$line" ;;
        esac
      done
    rm -f "$dir/.expected_files"
  )
  [ -z "$report" ] && return 0
  echo "the written Pascal differs from expected_pascal (- expected, + written):" >&2
  echo "$report" | head -60 >&2
  lines=$(echo "$report" | wc -l)
  [ "$lines" -gt 60 ] && echo "... ($lines lines of diff in all)" >&2
  echo "$accept" >&2
  return 1
}
