#!/usr/bin/env python3
"""How far real VB6 projects get: converted, built, started.

For each .vbp under FOLDER (default ../shared/vb6-projects from the project
root) the project's repository folder is copied to a work folder, converted
with `quorlan --structured --build`, and the program built from it is
started: a GUI program under its own Xvfb for a few seconds (a screenshot is
taken, and the script tells whether a window was shown and whether a
run-time error came up), a console program with stdin closed. The numbers
come from quorlan's JSON report. A table is printed, the totals last.

  bench/corpus.py [FOLDER] [--work DIR] [--shots DIR] [-j N]
                  [--only PATTERN] [--quorlan PATH] [--timeout S]
"""

import argparse
import concurrent.futures
import fnmatch
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def vb_project_name(vbp):
    """The project's Name= (the title of VB's message boxes), else the
    file's base name."""
    try:
        with open(vbp, 'rb') as f:
            for raw in f.read().decode('latin-1').splitlines():
                if raw.startswith('Name='):
                    return raw[5:].strip().strip('"')
    except OSError:
        pass
    return os.path.splitext(os.path.basename(vbp))[0]


def kill_group(proc):
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass


def run_text(args, **kw):
    try:
        return subprocess.run(args, capture_output=True, text=True,
                              errors='replace', timeout=20, **kw).stdout
    except (OSError, subprocess.TimeoutExpired):
        return ''


def start_display(scratch):
    """An Xvfb server of its own: (process, DISPLAY) or (None, None)."""
    read_fd, write_fd = os.pipe()
    log = open(os.path.join(scratch, 'xvfb.log'), 'wb')
    xvfb = subprocess.Popen(
        ['Xvfb', '-displayfd', str(write_fd), '-screen', '0', '1024x768x24',
         '-nolisten', 'tcp'],
        pass_fds=[write_fd], stdout=log, stderr=log, start_new_session=True)
    os.close(write_fd)
    number = b''
    deadline = time.time() + 20
    while time.time() < deadline:
        chunk = os.read(read_fd, 16)
        if not chunk or b'\n' in chunk:
            number += chunk
            break
        number += chunk
    os.close(read_fd)
    number = number.strip().decode()
    if not number.isdigit():
        kill_group(xvfb)
        return None, None
    display = ':' + number
    env = dict(os.environ, DISPLAY=display)
    while time.time() < deadline:
        if subprocess.run(['xdotool', 'getmouselocation'], env=env,
                          capture_output=True).returncode == 0:
            return xvfb, display
        time.sleep(0.1)
    kill_group(xvfb)
    return None, None


def error_in(text):
    """The first run-time error a converted program wrote, or ''."""
    lines = [l.strip() for l in text.splitlines() if l.strip()]
    for i, line in enumerate(lines):
        if line.startswith('Run-time error'):
            return ' '.join(lines[i:i + 2])
        if 'unhandled exception' in line.lower() or line.startswith(
                'Runtime error'):
            return line
    return ''


def visible_windows(pid, env):
    """The program's visible windows: (id, name, a dialog box?, smaller
    than 100 x 50?)."""
    out = run_text(['xdotool', 'search', '--onlyvisible', '--pid', str(pid)],
                   env=env)
    windows = []
    for wid in out.split():
        name = run_text(['xdotool', 'getwindowname', wid], env=env).strip()
        kind = run_text(['xprop', '-id', wid, '_NET_WM_WINDOW_TYPE'], env=env)
        size = re.findall(r'(?:WIDTH|HEIGHT)=(\d+)', run_text(
            ['xdotool', 'getwindowgeometry', '--shell', wid], env=env))
        small = len(size) == 2 and int(size[0]) < 100 and int(size[1]) < 50
        windows.append((wid, name, '_NET_WM_WINDOW_TYPE_DIALOG' in kind,
                        small))
    return windows


