#!/usr/bin/env python3
"""Converts a small project with --report FILE.html and reads the page back
with Python's HTML parser: the summary, the files sorted by untranslated
lines, a section per file with its messages, and nothing from outside."""
import html.parser
import os
import subprocess
import sys
import tempfile

quorlan = os.path.abspath(sys.argv[1])


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack = []
        self.sections = []      # (id, heading, [message rows])
        self.file_rows = []     # cells of the summary's files table
        self.external = []
        self.text = {}
        self._cell = None
        self._row = None
        self._heading = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in ('script', 'link', 'img', 'iframe'):
            self.external.append(tag)
        if a.get('href', '#').split(':')[0] in ('http', 'https', 'file'):
            self.external.append(a['href'])
        if tag not in ('meta', 'br'):
            self.stack.append((tag, a))
        if tag == 'section' and a.get('class') == 'file':
            self.sections.append([a['id'], '', []])
        if tag == 'tr':
            self._row = []
        if tag in ('td', 'th'):
            self._cell = ''
        if tag == 'h2' and self.sections:
            self._heading = ''

    def handle_endtag(self, tag):
        while self.stack:
            t, a = self.stack.pop()
            if t == tag:
                break
        else:
            raise AssertionError('unbalanced </%s>' % tag)
        if tag in ('td', 'th') and self._row is not None:
            self._row.append(self._cell.strip())
            self._cell = None
        if tag == 'tr':
            tables = [a.get('class') for t, a in self.stack if t == 'table']
            if tables and tables[-1] == 'files' and self._row[0] != 'File':
                self.file_rows.append(self._row)
            elif tables and tables[-1] == 'messages' and self.sections and \
                    self._row[0] != 'Line':
                self.sections[-1][2].append(self._row)
            self._row = None
        if tag == 'h2' and self._heading is not None:
            self.sections[-1][1] = self._heading
            self._heading = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data
        if self._heading is not None:
            self._heading += data


def main():
    with tempfile.TemporaryDirectory() as d:
        def write(name, text):
            with open(os.path.join(d, name), 'wb') as f:
                f.write(text.encode())
        write('P.vbp', 'Module=Good; Good.bas\r\nModule=Bad; Bad.bas\r\n'
                       'Class=C; C.cls\r\n')
        write('Good.bas', 'x = 1\r\n')
        write('Bad.bas', 'x = 1\r\ndim\r\nExit Sub\r\ny = "<b>&"\r\n')
        write('C.cls', 'z\r\n')
        write('proc.txt', '')
        subprocess.run([quorlan, '-q', '--proc-table', 'proc.txt',
                        '--report', 'r.html', 'P.vbp'], cwd=d, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        page = Page()
        with open(os.path.join(d, 'r.html'), encoding='utf-8') as f:
            source = f.read()
        page.feed(source)
        page.close()
    assert source.startswith('<!DOCTYPE html>'), source[:40]
    assert not page.stack, page.stack
    assert not page.external, page.external
    # The files, most untranslated lines first.
    names = [row[0] for row in page.file_rows]
    assert names == ['Bad.bas', 'Good.bas', 'C.cls'], page.file_rows
    assert page.file_rows[0][5] == '2', page.file_rows[0]
    assert page.file_rows[2][2] == 'skipped', page.file_rows[2]
    # A section per file in project order, Bad.bas with its reports at the
    # line they name and the source line beside them.
    headings = [s[1] for s in page.sections]
    assert headings == ['Good.bas', 'Bad.bas', 'C.cls'], headings
    bad = page.sections[1][2]
    assert [r[0] for r in bad] == ['2', '2'], bad
    assert bad[0][1] == 'warning' and bad[0][2].endswith('dim'), bad
    print('ok')


main()
