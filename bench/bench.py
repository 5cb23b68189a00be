#!/usr/bin/env python3
"""Times quorlan on generated VB projects and prints the figures.

For each project size: the median wall time of `quorlan -q` over several
runs, lines and megabytes per second, the peak resident memory, the median
time of `cp -r` of the same project folder to a fresh folder, and the ratio
of the two. Then the growth from the smaller to the larger size, and, where
the desktop front end is built with its --convert option, its offscreen time
relative to the command line. The outputs of a conversion are deleted before
the next one, so every run converts the same input into an empty place.

With --form-heavy the projects hold mostly forms (generate.py
--form-heavy). Where lazbuild is installed it last converts a small
application with forms (tests/lazarus/tally) with --structured and prints
how long lazbuild takes to build it, from clean and once more unchanged.

Prints figures only; it asserts nothing.

    bench.py --cli BUILD/quorlan [--gui BUILD/quorlan-gui]
             [--lines N] [--sizes 0.5,1] [--runs N] [--work DIR] [--keep]
             [--form-heavy] [--no-lazbuild]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import pascal_shape

HERE = os.path.dirname(os.path.abspath(__file__))


def run_child(argv, env=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
    """Runs argv; returns (wall seconds, rusage, exit status)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=stdout, stderr=stderr, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage, proc.returncode


class Project:
    def __init__(self, folder, lines, form_heavy=False):
        self.folder = folder
        argv = [sys.executable, os.path.join(HERE, "generate.py"), folder, "--lines", str(lines)]
        if form_heavy:
            argv.append("--form-heavy")
        out = subprocess.run(argv, check=True, capture_output=True, text=True)
        self.vbp = out.stdout.strip()
        self.inputs = set(os.listdir(folder))
        self.source_lines = 0
        self.source_bytes = 0
        self.largest = 0
        self.files = 0
        for name in self.inputs:
            if name.endswith((".frm", ".bas")):
                path = os.path.join(folder, name)
                size = os.path.getsize(path)
                with open(path, "rb") as f:
                    self.source_lines += f.read().count(b"\n")
                self.source_bytes += size
                self.largest = max(self.largest, size)
                self.files += 1
        self.folder_bytes = sum(os.path.getsize(os.path.join(folder, n)) for n in self.inputs)

    def clean(self):
        """Deletes everything a conversion wrote beside the sources."""
        for name in os.listdir(self.folder):
            if name not in self.inputs:
                path = os.path.join(self.folder, name)
                # --structured writes a folder of its own.
                if os.path.isdir(path):
                    shutil.rmtree(path)
                else:
                    os.remove(path)

    def outputs(self):
        return sorted(set(os.listdir(self.folder)) - self.inputs)


def measure(project, cli, runs, scratch, options=()):
    copy_target = os.path.join(scratch, "copy")
    command = [cli, "-q"] + list(options) + [project.vbp]

    def convert():
        project.clean()
        wall, _, status = run_child(command)
        if status not in (0, 1):
            sys.exit("bench.py: quorlan ended with status %d" % status)
        return wall

    def copy():
        if os.path.exists(copy_target):
            shutil.rmtree(copy_target)
        wall, _, status = run_child(["cp", "-r", project.folder, copy_target])
        if status != 0:
            sys.exit("bench.py: cp -r failed")
        return wall

    # One warm-up run of each fills the page cache; then both alternate. The
    # warm-up conversion runs under /usr/bin/time for its peak memory: a
    # child forked from this interpreter would count the interpreter's pages.
    copy()
    project.clean()
    rss_file = os.path.join(scratch, "rss.txt")
    with open(os.path.join(scratch, "messages.txt"), "wb") as err:
        _, _, status = run_child(["/usr/bin/time", "-f", "%M", "-o", rss_file]
                                 + command, stderr=err)
    with open(rss_file) as f:
        rss_kib = int(f.read().split()[-1])
    with open(os.path.join(scratch, "messages.txt"), "rb") as err:
        messages = err.read().decode("latin-1").splitlines()
    # Plain messages start with their kind; the structured translator's
    # diagnostics with their place, "path:line:column: warning: ...".
    warnings = sum(1 for m in messages if m.startswith("warning: ") or ": warning: " in m)
    errors = sum(1 for m in messages if m.startswith("error: ") or ": error: " in m)
    outputs = len(project.outputs())

    # A copy is short, so it is timed three times as often for a steady median.
    conv_times, copy_times = [], []
    for _ in range(runs):
        conv_times.append(convert())
        for _ in range(3):
            copy_times.append(copy())
    shutil.rmtree(copy_target)
    project.clean()
    return {
        "conv": statistics.median(conv_times), "conv_min": min(conv_times),
        "conv_max": max(conv_times), "copy": statistics.median(copy_times),
        "rss_kib": rss_kib, "status": status, "warnings": warnings,
        "errors": errors, "outputs": outputs,
    }