def run_gui_once(program, scratch, shot, title, seconds):
    """Starts a GUI program until it shows a window (at most `seconds`):
    (a form was shown, or what instead; run-time error)."""
    xvfb, display = start_display(scratch)
    if xvfb is None:
        return '-', 'Xvfb did not start'
    env = dict(os.environ, DISPLAY=display)
    log_path = os.path.join(scratch, 'app.log')
    error = ''
    shown = False
    note = ''
    try:
        with open(log_path, 'wb') as log:
            # Before its main form, the LCL's GTK 2 widget set shows a small
            # window named after the program and waits for a window manager
            # to frame it, 10 s when there is none (as here);
            # --disableaccurateframe skips that (the runtime's Command$
            # leaves it out).
            app = subprocess.Popen([program, '--disableaccurateframe'],
                                   cwd=os.path.dirname(program),
                                   env=env, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=log,
                                   start_new_session=True)
        starting = os.path.basename(program)

        def shown_windows():
            # That small window, should it come all the same, is no form;
            # a message box titled with the program's name (a run-time
            # error's, when the project is named after its file) is kept.
            return [w for w in visible_windows(app.pid, env)
                    if w[1] != starting or w[2] or not w[3]]

        deadline = time.time() + seconds
        windows = []
        # A message box (MsgBox, a run-time error) is no form.
        while time.time() < deadline and app.poll() is None:
            windows = shown_windows()
            shown = shown or any(not w[2] for w in windows)
            if windows:
                time.sleep(1)  # let the controls be drawn
                break
            time.sleep(0.5)
        # A splash form may be gone by now, the next one not yet shown.
        settle = time.time() + 3
        while app.poll() is None:
            later = shown_windows()
            shown = shown or any(not w[2] for w in later)
            if later or time.time() > settle:
                windows = later
                break
            time.sleep(0.3)
        subprocess.run(['import', '-display', display, '-window', 'root',
                        shot], capture_output=True, timeout=30)
        if app.poll() is None:
            # An untrapped VB error shows a message box titled with the
            # project's name and ends the program (status 1) once it is
            # closed; a MsgBox of the program's own has the same title,
            # but the program goes on.
            boxes = [w for w in windows if w[2] and w[1] == title]
            if boxes:
                subprocess.run(['xdotool', 'key', '--window', boxes[-1][0],
                                'Return'], env=env, capture_output=True)
                try:
                    status = app.wait(timeout=3)
                    if status == 1:
                        error = "message box '%s', exit status 1" % title
                except subprocess.TimeoutExpired:
                    pass
        status = app.poll()
        if status is None:
            kill_group(app)
        elif not error:
            with open(log_path, 'rb') as f:
                error = error_in(f.read().decode('utf-8', 'replace'))
            if not error and status != 0:
                error = 'ended with status %d' % status
        if not shown and not error:
            # What the program shows instead of a form: its own message
            # box (a plugin's "cannot be run alone"), or nothing.
            own = [w[1] for w in windows if w[2] and w[1] != title]
            if own:
                note = "message box '%s'" % own[-1]
            elif status == 0:
                note = 'ended at once, status 0'
    finally:
        kill_group(xvfb)
    window = 'yes' if shown else 'no: ' + note if note else 'no'
    return window, (error or '-')


def run_gui(program, scratch, shot, title, seconds):
    """run_gui_once, again once when the program found no display (under
    load an Xvfb has gone between its start and the program's)."""
    result = run_gui_once(program, scratch, shot, title, seconds)
    try:
        with open(os.path.join(scratch, 'app.log'), 'rb') as f:
            lost = b'cannot open display' in f.read()
    except OSError:
        lost = False
    if lost:
        result = run_gui_once(program, scratch, shot, title, seconds)
    return result


def run_console(program, scratch, seconds):
    try:
        done = subprocess.run([program], cwd=os.path.dirname(program),
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=seconds, start_new_session=True)
    except subprocess.TimeoutExpired:
        return 'still running after %d s' % seconds
    text = done.stderr.decode('utf-8', 'replace')
    with open(os.path.join(scratch, 'app.log'), 'w') as f:
        f.write(done.stdout.decode('utf-8', 'replace') + text)
    error = error_in(text)
    if not error and done.returncode != 0:
        error = 'exit status %d' % done.returncode
    return error or '-'


