#!/usr/bin/env python3
"""The shape of the Pascal the structured translator writes.

Converts each .vbp under the folders given with `quorlan --structured` into
a scratch folder and prints, per project and in total, the code lines of VB
(not blank, not comment-only, no Attribute lines, no form description) and
of Pascal in the modules' units (not blank, not comment-only; the runtime
units and ProjectClasses.pas left out), their ratio, and the initial-value
assignments at the top of the procedures (`x := 0;`, `Result := '';`...)
of which the first later use is an unconditional assignment at the
procedure's top level: a value nobody reads. That share is a lower bound
(a value overwritten inside an If on every branch is not seen).

    bench/pascal_shape.py --quorlan build/quorlan [--work DIR] FOLDER...

Prints figures only; it asserts nothing. bench.py uses shape_of() on its
generated project.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED_UNITS = {"vbruntime.pas", "vbforms.pas", "projectclasses.pas"}
ZERO = re.compile(r"^  (\w+) := (0|''|False|nil|Unassigned|0\.0);$")


def vb_code_lines(path):
    """Code lines of a .bas, .cls, .frm or .ctl file."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    count = 0
    depth = 0
    for raw in lines:
        line = raw.strip()
        upper = line.upper()
        # The form description: BEGIN ... END blocks before the code.
        if upper.startswith("BEGIN ") or upper == "BEGIN":
            depth += 1
            continue
        if depth:
            if upper == "END":
                depth -= 1
            continue
        if not line or line.startswith("'") or upper.startswith("REM "):
            continue
        if upper.startswith(("ATTRIBUTE ", "VERSION ", "OBJECT =")):
            continue
        count += 1
    return count


def pascal_code_lines(lines):
    return sum(1 for l in lines if l.strip() and not l.strip().startswith("//"))


def unread_initial_values(lines):
    """(initial-value assignments, those whose value is never read)."""
    total = unread = 0
    i = 0
    while i < len(lines):
        if lines[i] != "begin":
            i += 1
            continue
        end = i + 1
        while end < len(lines) and lines[end] != "end;":
            end += 1
        k = i + 1
        zeros = []
        while k < end and ZERO.match(lines[k]):
            zeros.append(ZERO.match(lines[k]).group(1))
            k += 1
        for name in zeros:
            total += 1
            word = re.compile(r"\b%s\b" % re.escape(name), re.IGNORECASE)
            for line in lines[k:end]:
                if not word.search(line):
                    continue
                m = re.match(r"^  (?:for )?(\w+) := (.*)$", line)
                if m and m.group(1).lower() == name.lower() and not word.search(m.group(2)):
                    unread += 1
                break
        i = end + 1
    return total, unread


def shape_of(vb_files, pascal_folder):
    """Figures for the VB files and the units written into pascal_folder."""
    figures = {"vb": sum(vb_code_lines(p) for p in vb_files), "pascal": 0, "zeros": 0, "unread": 0}
    for root, _, names in os.walk(pascal_folder):
        for name in names:
            if not name.lower().endswith(".pas") or name.lower() in SKIPPED_UNITS:
                continue
            with open(os.path.join(root, name), encoding="utf-8-sig", errors="replace") as f:
                lines = f.read().splitlines()
            figures["pascal"] += pascal_code_lines(lines)
            zeros, unread = unread_initial_values(lines)
            figures["zeros"] += zeros
            figures["unread"] += unread
    return figures


def project_sources(vbp):
    """The module, class and form files a .vbp lists."""
    folder = os.path.dirname(vbp)
    files = []
    with open(vbp, "rb") as f:
        for raw in f.read().decode("latin-1").splitlines():
            key, _, value = raw.partition("=")
            if key not in ("Module", "Class", "Form", "UserControl"):
                continue
            value = value.split(";")[-1].strip().strip('"').replace("\\", "/")
            path = os.path.join(folder, value)
            if not os.path.exists(path):
                # Names are matched without regard to case, as on Windows.
                d, b = os.path.split(path)
                if os.path.isdir(d):
                    match = [n for n in os.listdir(d) if n.lower() == b.lower()]
                    path = os.path.join(d, match[0]) if match else path
            if os.path.exists(path):
                files.append(path)
    return files


def line(name, fig):
    ratio = fig["pascal"] / fig["vb"] if fig["vb"] else 0.0
    share = 100.0 * fig["unread"] / fig["pascal"] if fig["pascal"] else 0.0
    of_zeros = 100.0 * fig["unread"] / fig["zeros"] if fig["zeros"] else 0.0
    return "%-40s %8d %8d %6.2f %7d %7d %6.2f%% %6.1f%%" % (
        name[:40], fig["vb"], fig["pascal"], ratio, fig["zeros"], fig["unread"], share, of_zeros)


HEADER = "%-40s %8s %8s %6s %7s %7s %7s %7s" % (
    "project", "VB", "Pascal", "ratio", "initial", "unread", "of code", "of init")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--quorlan", required=True)
    ap.add_argument("--work", default="")
    ap.add_argument("folders", nargs="+")
    args = ap.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="quorlan-shape-")
    os.makedirs(work, exist_ok=True)
    vbps = []
    for folder in args.folders:
        for root, _, names in os.walk(folder):
            vbps += [os.path.join(root, n) for n in sorted(names) if n.lower().endswith(".vbp")]
    print("unread: initial values whose first later use overwrites them; "
          "'of code': their share of the Pascal code lines, 'of init': of the initial values")
    print(HEADER)
    total = {"vb": 0, "pascal": 0, "zeros": 0, "unread": 0}
    for n, vbp in enumerate(sorted(vbps)):
        out = os.path.join(work, "%d-%s" % (n, os.path.splitext(os.path.basename(vbp))[0]))
        shutil.rmtree(out, ignore_errors=True)
        subprocess.run([args.quorlan, "-q", "--structured", "-o", out, vbp],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fig = shape_of(project_sources(vbp), out)
        print(line(os.path.relpath(vbp, args.folders[0]), fig))
        for k in total:
            total[k] += fig[k]
    print(line("total", total))
    if not args.work:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
