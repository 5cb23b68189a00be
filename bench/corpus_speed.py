#!/usr/bin/env python3
"""The structured translator's time against the line rules' on the largest
real project.

Finds the .vbp under FOLDER (default ../shared/vb6-projects from the
project root) whose listed forms, modules, classes and user controls hold
the most lines, copies its repository to a temporary folder (the corpus is
never written) and times, with --build off:

  whole project    the line rules (which skip classes, user controls and
                   the like) and --structured (which translates the
                   classes too) on the project as it is, and the same
                   per line each converts;
  same entries     both on a copy of the .vbp that lists only its forms
                   and modules, the entries the line rules convert.

Each is the median wall time of --runs runs (each run converts into an
empty place); the ratio structured / line rules is printed for each.

  bench/corpus_speed.py [FOLDER] [--quorlan PATH] [--runs N] [--only PATTERN]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ENTRY = re.compile(r'^(Form|Module|Class|UserControl|PropertyPage|'
                   r'UserDocument|Designer)=(.*)$')


def find_file(folder, listed):
    """The file a .vbp entry names: `\\` separators, any letter case."""
    path = folder
    for part in listed.replace('\\', '/').split('/'):
        if part in ('', '.'):
            continue
        if part == '..':
            path = os.path.dirname(path)
            continue
        exact = os.path.join(path, part)
        if os.path.exists(exact):
            path = exact
            continue
        try:
            names = os.listdir(path)
        except OSError:
            return None
        match = [n for n in names if n.lower() == part.lower()]
        if not match:
            return None
        path = os.path.join(path, match[0])
    return path if os.path.isfile(path) else None


def entries(vbp):
    """(kind, file) for each entry of the project that is present."""
    folder = os.path.dirname(vbp)
    out = []
    with open(vbp, 'rb') as f:
        for line in f.read().decode('latin-1').splitlines():
            m = ENTRY.match(line.strip())
            if not m:
                continue
            value = m.group(2)
            if m.group(1) != 'Form' and ';' in value:
                value = value.split(';', 1)[1]
            path = find_file(folder, value.strip().strip('"'))
            if path:
                out.append((m.group(1), path))
    return out


def lines_of(path):
    with open(path, 'rb') as f:
        return f.read().count(b'\n')


def largest_project(folder, only):
    best = None
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if not name.lower().endswith('.vbp'):
                continue
            vbp = os.path.join(root, name)
            if only and only not in os.path.relpath(vbp, folder):
                continue
            found = entries(vbp)
            total = sum(lines_of(p) for _, p in found)
            if best is None or total > best[0]:
                best = (total, vbp, found)
    return best


def median_time(args, runs, clean):
    times = []
    for _ in range(runs):
        clean()
        start = time.perf_counter()
        done = subprocess.run(args, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
        if done.returncode not in (0, 1):
            sys.exit('corpus_speed.py: %s ended with status %d' %
                     (' '.join(args), done.returncode))
    return statistics.median(times), min(times)


def line_rule_outputs(vbp_entries):
    """What the line rules write beside the sources: removed before a run
    so that each run writes into an empty place."""
    outs = []
    for kind, path in vbp_entries:
        if kind in ('Form', 'Module'):
            base = os.path.splitext(path)[0]
            outs += [base + '.pas', base + '.dfm']
    return outs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('folder', nargs='?',
                        default=os.path.join(ROOT, '..', 'shared',
                                             'vb6-projects'))
    parser.add_argument('--quorlan', default=os.path.join(ROOT, 'build',
                                                          'quorlan'))
    parser.add_argument('--runs', type=int, default=7,
                        help='runs of each conversion (default 7)')
    parser.add_argument('--only', help='only .vbp paths holding this text')
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    quorlan = os.path.abspath(args.quorlan)
    if not os.access(quorlan, os.X_OK):
        sys.exit('corpus_speed.py: no quorlan at %s (build it first)' %
                 quorlan)
    best = largest_project(folder, args.only)
    if best is None:
        sys.exit('corpus_speed.py: no .vbp under %s' % folder)
    total, vbp, found = best
    rel = os.path.relpath(vbp, folder)
    repo = rel.split(os.sep)[0]
    work = tempfile.mkdtemp(prefix='quorlan-speed-')
    try:
        shutil.copytree(os.path.join(folder, repo), os.path.join(work, repo),
                        symlinks=True)
        for root, dirs, files in os.walk(work):
            for name in dirs + files:
                p = os.path.join(root, name)
                if not os.path.islink(p):
                    os.chmod(p, os.stat(p).st_mode | 0o200)
        copy = os.path.join(work, rel)
        copied = entries(copy)
        kinds = {}
        for kind, path in copied:
            n, lines = kinds.get(kind, (0, 0))
            kinds[kind] = (n + 1, lines + lines_of(path))
        # The same project listing only what the line rules convert.
        same = os.path.join(os.path.dirname(copy), '_forms_and_modules.vbp')
        with open(copy, 'rb') as f:
            text = f.read().decode('latin-1').splitlines()
        keep = [l for l in text
                if not (ENTRY.match(l.strip()) and
                        not l.startswith(('Form=', 'Module=')))]
        with open(same, 'wb') as f:
            f.write(('\r\n'.join(keep) + '\r\n').encode('latin-1'))
        out = os.path.join(work, 'structured-out')
        outputs = line_rule_outputs(copied)

        def clean_lines():
            for p in outputs:
                if os.path.exists(p):
                    os.remove(p)
            for p in os.listdir(os.path.dirname(copy)):
                if p.lower().endswith(('prj.dpr', 'prj.res')):
                    os.remove(os.path.join(os.path.dirname(copy), p))

        def clean_structured():
            shutil.rmtree(out, ignore_errors=True)

        print('project: %s, %d lines in %d entries (%s)' %
              (rel, total, len(found), ', '.join(
                  '%d %s %d lines' % (n, k.lower() + ('es' if k == 'Class'
                                                        else 's') *
                                      (n > 1), lines)
                  for k, (n, lines) in sorted(kinds.items()))))
        print('%d runs each, median (fastest) wall time; --build off' %
              args.runs)
        # The lines each translator converts: the line rules take forms
        # and modules, the structured translator classes too (user
        # controls and the like neither).
        rule_lines = sum(lines for k, (n, lines) in kinds.items()
                         if k in ('Form', 'Module'))
        structured_lines = rule_lines + kinds.get('Class', (0, 0))[1]
        for label, project in (('whole project', copy),
                               ('same entries', same)):
            lines = median_time([quorlan, '-q', project], args.runs,
                                clean_lines)
            structured = median_time(
                [quorlan, '--structured', '-q', '-o', out, project],
                args.runs, clean_structured)
            print('%-14s line rules %.3f s (%.3f), structured %.3f s '
                  '(%.3f): ratio %.2f' %
                  (label, lines[0], lines[1], structured[0], structured[1],
                   structured[0] / lines[0]))
            if project == copy and structured_lines != rule_lines:
                print('%-14s per line converted (%d and %d lines): ratio '
                      '%.2f' % ('', rule_lines, structured_lines,
                                (structured[0] / structured_lines) /
                                (lines[0] / rule_lines)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