def convert_one(job):
    folder, rel, args = job['folder'], job['rel'], job['args']
    repo = rel.split(os.sep)[0]
    slug = re.sub(r'[^A-Za-z0-9_.-]+', '_', rel)
    # A short folder per project: the repositories' own paths are long, and
    # fpc 3.2 cuts a resource file's name at 255 characters.
    scratch = os.path.join(args.work, '%02d' % job['index'])
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    # The whole repository: entries may reach outside the .vbp's folder.
    shutil.copytree(os.path.join(folder, repo), os.path.join(scratch, repo),
                    symlinks=True)
    for root, dirs, files in os.walk(os.path.join(scratch, repo)):
        for name in dirs + files:
            path = os.path.join(root, name)
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode | 0o200)
    vbp = os.path.join(scratch, rel)
    report_path = os.path.join(scratch, 'report.json')
    home = os.path.join(scratch, 'home')
    os.makedirs(home)
    # lazbuild keeps its settings under $HOME: each project its own.
    env = dict(os.environ, HOME=home)
    row = {'project': rel, 'entries': 0, 'statements': 0, 'untranslated': 0,
           'build_errors': 0, 'first_error': '', 'built': 'no', 'window': '-',
           'runtime_error': '-', 'tool': '', 'note': ''}
    start = time.time()
    try:
        done = subprocess.run(
            [args.quorlan, '--structured', '--build', '-q', '--report',
             report_path, vbp], cwd=scratch, env=env, capture_output=True,
            timeout=args.timeout, start_new_session=True)
        with open(os.path.join(scratch, 'convert.log'), 'wb') as f:
            f.write(done.stdout + done.stderr)
    except subprocess.TimeoutExpired:
        row['note'] = 'timed out after %d s' % args.timeout
        return row
    row['seconds'] = time.time() - start
    try:
        with open(report_path) as f:
            report = json.load(f)
    except (OSError, ValueError):
        row['note'] = 'no report (quorlan exit status %d)' % done.returncode
        return row
    totals = report['totals']
    row['entries'] = totals['files']
    row['statements'] = totals['statements']
    row['untranslated'] = totals['untranslated']
    build = report['projects'][0].get('build', {}) if report['projects'] else {}
    row['tool'] = build.get('tool', '')
    row['build_errors'] = build.get('errors', 0)
    row['first_error'] = (build.get('first_error', '') or
                          build.get('reason', '')).replace(scratch + '/', '')
    program = build.get('program', '')
    if build.get('status') == 'built' and not program:
        # An ActiveX project's Lazarus package: nothing to start.
        row['built'] = 'package'
        return row
    if build.get('status') != 'built' or not program:
        return row
    row['built'] = 'yes'
    if args.no_start:
        return row
    if not os.path.isabs(program):
        program = os.path.join(scratch, program)
    if row['tool'] == 'lazbuild':
        shot = os.path.join(args.shots, slug + '.png')
        row['window'], row['runtime_error'] = run_gui(
            program, scratch, shot, vb_project_name(vbp), args.seconds)
    else:
        row['runtime_error'] = run_console(program, scratch, args.seconds)
    return row


def percent(part, whole):
    return '%.1f' % (100.0 * part / whole) if whole else '-'


