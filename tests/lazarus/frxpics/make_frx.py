#!/usr/bin/env python3
"""Writes frmFrx.frx: the pictures, list and texts frmFrx.frm refers to,
laid out as VB lays out a .frx (the offsets it prints are the form's).
The images are made here: solid colours, so that the test can tell them
by the pixels of a screenshot. GIF and JPEG through ImageMagick."""
import struct
import subprocess

STD_PICTURE = bytes.fromhex('0452e30b918fce119de300aa004bb851')


def picture(data, class_id=False):
    head = (STD_PICTURE if class_id else b'') + b'lt\0\0' + \
        struct.pack('<I', len(data))
    return struct.pack('<I', len(head) + len(data)) + head + data


def bitmap(rows):
    """A 24-bit bitmap; rows top first, each a list of (r, g, b)."""
    w, h = len(rows[0]), len(rows)
    pad = (w * 3 + 3) // 4 * 4 - w * 3
    px = b''.join(b''.join(bytes((b, g, r)) for r, g, b in row) + b'\0' * pad
                  for row in reversed(rows))
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(px), 2835,
                       2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 54 + len(px), 0, 0, 54) + info + px


def icon(rgb):
    """A 16 x 16 icon of 32-bit pixels, all one colour."""
    r, g, b = rgb
    xor = bytes((b, g, r, 255)) * 256
    mask = b'\0' * (4 * 16)
    dib = struct.pack('<IiiHHIIiiII', 40, 16, 32, 1, 32, 0, len(xor + mask),
                      0, 0, 0, 0) + xor + mask
    return struct.pack('<HHH', 0, 1, 1) + bytes((16, 16, 0, 0)) + \
        struct.pack('<HHII', 1, 32, len(dib), 22) + dib


def cursor(rgb):
    """The icon as a cursor (type 2), its hot spot at 3, 4."""
    data = bytearray(icon(rgb))
    data[2] = 2
    data[10:14] = struct.pack('<HH', 3, 4)
    return bytes(data)


def magick(colour, fmt):
    return subprocess.run(['convert', '-size', '20x20', 'xc:' + colour,
                           '-strip', fmt + ':-'], check=True,
                          capture_output=True).stdout


def items(strings):
    body = b''.join(struct.pack('<H', len(s)) + s.encode('cp1252')
                    for s in strings)
    width = max(len(s) for s in strings) + 1
    return struct.pack('<HH', len(strings), width) + body


RED, BLUE = (255, 0, 0), (0, 0, 255)
parts = [
    ('Form.Icon', picture(icon((255, 0, 255)))),
    ('imgRed.Picture', picture(bitmap([[RED] * 20] * 20))),
    ('imgStretch.Picture', picture(bitmap([[RED, BLUE]]))),
    ('picGif.Picture', picture(magick('lime', 'gif'))),
    ('imgJpeg.Picture', picture(magick('blue', 'jpeg'))),
    ('imgIcon.Picture', picture(icon((255, 255, 0)), class_id=True)),
    ('lstColours.ItemData', items(['0', '0', '42'])),
    ('lstColours.List', items(['Red', 'Green', 'Blue'])),
    ('txtNotes.Text', b'\x17first line\r\nsecond line'),
    ('lblLong.Caption', struct.pack('<I', 300) +
     (b'A caption too long for the form file. ' * 8)[:300]),
    ('picGif.MouseIcon', picture(cursor((0, 0, 0)))),
    ('imgRed.DragIcon', picture(icon((0, 255, 255)))),
    ('Form.Picture', picture(bitmap([[(0, 128, 128)] * 6] * 6))),
    ('fraBox.Picture', picture(bitmap([[(128, 0, 128)] * 6] * 6))),
]
out = b''
for name, data in parts:
    print('%-20s "frmFrx.frx":%04X' % (name, len(out)))
    out += data
with open('frmFrx.frx', 'wb') as f:
    f.write(out)