def cli_supports_structured(cli):
    out = subprocess.run([cli, "--help"], capture_output=True, text=True)
    return "--structured" in out.stdout


def gui_supports_convert(gui):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        out = subprocess.run([gui, "--help"], env=env, capture_output=True, text=True,
                             timeout=20)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return "--convert" in out.stdout + out.stderr


def measure_gui(project, gui, runs, scratch):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    rss_file = os.path.join(scratch, "gui-rss.txt")
    times = []
    for i in range(runs + 1):
        project.clean()
        # The first run warms up and gives the peak memory.
        argv = [gui, "--convert", project.vbp]
        if i == 0:
            argv = ["/usr/bin/time", "-f", "%M", "-o", rss_file] + argv
        wall, _, status = run_child(argv, env=env)
        if status not in (0, 1):
            return None, "exit status %d" % status
        if i:
            times.append(wall)
    project.clean()
    with open(rss_file) as f:
        peak = int(f.read().split()[-1])
    return statistics.median(times), peak


def measure_lazbuild(cli, scratch):
    """Converts tests/lazarus/tally and times lazbuild on it: from clean and
    once more unchanged. Returns (first, again) seconds, or a reason."""
    lazbuild = shutil.which("lazbuild")
    if not lazbuild:
        return None, "lazbuild not installed"
    app = os.path.join(scratch, "tally")
    if os.path.exists(app):
        shutil.rmtree(app)
    shutil.copytree(os.path.join(HERE, "..", "tests", "lazarus", "tally"), app)
    _, _, status = run_child([cli, "-q", "--structured", os.path.join(app, "Tally.vbp")])
    if status not in (0, 1):
        return None, "quorlan ended with status %d" % status
    # Its own configuration folder: lazbuild writes nothing under $HOME.
    argv = [lazbuild, "--primary-config-path=" + os.path.join(app, "lazarus-config"),
            os.path.join(app, "Tally-pascal", "Tallyprj.lpi")]
    times = []
    for _ in range(2):
        wall, _, status = run_child(argv)
        if status != 0:
            return None, "lazbuild failed (exit status %d)" % status
        times.append(wall)
    shutil.rmtree(app)
    return times, ""


