#!/usr/bin/env python3
"""Writes res/Texts.res, the resource file of this fixture: a Win32 .res
(the empty first record, then a record per resource, each DWORD-aligned)
holding two string-table blocks and two custom data resources."""
import os
import struct


def field(value):
    # A number is $FFFF and the number; a name is UTF-16, ended by 0.
    if isinstance(value, int):
        return struct.pack("<HH", 0xFFFF, value)
    return (value + "\0").encode("utf-16-le")


def record(res_type, name, data):
    head = field(res_type) + field(name)
    head += b"\0" * (-len(head) % 4)
    # DataVersion, MemoryFlags, LanguageId (en-US), Version, Characteristics
    head += struct.pack("<IHHII", 0, 0x1030, 0x0409, 0, 0)
    out = struct.pack("<II", len(data), 8 + len(head)) + head + data
    return out + b"\0" * (-len(out) % 4)


def string_block(strings):
    # 16 counted UTF-16 strings; an empty one is just its count, 0.
    out = b""
    for i in range(16):
        s = strings.get(i, "")
        out += struct.pack("<H", len(s)) + s.encode("utf-16-le")
    return out


RT_STRING, RT_RCDATA = 6, 10
res = record(0, 0, b"")
# Strings 1 and 2 are in block 1 (1 \ 16 + 1), 101 in block 7.
res += record(RT_STRING, 1, string_block({1: "Hello", 2: "Caf\u00e9 \u20ac"}))
res += record(RT_STRING, 7, string_block({101 % 16: "Block seven"}))
res += record(RT_RCDATA, 20, b"ABC")
res += record("CUSTOM", "GREETING", b"hi\x00\xff!?")
os.makedirs(os.path.join(os.path.dirname(__file__) or ".", "res"), exist_ok=True)
with open(os.path.join(os.path.dirname(__file__) or ".", "res", "Texts.res"),
          "wb") as f:
    f.write(res)
