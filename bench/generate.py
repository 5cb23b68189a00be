#!/usr/bin/env python3
"""Writes a deterministic synthetic VB 5/6 project for benchmarking quorlan.

The project holds forms (.frm with a description block, .frx references and
event code) and standard modules (.bas), listed in a .vbp, with the line mix
of real VB code: Dim lists and arrays, assignments joining string literals
with "&", If/For/Do/Select blocks, Sub and Function headers with ByVal
parameters, comments on their own and after code, calls that reach the
procedure-call table (MsgBox, Debug.Print, Kill, ...), Type blocks, Attribute
lines and a share of long lines. Lines end with CR LF; text is Windows-1252.

The same arguments always give the same bytes.

    generate.py OUT_DIR [--lines N] [--forms N] [--modules N] [--seed N]
                [--form-heavy]

--form-heavy puts most of the lines into forms: four times as many forms,
each with a longer description (more controls, control arrays and frames)
and an event procedure for most of its controls, whose code reads and sets
their properties; a quarter of the modules.

OUT_DIR is created if needed and must be empty. Prints the path of the .vbp.
"""

import argparse
import os
import random
import sys

CRLF = "\r\n"

NOUNS = [
    "Customer", "Order", "Invoice", "Item", "Account", "Supplier", "Stock",
    "Payment", "Report", "Ledger", "Batch", "Price", "Address", "Contact",
    "Tax", "Discount", "Shipment", "Warehouse", "Product", "Balance",
    "Journal", "Receipt", "Budget", "Employee", "Project", "Task", "Note",
    "Setting", "Printer", "Export", "Import", "Archive", "Session", "User",
]
VERBS = [
    "Load", "Save", "Update", "Check", "Print", "Calc", "Find", "Show",
    "Build", "Read", "Write", "Clear", "Fill", "Format", "Validate", "Post",
    "Refresh", "Delete", "Copy", "Sort", "Merge", "Export", "Open", "Close",
]
WORDS = [
    "the", "customer", "order", "total", "value", "is", "not", "valid",
    "please", "enter", "a", "new", "name", "for", "file", "could", "be",
    "saved", "record", "deleted", "amount", "date", "from", "to", "all",
    "items", "were", "updated", "check", "input", "and", "try", "again",
]
# Words of the Windows-1252 code page beyond ASCII, used now and then.
ACCENTED = ["Größe", "Büro", "Straße", "café", "naïve"]
TYPES = ["Integer", "Long", "String", "Boolean", "Double", "Single",
         "Currency", "Date", "Variant", "Byte", "Object"]
PREFIX = {"Integer": "n", "Long": "l", "String": "s", "Boolean": "b",
          "Double": "d", "Single": "f", "Currency": "c", "Date": "dt",
          "Variant": "v", "Byte": "by", "Object": "o"}
PROC_CALLS = [
    'MsgBox "{text}"',
    'MsgBox "{text}: " & {var}, vbExclamation, "{title}"',
    'Debug.Print "{text}"; {var}',
    "Kill {svar}",
    "MkDir {svar}",
    "RmDir {svar}",
    "ChDir {svar}",
]
OTHER_CALLS = [
    "Call {proc}({var}, {num})",
    "{proc} {var}, {num}",
    "{ctl}.AddItem {svar}",
    "{ctl}.SetFocus",
    "{ctl}.Refresh",
    "DoEvents",
    "Beep",
]


