#!/usr/bin/env python3
"""Writes res/Pics.res, this fixture's resource file: bitmap 101 (a .bmp
without its 14-byte file header, as RT_BITMAP holds it) and icon group
201 with its one image, RT_ICON 1 (the .ico's entry with the image's id
in place of its offset)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
images = os.path.join(here, "..", "pictures", "images")


def field(value):
    if isinstance(value, int):
        return struct.pack("<HH", 0xFFFF, value)
    return (value + "\0").encode("utf-16-le")


def record(res_type, name, data):
    head = field(res_type) + field(name)
    head += b"\0" * (-len(head) % 4)
    head += struct.pack("<IHHII", 0, 0x1030, 0x0409, 0, 0)
    out = struct.pack("<II", len(data), 8 + len(head)) + head + data
    return out + b"\0" * (-len(out) % 4)


RT_BITMAP, RT_ICON, RT_GROUP_ICON = 2, 3, 14
bmp = open(os.path.join(images, "dot.bmp"), "rb").read()
ico = open(os.path.join(images, "dot.ico"), "rb").read()
count = struct.unpack_from("<H", ico, 4)[0]
res = record(0, 0, b"")
res += record(RT_BITMAP, 101, bmp[14:])
group = ico[:6]
for i in range(count):
    entry = ico[6 + 16 * i:6 + 16 * (i + 1)]
    size, offset = struct.unpack_from("<II", entry, 8)
    res += record(RT_ICON, i + 1, ico[offset:offset + size])
    group += entry[:12] + struct.pack("<H", i + 1)
res += record(RT_GROUP_ICON, 201, group)
os.makedirs(os.path.join(here, "res"), exist_ok=True)
with open(os.path.join(here, "res", "Pics.res"), "wb") as f:
    f.write(res)