def print_shape(project, cli):
    """Pascal code lines per VB code line of a --structured conversion, and
    the initial values nobody reads (pascal_shape.py)."""
    project.clean()
    run_child([cli, "-q", "--structured", project.vbp])
    base = os.path.splitext(os.path.basename(project.vbp))[0]
    out = os.path.join(project.folder, base + "-pascal")
    if not os.path.isdir(out):
        return
    sources = [os.path.join(project.folder, n) for n in sorted(project.inputs)
               if n.endswith((".frm", ".bas", ".cls"))]
    fig = pascal_shape.shape_of(sources, out)
    project.clean()
    if not fig["vb"] or not fig["pascal"]:
        return
    print("  Pascal shape   %.2f code lines per VB code line (target < 1.7), %d initial values, "
          "%d never read = %.2f%% of the code lines (target < 1)"
          % (fig["pascal"] / fig["vb"], fig["zeros"], fig["unread"],
             100.0 * fig["unread"] / fig["pascal"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--cli", required=True)
    ap.add_argument("--gui", default="")
    ap.add_argument("--lines", type=int, default=1_000_000)
    ap.add_argument("--sizes", default="0.5,1")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--work", default="", help="folder for the projects (default: a new temporary one)")
    ap.add_argument("--keep", action="store_true", help="keep the generated projects")
    ap.add_argument("--form-heavy", action="store_true",
                    help="projects of mostly forms (generate.py --form-heavy)")
    ap.add_argument("--no-lazbuild", action="store_true",
                    help="skip timing lazbuild on a converted application")
    args = ap.parse_args()

    sizes = [float(s) for s in args.sizes.split(",")]
    work = args.work or tempfile.mkdtemp(prefix="quorlan-bench-")
    os.makedirs(work, exist_ok=True)
    print("quorlan benchmark: %s, %d runs per figure, projects in %s" % (args.cli, args.runs, work))
    print("machine: %d CPUs, %s" % (os.cpu_count(), os.uname().release))
    structured = cli_supports_structured(args.cli)
    if not structured:
        print("note: %s has no --structured option; the structured translator is skipped" % args.cli)
    results = []
    try:
        for size in sizes:
            lines = int(args.lines * size)
            folder = os.path.join(work, "p%d" % lines)
            if os.path.exists(folder):
                shutil.rmtree(folder)
            t0 = time.perf_counter()
            project = Project(folder, lines, args.form_heavy)
            gen = time.perf_counter() - t0
            scratch = os.path.join(work, "scratch")
            os.makedirs(scratch, exist_ok=True)
            r = measure(project, args.cli, args.runs, scratch)
            results.append((size, project, r))
            mib = 1024 * 1024
            budget_kib = 64 * 1024 + 3 * project.largest / 1024
            print()
            print("size %gx%s: %d source files, %d lines, %.1f MB of sources (%.1f MB with .frx and .vbp), "
                  "largest file %.0f KB  [generated in %.1f s]"
                  % (size, " form-heavy" if args.form_heavy else "", project.files,
                     project.source_lines, project.source_bytes / 1e6,
                     project.folder_bytes / 1e6, project.largest / 1e3, gen))
            print("  quorlan -q     median %7.3f s  (min %.3f, max %.3f)  %8.0f lines/s  %6.1f MB/s"
                  % (r["conv"], r["conv_min"], r["conv_max"], project.source_lines / r["conv"],
                     project.source_bytes / 1e6 / r["conv"]))
            print("  cp -r          median %7.3f s" % r["copy"])
            print("  ratio conversion/copy   %6.2f   (target <= 10)" % (r["conv"] / r["copy"]))
            print("  peak RSS       %7.1f MiB  = %.2f of 64 MiB + 3 x largest file (%.1f MiB)"
                  % (r["rss_kib"] / 1024, r["rss_kib"] / budget_kib, budget_kib / 1024))
            print("  exit status %d, %d files written, %d warnings, %d errors shown"
                  % (r["status"], r["outputs"], r["warnings"], r["errors"]))
            if structured:
                rs = measure(project, args.cli, args.runs, scratch, ["--structured"])
                r["structured"] = rs
                budget_s = 64 * 1024 + 10 * project.largest / 1024
                print("  --structured   median %7.3f s  (min %.3f, max %.3f)  %8.0f lines/s  "
                      "%.2f times the line rules (target <= 3)"
                      % (rs["conv"], rs["conv_min"], rs["conv_max"], project.source_lines / rs["conv"],
                         rs["conv"] / r["conv"]))
                print("  peak RSS       %7.1f MiB  = %.2f of 64 MiB + 10 x largest file (%.1f MiB)"
                      % (rs["rss_kib"] / 1024, rs["rss_kib"] / budget_s, budget_s / 1024))
                print("  exit status %d, %d files written, %d warnings, %d errors shown"
                      % (rs["status"], rs["outputs"], rs["warnings"], rs["errors"]))
                print_shape(project, args.cli)
            if not args.keep and size != sizes[-1]:
                shutil.rmtree(folder)

        if len(results) >= 2:
            print()
        # Linear growth: twice the size may take at most 2.2 times as long.
        for (s0, p0, r0), (s1, p1, r1) in zip(results, results[1:]):
            lines = p1.source_lines / p0.source_lines
            print("growth %gx -> %gx (%.2f times the lines): conversion %.2f times as long "
                  "(target <= %.2f), copy %.2f times"
                  % (s0, s1, lines, r1["conv"] / r0["conv"], 1.1 * lines,
                     r1["copy"] / r0["copy"]))
            if "structured" in r0 and "structured" in r1:
                print("  --structured: %.2f times as long (target <= %.2f)"
                      % (r1["structured"]["conv"] / r0["structured"]["conv"], 1.1 * lines))

        print()
        size, project, r = results[-1]
        if not args.gui or not os.path.exists(args.gui):
            print("desktop front end: not built, skipped")
        elif not gui_supports_convert(args.gui):
            print("desktop front end: %s has no --convert option yet, skipped" % args.gui)
        else:
            scratch = os.path.join(work, "scratch")
            os.makedirs(scratch, exist_ok=True)
            gui_time, gui_peak = measure_gui(project, args.gui, args.runs, scratch)
            if gui_time is None:
                print("desktop front end: --convert failed (%s), skipped" % gui_peak)
            else:
                print("desktop front end offscreen at %gx: median %.3f s, %.2f times the command line "
                      "(target <= 1.5), peak RSS %.1f MiB"
                      % (size, gui_time, gui_time / r["conv"], gui_peak / 1024))
        if not args.no_lazbuild and structured:
            scratch = os.path.join(work, "scratch")
            os.makedirs(scratch, exist_ok=True)
            times, reason = measure_lazbuild(args.cli, scratch)
            if times is None:
                print("lazbuild of the converted tests/lazarus/tally: skipped (%s)" % reason)
            else:
                print("lazbuild of the converted tests/lazarus/tally: %.2f s from clean, "
                      "%.2f s again unchanged" % (times[0], times[1]))
    finally:
        if not args.keep and not args.work:
            shutil.rmtree(work, ignore_errors=True)
        elif not args.keep:
            for _, project, _ in results:
                shutil.rmtree(project.folder, ignore_errors=True)
            shutil.rmtree(os.path.join(work, "scratch"), ignore_errors=True)


if __name__ == "__main__":
    main()