class Code:
    """Writes VB statements into a list of lines."""

    def __init__(self, rnd, lines, controls, heavy=False):
        self.r = rnd
        self.out = lines
        self.controls = controls  # control names usable in code
        self.heavy = heavy  # a third of the simple statements use controls
        self.vars = []
        self.kind = "Sub"  # of the procedure being written

    # -- small pieces -------------------------------------------------------
    def name(self, kind=None):
        kind = kind or self.r.choice(TYPES)
        return PREFIX[kind] + self.r.choice(NOUNS) + self.r.choice(
            ["", "", "Count", "Total", "Name", "Id", "Old", "New", "Tmp"])

    def text(self, lo=2, hi=7):
        words = [self.r.choice(WORDS) for _ in range(self.r.randint(lo, hi))]
        if self.r.random() < 0.05:
            words[-1] = self.r.choice(ACCENTED)
        t = " ".join(words)
        return t[0].upper() + t[1:]

    def var(self):
        if self.vars and self.r.random() < 0.8:
            return self.r.choice(self.vars)
        return self.name()

    def svar(self):
        return self.r.choice(["sPath", "sFile", "sName", "sDir", "sTemp"]) + \
            self.r.choice(["", "1", "Old", "New"])

    def proc(self):
        return self.r.choice(VERBS) + self.r.choice(NOUNS)

    def ctl(self):
        if self.controls:
            return self.r.choice(self.controls)
        return "frmMain." + self.r.choice(["lstItems", "txtName", "cboType"])

    def fill(self, template):
        return template.format(
            text=self.text(), var=self.var(), svar=self.svar(),
            title=self.r.choice(NOUNS), proc=self.proc(), ctl=self.ctl(),
            num=self.r.randint(0, 500))

    def emit(self, depth, text, comment_rate=0.08):
        line = "    " * depth + text
        if self.r.random() < comment_rate:
            line += " ' " + self.text(1, 5).lower()
        self.out.append(line)

    # -- statements ---------------------------------------------------------
    def dim_list(self, depth, keyword="Dim"):
        parts = []
        for _ in range(self.r.randint(1, 4)):
            kind = self.r.choice(TYPES)
            n = self.name(kind)
            self.vars.append(n)
            if self.r.random() < 0.2:
                bound = self.r.choice(["10", "1 To 20", "0 To 255", "100",
                                       "1 To MAX_ITEMS"])
                parts.append("%s(%s) As %s" % (n, bound, kind))
            elif kind == "String" and self.r.random() < 0.15:
                parts.append("%s As String * %d" % (n, self.r.randint(8, 64)))
            else:
                parts.append("%s As %s" % (n, kind))
        self.emit(depth, keyword + " " + ", ".join(parts))

    def assignment(self, depth):
        k = self.r.random()
        v = self.var()
        if k < 0.35:
            pieces = ['"%s "' % self.text()]
            for _ in range(self.r.randint(1, 3)):
                pieces.append(self.r.choice([
                    self.var(), "CStr(%s)" % self.var(), '"%s"' % self.text(1, 3),
                    "Format$(%s, \"0.00\")" % self.var(), "vbCrLf",
                    "Trim$(%s.Text)" % self.ctl()]))
            self.emit(depth, "%s = %s" % (v, " & ".join(pieces)))
        elif k < 0.6:
            op = self.r.choice(["+", "-", "*", "/", "\\", "Mod"])
            self.emit(depth, "%s = %s %s %s" % (v, self.var(), op,
                                                self.r.choice([self.var(), str(self.r.randint(1, 999))])))
        elif k < 0.75:
            prop = self.r.choice(["Caption", "Text", "Enabled", "Visible",
                                  "ListIndex", "BackColor", "Tag"])
            value = {"Caption": '"%s"' % self.text(1, 4),
                     "Text": '""', "Enabled": self.r.choice(["True", "False"]),
                     "Visible": self.r.choice(["True", "False"]),
                     "ListIndex": "-1", "BackColor": "&H8000000F",
                     "Tag": '"%d"' % self.r.randint(0, 99)}[prop]
            self.emit(depth, "%s.%s = %s" % (self.ctl(), prop, value))
        elif k < 0.83:
            self.emit(depth, "%s(%s) = %s" % (self.var(), self.r.choice(["i", "j", "n + 1", "0"]),
                                              self.var()))
        elif k < 0.9:
            self.emit(depth, "Set %s = %s" % (
                "o" + self.r.choice(NOUNS),
                self.r.choice(["Nothing", "New Collection", "Me.ActiveControl"])))
        elif k < 0.95:
            self.emit(depth, "%s = &H%X" % (v, self.r.randint(0, 0xFFFFFF)))
        else:
            self.emit(depth, "%s = %s(%s, %d)" % (
                v, self.r.choice(["Left$", "Right$", "Mid$", "InStr", "Val"]),
                self.var(), self.r.randint(1, 20)))

    def call(self, depth):
        if self.r.random() < 0.45:
            self.emit(depth, self.fill(self.r.choice(PROC_CALLS)))
        else:
            self.emit(depth, self.fill(self.r.choice(OTHER_CALLS)))

    def comment(self, depth):
        self.out.append("    " * depth + "' " + self.text(3, 10))

    def long_line(self, depth):
        # Long SQL or message texts: a few hundred characters on one line.
        pieces = []
        for _ in range(self.r.randint(4, 10)):
            pieces.append('"%s "' % self.text(3, 8))
            pieces.append(self.var())
        self.emit(depth, "%s = %s" % (self.var(), " & ".join(pieces)), 0)

    def continued(self, depth):
        self.out.append("    " * depth + 'sSQL = "SELECT %s, %s FROM %s " & _' % (
            self.r.choice(NOUNS), self.r.choice(NOUNS), self.r.choice(NOUNS)))
        for _ in range(self.r.randint(1, 3)):
            self.out.append("    " * (depth + 1) + '"WHERE %s = \'" & %s & "\' " & _' % (
                self.r.choice(NOUNS), self.var()))
        self.out.append("    " * (depth + 1) + '"ORDER BY %s"' % self.r.choice(NOUNS))

    def control_statement(self, depth):
        """A statement reading or setting a property of a form's control."""
        c = self.ctl()
        self.emit(depth, self.r.choice([
            '%s.Caption = "%s"' % (c, self.text(1, 3)),
            "%s.Enabled = %s" % (c, self.r.choice(["True", "False", "Not %s.Enabled" % c])),
            "%s.Visible = %s" % (c, self.r.choice(["True", "False"])),
            "%s = Trim$(%s.Text)" % (self.var(), c),
            "%s.Left = %s.Left + %d" % (c, c, self.r.randint(1, 20) * 15),
            "%s.Move %d, %d" % (c, self.r.randint(0, 400) * 15, self.r.randint(0, 300) * 15),
            "If %s.ListIndex >= 0 Then %s = %s.List(%s.ListIndex)" % (c, self.var(), c, c),
            "%s.BackColor = RGB(%d, %d, %d)" % (c, self.r.randint(0, 255),
                                               self.r.randint(0, 255), self.r.randint(0, 255)),
            "%s.Tag = CStr(%s)" % (c, self.var()),
            "Me.Caption = %s.Caption" % c,
        ]))

    def simple(self, depth):
        if self.heavy and self.controls and self.r.random() < 0.33:
            self.control_statement(depth)
            return
        k = self.r.random()
        if k < 0.42:
            self.assignment(depth)
        elif k < 0.62:
            self.call(depth)
        elif k < 0.74:
            self.comment(depth)
        elif k < 0.80:
            self.dim_list(depth)
        elif k < 0.81:
            self.long_line(depth)
        elif k < 0.82:
            self.continued(depth)
        elif k < 0.86:
            self.emit(depth, self.r.choice([
                "If %s Then Exit Sub" % self.var(),
                "If %s = 0 Then %s = 1" % (self.var(), self.var()),
                "If Len(%s) = 0 Then MsgBox \"%s\"" % (self.svar(), self.text())]))
        elif k < 0.88:
            self.out.append("    " * depth + "Exit " + self.kind)
        else:
            self.assignment(depth)

    def block(self, depth, budget):
        """Writes statements and nested blocks, about `budget` lines."""
        start = len(self.out)
        while len(self.out) - start < budget:
            k = self.r.random()
            room = budget - (len(self.out) - start)
            if depth < 4 and room > 6 and k < 0.12:
                self.if_block(depth, room)
            elif depth < 4 and room > 6 and k < 0.20:
                self.for_block(depth, room)
            elif depth < 4 and room > 10 and k < 0.24:
                self.select_block(depth, room)
            elif depth < 4 and room > 6 and k < 0.27:
                self.do_block(depth, room)
            elif depth < 4 and room > 6 and k < 0.29:
                self.with_block(depth, room)
            else:
                self.simple(depth)

    def inner(self, room):
        return self.r.randint(1, max(1, min(room // 3, 8)))

    def if_block(self, depth, room):
        self.emit(depth, "If %s %s %s Then" % (
            self.var(), self.r.choice(["=", "<>", ">", "<", ">=", "<="]),
            self.r.choice(['""', "0", "True", self.var(), '"%s"' % self.text(1, 2)])))
        self.block(depth + 1, self.inner(room))
        if self.r.random() < 0.3:
            self.emit(depth, "ElseIf %s = %d Then" % (self.var(), self.r.randint(0, 9)))
            self.block(depth + 1, self.inner(room))
        if self.r.random() < 0.5:
            self.out.append("    " * depth + "Else")
            self.block(depth + 1, self.inner(room))
        self.out.append("    " * depth + "End If")

    def for_block(self, depth, room):
        counter = self.r.choice(["i", "j", "k", "n"])
        if self.r.random() < 0.2:
            self.emit(depth, "For %s = %s To 1 Step -1" % (counter, self.var()))
        elif self.r.random() < 0.1:
            self.emit(depth, "For Each oItem In col%s" % self.r.choice(NOUNS))
            counter = "oItem"
        else:
            self.emit(depth, "For %s = %s To %s" % (
                counter, self.r.choice(["0", "1", "LBound(%s)" % self.var()]),
                self.r.choice(["UBound(%s)" % self.var(), "%s - 1" % self.var(),
                               str(self.r.randint(2, 100))])))
        self.block(depth + 1, self.inner(room))
        self.out.append("    " * depth + "Next " + counter)

    def do_block(self, depth, room):
        self.emit(depth, self.r.choice(["Do While Not rs.EOF", "Do Until %s" % self.var(),
                                        "Do While %s < %d" % (self.var(), self.r.randint(1, 99))]))
        self.block(depth + 1, self.inner(room))
        self.out.append("    " * depth + "Loop")

    def with_block(self, depth, room):
        self.out.append("    " * depth + "With " + self.ctl())
        for _ in range(self.inner(room)):
            self.out.append("    " * (depth + 1) + ".%s = %s" % (
                self.r.choice(["Left", "Top", "Width", "Caption", "Enabled"]),
                self.r.choice(["0", "120", '"%s"' % self.text(1, 3), "True"])))
        self.out.append("    " * depth + "End With")

    def select_block(self, depth, room):
        self.emit(depth, "Select Case " + self.var())
        for c in range(self.r.randint(2, 4)):
            self.out.append("    " * (depth + 1) + "Case " + self.r.choice([
                str(c), '"%s"' % self.r.choice(NOUNS), "%d To %d" % (c * 10, c * 10 + 9),
                "%d, %d" % (c, c + 5)]))
            self.block(depth + 2, self.inner(room // 2))
        self.out.append("    " * (depth + 1) + "Case Else")
        self.block(depth + 2, 1)
        self.out.append("    " * depth + "End Select")

    # -- procedures and module level ----------------------------------------
    def params(self):
        ps = []
        for _ in range(self.r.randint(0, 4)):
            kind = self.r.choice(TYPES)
            mode = self.r.choice(["ByVal ", "ByVal ", "ByRef ", "", "Optional "])
            ps.append("%s%s As %s" % (mode, self.name(kind), kind))
        return ", ".join(ps)

    def procedure(self, budget, header=None):
        self.vars = []
        error_handler = self.r.random() < 0.3
        if header is None:
            scope = self.r.choice(["Public ", "Private ", "Private ", ""])
            if self.r.random() < 0.4:
                kind = "Function"
                header = "%sFunction %s(%s) As %s" % (
                    scope, self.proc(), self.params(), self.r.choice(TYPES))
            else:
                kind = "Sub"
                header = "%sSub %s(%s)" % (scope, self.proc(), self.params())
        else:
            kind = "Sub"
        self.kind = kind
        self.out.append(header)
        self.dim_list(1)
        if error_handler:
            self.out.append("    On Error GoTo ErrHandler")
        self.block(1, max(1, budget - 4))
        if error_handler:
            self.out.append("    Exit " + kind)
            self.out.append("ErrHandler:")
            self.out.append('    MsgBox "Error " & Err.Number & ": " & Err.Description')
            self.out.append("    Resume Next")
        self.out.append("End " + kind)
        self.out.append("")

    def type_block(self, scope):
        self.out.append("%sType t%s" % (scope, self.r.choice(NOUNS)))
        for _ in range(self.r.randint(2, 8)):
            kind = self.r.choice(TYPES[:-1])
            if self.r.random() < 0.2:
                self.out.append("    %s(1 To %d) As %s" % (self.r.choice(NOUNS), self.r.randint(2, 50), kind))
            else:
                self.out.append("    %s As %s" % (self.r.choice(NOUNS) + self.r.choice(["", "Id", "Name"]), kind))
        self.out.append("End Type")
        self.out.append("")

    def module_head(self, is_module):
        self.out.append("Option Explicit")
        self.out.append("")
        self.comment(0)
        self.comment(0)
        self.out.append("")
        for _ in range(self.r.randint(1, 3)):
            self.out.append("%sConst %s_%s = %d" % (
                self.r.choice(["Private ", "Public "] if is_module else ["Private "]),
                self.r.choice(NOUNS).upper(), self.r.choice(["MAX", "MIN", "ID"]),
                self.r.randint(1, 1000)))
        if is_module and self.r.random() < 0.5:
            self.out.append('Public Declare Function GetTickCount Lib "kernel32" () As Long')
            self.out.append('Private Declare Function GetPrivateProfileString Lib "kernel32" Alias '
                            '"GetPrivateProfileStringA" (ByVal lpApplicationName As String, '
                            'ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal '
                            'lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName '
                            'As String) As Long')
        if is_module:
            for _ in range(self.r.randint(0, 3)):
                self.type_block(self.r.choice(["Public ", "Private ", ""]))
        for _ in range(self.r.randint(2, 8)):
            kind = self.r.choice(TYPES)
            scope = self.r.choice(["Public", "Private", "Dim"] if is_module else ["Private", "Dim"])
            n = ("g" if scope == "Public" else "m") + self.name(kind)
            if self.r.random() < 0.25:
                self.out.append("%s %s(1 To %d) As %s" % (scope, n, self.r.randint(2, 100), kind))
            else:
                self.out.append("%s %s As %s" % (scope, n, kind))
        self.out.append("")


def fit(rnd, count, total):
    """Splits `total` lines into `count` file sizes of uneven length."""
    weights = [rnd.uniform(0.3, 2.2) for _ in range(count)]
    scale = total / sum(weights)
    return [max(40, int(w * scale)) for w in weights]


# -- forms --------------------------------------------------------------------

def prop(depth, name, value):
    return "   " * depth + name.ljust(16) + "=   " + str(value)


def font_block(rnd, depth, out):
    out.append("   " * depth + "BeginProperty Font ")
    face = rnd.choice(["MS Sans Serif", "Arial", "Tahoma", "Verdana", "Courier New"])
    out.append(prop(depth + 1, "Name", '"%s"' % face))
    out.append(prop(depth + 1, "Size", rnd.choice(["8.25", "9.75", "12", "8.25", "14.25"])))
    out.append(prop(depth + 1, "Charset", rnd.choice(["0", "0", "161", "238"])))
    out.append(prop(depth + 1, "Weight", rnd.choice(["400", "400", "700"])))
    out.append(prop(depth + 1, "Underline", "0   'False"))
    out.append(prop(depth + 1, "Italic", "0   'False"))
    out.append(prop(depth + 1, "Strikethrough", "0   'False"))
    out.append("   " * depth + "EndProperty")


CONTROL_KINDS = [
    ("VB.CommandButton", "cmd", 14), ("VB.TextBox", "txt", 14),
    ("VB.Label", "lbl", 18), ("VB.CheckBox", "chk", 6),
    ("VB.OptionButton", "opt", 5), ("VB.ComboBox", "cbo", 6),
    ("VB.ListBox", "lst", 4), ("VB.PictureBox", "pic", 2),
    ("VB.Image", "img", 2), ("VB.Timer", "tmr", 1),
    ("VB.HScrollBar", "hsb", 1), ("VB.Shape", "shp", 1),
    ("VB.Line", "lin", 1), ("VB.Frame", "fra", 5),
    ("MSComctlLib.ListView", "lvw", 1),
]


class Form:
    def __init__(self, rnd, name, heavy=False):
        self.r = rnd
        self.name = name
        self.heavy = heavy  # more events per control
        self.out = []
        self.controls = []   # names for code
        self.names = set()   # control names taken
        self.events = []     # event handler headers
        self.frx_offset = 0
        self.frx_blobs = []

    def frx(self, depth, prop_name):
        size = self.r.randint(200, 1500)
        self.out.append(prop(depth, prop_name, '"%s.frx":%04X' % (self.name, self.frx_offset)))
        self.frx_blobs.append(size)
        self.frx_offset += size

    def control(self, depth, budget):
        kinds = [k for k in CONTROL_KINDS if depth < 3 or k[0] != "VB.Frame"]
        vb_class, prefix, _ = self.r.choices(kinds, weights=[k[2] for k in kinds])[0]
        base = prefix + self.r.choice(NOUNS)
        if base in self.names:
            base += str(len(self.names))
        self.names.add(base)
        array = self.r.random() < 0.18 and vb_class not in ("VB.Frame", "VB.Timer")
        count = self.r.randint(2, 5) if array else 1
        used = 0
        for index in range(count):
            self.out.append("   " * depth + "Begin %s %s " % (vb_class, base))
            start = len(self.out)
            d = depth + 1
            if vb_class in ("VB.CommandButton", "VB.Label", "VB.CheckBox",
                            "VB.OptionButton", "VB.Frame"):
                self.out.append(prop(d, "Caption", '"%s"' % self.r.choice(
                    ["&" + self.r.choice(VERBS), self.r.choice(NOUNS) + ":",
                     " ".join(self.r.choice(WORDS) for _ in range(3))])))
            if vb_class in ("VB.Label", "VB.TextBox", "VB.Frame") and self.r.random() < 0.5:
                self.out.append(prop(d, "BackColor", "&H8000000F&"))
                self.out.append(prop(d, "ForeColor", "&H00%06X&" % self.r.randint(0, 0xFFFFFF)))
            if vb_class == "VB.TextBox":
                self.out.append(prop(d, "MultiLine", "-1  'True"))
                self.out.append(prop(d, "ScrollBars", "2  'Vertical"))
            if vb_class in ("VB.PictureBox", "VB.Image"):
                self.frx(d, "Picture")
            if vb_class == "VB.ComboBox" and self.r.random() < 0.4:
                self.frx(d, "ItemData")
                self.frx(d, "List")
            if vb_class != "VB.Timer" and vb_class != "VB.Line" and self.r.random() < 0.3:
                font_block(self.r, d, self.out)
            self.out.append(prop(d, "Height", self.r.randint(20, 400) * 15))
            if array:
                self.out.append(prop(d, "Index", index))
            if vb_class == "VB.Timer":
                self.out.append(prop(d, "Interval", 1000))
            self.out.append(prop(d, "Left", self.r.randint(0, 600) * 15 + self.r.choice([0, 0, 7.5])))
            if vb_class not in ("VB.Timer", "VB.Line", "VB.Shape", "VB.Image", "VB.Label"):
                self.out.append(prop(d, "TabIndex", self.r.randint(0, 60)))
            if vb_class == "VB.TextBox":
                self.out.append(prop(d, "Text", '"%s"' % self.r.choice(["", "Text1", "0"])))
            self.out.append(prop(d, "Top", self.r.randint(0, 400) * 15))
            self.out.append(prop(d, "Width", self.r.randint(20, 600) * 15))
            used += len(self.out) - start + 2
            if vb_class == "VB.Frame":
                for _ in range(self.r.randint(1, 5)):
                    used += self.control(depth + 1, budget - used)
            self.out.append("   " * depth + "End")
        if vb_class in ("VB.CommandButton", "VB.CheckBox", "VB.OptionButton",
                        "VB.ComboBox", "VB.ListBox", "VB.TextBox", "VB.Timer"):
            event = {"VB.TextBox": "Change", "VB.Timer": "Timer",
                     "VB.ComboBox": "Click", "VB.ListBox": "DblClick"}.get(vb_class, "Click")
            args = "Index As Integer" if array else ""
            self.events.append("Private Sub %s_%s(%s)" % (base, event, args))
            if self.heavy and vb_class not in ("VB.Timer",):
                # More events of the same control, with their parameters.
                index = "Index As Integer, " if array else ""
                extra = self.r.choice([
                    ("KeyPress", "KeyAscii As Integer"),
                    ("GotFocus", ""), ("LostFocus", ""),
                    ("MouseDown", "Button As Integer, Shift As Integer, "
                                  "X As Single, Y As Single"),
                    ("KeyDown", "KeyCode As Integer, Shift As Integer")])
                params = index + extra[1] if extra[1] else args
                self.events.append("Private Sub %s_%s(%s)" % (base, extra[0], params))
        self.controls.append(base)
        return used

    def menu(self, depth):
        top = "mnu" + self.r.choice(["File", "Edit", "View", "Tools", "Help"])
        if top in self.names:
            top += str(len(self.names))
        self.names.add(top)
        self.out.append("   " * depth + "Begin VB.Menu %s " % top)
        self.out.append(prop(depth + 1, "Caption", '"&%s"' % top[3:]))
        for _ in range(self.r.randint(2, 6)):
            item = top + self.r.choice(VERBS)
            if item in self.names:
                item += str(len(self.names))
            self.names.add(item)
            self.out.append("   " * (depth + 1) + "Begin VB.Menu %s " % item)
            self.out.append(prop(depth + 2, "Caption", '"&%s..."' % item[len(top):]))
            if self.r.random() < 0.3:
                self.out.append(prop(depth + 2, "Shortcut", "^" + item[len(top)]))
            self.out.append("   " * (depth + 1) + "End")
            self.events.append("Private Sub %s_Click()" % item)
        self.out.append("   " * depth + "End")

    def description(self, budget):
        o = self.out
        o.append("VERSION 5.00")
        if self.r.random() < 0.3:
            o.append('Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"')
        o.append("Begin VB.Form %s " % self.name)
        o.append(prop(1, "BorderStyle", "1  'Fixed Single"))
        o.append(prop(1, "Caption", '"%s"' % (self.r.choice(NOUNS) + " " + self.r.choice(["Details", "List", "Entry", "Search"]))))
        o.append(prop(1, "ClientHeight", self.r.randint(200, 600) * 15))
        o.append(prop(1, "ClientLeft", 45))
        o.append(prop(1, "ClientTop", 330))
        o.append(prop(1, "ClientWidth", self.r.randint(300, 800) * 15))
        font_block(self.r, 1, o)
        self.frx(1, "Icon")
        o.append(prop(1, "LinkTopic", '"Form1"'))
        o.append(prop(1, "MaxButton", "0   'False"))
        o.append(prop(1, "ScaleHeight", 6165))
        o.append(prop(1, "ScaleWidth", 8790))
        o.append(prop(1, "StartUpPosition", "2  'CenterScreen"))
        used = len(o)
        while used < budget - 20:
            used += self.control(1, budget - used)
        for _ in range(self.r.randint(1, 3)):
            self.menu(1)
        o.append("End")
        for a, v in [("VB_Name", '"%s"' % self.name), ("VB_GlobalNameSpace", "False"),
                     ("VB_Creatable", "False"), ("VB_PredeclaredId", "True"),
                     ("VB_Exposed", "False")]:
            o.append("Attribute %s = %s" % (a, v))


def write(path, lines):
    data = (CRLF.join(lines) + CRLF).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out_dir")
    ap.add_argument("--lines", type=int, default=1_000_000)
    ap.add_argument("--forms", type=int, default=None)
    ap.add_argument("--modules", type=int, default=None)
    ap.add_argument("--seed", type=int, default=6)
    ap.add_argument("--name", default="Ledger")
    ap.add_argument("--form-heavy", action="store_true")
    args = ap.parse_args()
    scale = args.lines / 1_000_000
    heavy = args.form_heavy
    forms = args.forms if args.forms is not None else max(1, round((400 if heavy else 100) * scale))
    modules = args.modules if args.modules is not None else max(1, round((50 if heavy else 200) * scale))

    os.makedirs(args.out_dir, exist_ok=True)
    if os.listdir(args.out_dir):
        sys.exit("generate.py: %s is not empty" % args.out_dir)
    rnd = random.Random(args.seed)
    sizes = fit(rnd, forms + modules, args.lines)

    form_names, module_names = [], []
    total_lines = total_bytes = 0
    for i in range(forms):
        name = "frm%s%d" % (rnd.choice(NOUNS), i + 1)
        form_names.append(name)
        budget = sizes[i]
        f = Form(rnd, name, heavy)
        if heavy:
            f.description(max(60, min(2500, budget // 3)))
        else:
            f.description(max(60, min(900, budget // 8)))
        code = Code(rnd, f.out, f.controls, heavy)
        code.module_head(False)
        handlers = ["Private Sub Form_Load()", "Private Sub Form_Unload(Cancel As Integer)"] + f.events
        if heavy:
            handlers += ["Private Sub Form_Resize()", "Private Sub Form_Activate()"]
        while len(f.out) < budget:
            header = handlers.pop(0) if handlers else None
            code.procedure(rnd.randint(5, 30 if heavy else 60), header)
        total_lines += len(f.out)
        total_bytes += write(os.path.join(args.out_dir, name + ".frm"), f.out)
        blob = bytes(rnd.getrandbits(8) for _ in range(f.frx_offset))
        with open(os.path.join(args.out_dir, name + ".frx"), "wb") as fx:
            fx.write(blob)
        total_bytes += len(blob)

    for i in range(modules):
        name = "mod%s%d" % (rnd.choice(NOUNS), i + 1)
        module_names.append(name)
        out = ['Attribute VB_Name = "%s"' % name]
        code = Code(rnd, out, [])
        code.module_head(True)
        while len(out) < sizes[forms + i]:
            code.procedure(rnd.randint(5, 80))
        total_lines += len(out)
        total_bytes += write(os.path.join(args.out_dir, name + ".bas"), out)

    vbp = ["Type=Exe",
           "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#"
           "..\\..\\..\\..\\WINDOWS\\System32\\stdole2.tlb#OLE Automation",
           "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX"]
    vbp += ["Form=%s.frm" % n for n in form_names]
    vbp += ["Module=%s; %s.bas" % (n, n) for n in module_names]
    vbp += ['Startup="%s"' % form_names[0] if form_names else 'Startup="Sub Main"',
            'Command32=""', 'Name="%s"' % args.name, 'HelpContextID="0"',
            'CompatibleMode="0"', "MajorVer=1", "MinorVer=0", "RevisionVer=0",
            "AutoIncrementVer=0", "ServerSupportFiles=0",
            'VersionCompanyName="Example Ltd"', "CompilationType=0",
            "OptimizationType=0", "FavorPentiumPro(tm)=0", "CodeViewDebugInfo=0",
            "NoAliasing=0", "BoundsCheck=0", "OverflowCheck=0", "FlPointCheck=0",
            "FDIVCheck=0", "UnroundedFP=0", "StartMode=0", "Unattended=0",
            "Retained=0", "ThreadPerObject=0", "MaxNumberOfThreads=1"]
    vbp_path = os.path.join(args.out_dir, args.name + ".vbp")
    write(vbp_path, vbp)
    print(vbp_path)
    print("%d forms, %d modules, %d lines, %d bytes" % (forms, modules, total_lines, total_bytes),
          file=sys.stderr)


if __name__ == "__main__":
    main()
