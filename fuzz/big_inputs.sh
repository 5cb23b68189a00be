#!/usr/bin/env bash
# Converts very large inputs with the command-line program and prints the
# time and peak memory of each, at half and at full size, so that growth
# that is not linear shows as a ratio well above 2.
#   fuzz/big_inputs.sh [QUORLAN_BINARY]   (default build/quorlan)
# Each conversion must finish (status 0 or 1, never a crash or a hang).
set -euo pipefail
cd "$(dirname "$0")/.."
quorlan="$(realpath "${1:-build/quorlan}")"
work="$(mktemp -d /tmp/quorlan-big-XXXXXX)"
trap 'rm -rf "$work"' EXIT
printf 'msgbox;showmessage\r\n' >"$work/proc.txt"

# make_input KIND SCALE FILE: writes one input of the kind, SCALE in 1..2.
make_input() {
  python3 - "$@" <<'PY'
import random, sys
kind, scale, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
mb = 25 * scale * 1024 * 1024
with open(path, "wb") as f:
    if kind == "literal_line":      # one line: a 25/50 MB string literal
        f.write(b's = "' + b"a" * mb + b'"')
    elif kind == "words_line":      # one line of words: x = y + y + ...
        f.write(b"x = y" + b" + y" * (mb // 4))
    elif kind == "short_lines":     # 1 or 2 million short lines
        f.write(b"x = 1\r\n" * (1000000 * scale))
    elif kind == "garbage":         # 25/50 MB of random bytes
        random.seed(scale)
        f.write(random.randbytes(mb))
    elif kind == "call_words":      # one call line of 40,000/80,000 words
        f.write(b"MsgBox" + b" msgbox" * (40000 * scale))  # all in proc.txt
    elif kind == "controls":        # a form with 100,000/200,000 controls
        f.write(b'VERSION 5.00\r\nBegin VB.Form Big\r\n   Caption = "Big"\r\n')
        for i in range(100000 * scale):
            f.write(b"   Begin VB.TextBox Text%d\r\n      Left = %d\r\n"
                    b'      Text = "t"\r\n   End\r\n' % (i, i))
        f.write(b'End\r\nAttribute VB_Name = "Big"\r\nSub Form_Load()\r\nEnd Sub\r\n')
    elif kind == "endless_form":    # 1 or 2 million Begin lines, no Attribute
        f.write(b"VERSION 5.00\r\n" + b"Begin VB.Label L\r\n" * (1000000 * scale))
PY
}

printf '%-14s %5s %10s %9s %9s %s\n' input scale bytes seconds peak_MB status
for kind in ${BIG_INPUTS:-literal_line words_line short_lines garbage call_words controls endless_form}; do
  for scale in 1 2; do
    dir="$work/$kind$scale"
    mkdir -p "$dir"
    case "$kind" in
      controls | endless_form)
        printf 'Form=Big.frm\r\n' >"$dir/P.vbp"
        file="$dir/Big.frm"
        ;;
      *)
        printf 'Module=M; M.bas\r\n' >"$dir/P.vbp"
        file="$dir/M.bas"
        ;;
    esac
    make_input "$kind" "$scale" "$file"
    status=0
    /usr/bin/time -f '%e %M' -o "$dir/time" timeout 1800 \
      "$quorlan" -q --proc-table "$work/proc.txt" "$dir/P.vbp" \
      >"$dir/log" 2>"$dir/err" || status=$?
    read -r seconds kb < <(tail -1 "$dir/time") || true
    printf '%-14s %5s %10s %9s %9s %s\n' "$kind" "$scale" \
      "$(stat -c %s "$file")" "$seconds" "$((kb / 1024))" "$status"
    if ((status > 1)); then
      echo "$kind: exit status $status" >&2
      tail -5 "$dir/err" >&2
      exit 1
    fi
    rm -rf "$dir"
  done
done