def print_table(rows):
    head = ['project', 'entries', 'statements', 'untransl. %',
            'build errors', 'built', 'window', 'run-time error at start']
    table = []
    for r in rows:
        errors = str(r['build_errors'])
        if r['first_error']:
            errors += ': ' + r['first_error'][:90]
        if r['note']:
            errors = r['note']
        table.append([r['project'], str(r['entries']), str(r['statements']),
                      percent(r['untranslated'], r['statements']), errors,
                      r['built'], r['window'], r['runtime_error'][:60]])
    print('| ' + ' | '.join(head) + ' |')
    print('|' + '|'.join(['---'] * len(head)) + '|')
    for line in table:
        print('| ' + ' | '.join(c.replace('|', '\\|') for c in line) + ' |')
    statements = sum(r['statements'] for r in rows)
    untranslated = sum(r['untranslated'] for r in rows)
    guis = [r for r in rows if r['window'] != '-']
    print()
    print('projects: %d, built: %d, windows shown: %d of %d started, '
          'statements: %d, untranslated: %s %%' %
          (len(rows), sum(r['built'] in ('yes', 'package') for r in rows),
           sum(r['window'] == 'yes' for r in guis), len(guis), statements,
           percent(untranslated, statements)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('folder', nargs='?',
                        default=os.path.join(ROOT, '..', 'shared',
                                             'vb6-projects'))
    parser.add_argument('--work', help='scratch folder (default: a new '
                        'temporary one)')
    parser.add_argument('--shots', help='screenshots (default: WORK/shots)')
    parser.add_argument('-j', type=int, default=3, dest='jobs',
                        help='projects at once (default 3)')
    parser.add_argument('--only', help='only the .vbp paths matching this '
                        'shell pattern (or holding it)')
    parser.add_argument('--quorlan', default=os.path.join(ROOT, 'build',
                                                          'quorlan'))
    parser.add_argument('--timeout', type=int, default=600,
                        help='seconds for one conversion and build')
    parser.add_argument('--seconds', type=int, default=20,
                        help='seconds a built program has to show a window '
                        '(a console program: to end)')
    parser.add_argument('--json', help='also write the rows to this file')
    parser.add_argument('--no-start', action='store_true',
                        help='build only: start no program')
    parser.add_argument('--expect-built', metavar='FILE',
                        help='a list of .vbp paths (one a line, # comments) '
                        'that must build: exit status 1 naming those that '
                        'no longer do')
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    if not os.path.isdir(folder):
        sys.exit('corpus.py: no folder %s' % folder)
    args.quorlan = os.path.abspath(args.quorlan)
    if not os.access(args.quorlan, os.X_OK):
        sys.exit('corpus.py: no quorlan at %s (build it first)' % args.quorlan)
    args.work = os.path.abspath(args.work or tempfile.mkdtemp(
        prefix='quorlan-corpus-'))
    if os.path.commonpath([args.work, folder]) == folder:
        sys.exit('corpus.py: the work folder must lie outside %s' % folder)
    args.shots = os.path.abspath(args.shots or os.path.join(args.work,
                                                            'shots'))
    os.makedirs(args.shots, exist_ok=True)
    projects = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith('.vbp'):
                rel = os.path.relpath(os.path.join(root, name), folder)
                if args.only and not (fnmatch.fnmatch(rel, args.only) or
                                      args.only in rel):
                    continue
                projects.append(rel)
    jobs = [{'folder': folder, 'rel': rel, 'args': args, 'index': i}
            for i, rel in enumerate(projects)]
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        rows = list(pool.map(convert_one, jobs))
    print_table(rows)
    print('work folder: %s, screenshots: %s' % (args.work, args.shots),
          file=sys.stderr)
    if args.json:
        with open(args.json, 'w') as f:
            json.dump(rows, f, indent=1)
    if args.expect_built:
        sys.exit(check_built(rows, args.expect_built))


def check_built(rows, listing):
    """What built before still builds: 1 when a listed project no longer
    does (or is no longer found), 0 otherwise."""
    with open(listing) as f:
        expected = [line.strip() for line in f
                    if line.strip() and not line.startswith('#')]
    built = {row['project'] for row in rows
             if row.get('built') in ('yes', 'package')}
    found = {row['project'] for row in rows}
    lost = [p for p in expected if p not in built]
    for p in lost:
        why = 'not found' if p not in found else next(
            (row.get('first_error') or row.get('note') or 'failed')
            for row in rows if row['project'] == p)
        print('corpus.py: %s built before and does not now: %s' % (p, why),
              file=sys.stderr)
    new = sorted(built - set(expected))
    if new:
        print('corpus.py: built now and not listed in %s (add them): %s' %
              (listing, ', '.join(new)), file=sys.stderr)
    return 1 if lost else 0


if __name__ == '__main__':
    main()
