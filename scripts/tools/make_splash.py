#!/usr/bin/env python3
"""Draws the splash picture (bitmap 246, 480x320) as a PNG, with no outside modules."""
import struct, sys, zlib

W, H = 480, 320
FONT = {  # 5x7 glyphs, one string per row
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'I': ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    '/': ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    ' ': ["00000"] * 7,
}

pixels = [[(0, 0, 0)] * W for _ in range(H)]
for y in range(H):
    for x in range(W):
        t = y / H
        pixels[y][x] = (int(16 + 30 * t), int(60 + 70 * t), int(120 + 90 * t))

def rect(x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            pixels[y][x] = c

def text(s, x, y, scale, c):
    for ch in s:
        g = FONT[ch]
        for r, row in enumerate(g):
            for col, bit in enumerate(row):
                if bit == '1':
                    rect(x + col * scale, y + r * scale, x + (col + 1) * scale, y + (r + 1) * scale, c)
        x += 6 * scale

def centred(s, y, scale, c):
    text(s, (W - len(s) * 6 * scale + scale) // 2, y, scale, c)

# A ladder rung motif: two rails and contacts.
rect(40, 40, 44, 140, (220, 230, 240))
rect(436, 40, 440, 140, (220, 230, 240))
for y in (70, 110):
    rect(44, y, 436, y + 2, (220, 230, 240))
    for x in (120, 200):
        rect(x, y - 12, x + 3, y + 14, (255, 210, 80))
        rect(x + 14, y - 12, x + 17, y + 14, (255, 210, 80))
    rect(340, y - 10, 362, y + 12, (255, 210, 80))
    rect(344, y - 6, 358, y + 8, (40, 90, 160))
centred("VARNIX VUVOVOVIR", 175, 4, (255, 255, 255))
centred("HX5 / HX5E / HX5S", 225, 2, (200, 220, 255))
centred("V2.1.2", 265, 3, (255, 210, 80))

raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in pixels)
def chunk(tag, data):
    return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) \
    + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
