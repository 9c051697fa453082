#!/usr/bin/env python3
"""Writes data/icon32.png: a soul shard in a flame on a dark ember tile.

The picture is character art; run this again after editing it.
"""
import os
import struct
import zlib

PALETTE = {
    '.': (0, 0, 0, 0),          # transparent
    'k': (26, 6, 10, 255),      # outline
    'd': (70, 12, 16, 255),     # dark red rock
    'r': (150, 24, 18, 255),    # red flame
    'o': (235, 96, 20, 255),    # orange flame
    'y': (255, 200, 60, 255),   # yellow flame
    'g': (255, 215, 90, 255),   # shard gold
    'G': (200, 140, 30, 255),   # shard shade
    'w': (255, 250, 220, 255),  # shard core
}

ART = [
    "................................",
    "..............kk................",
    ".............krk........kk......",
    "............krrk.......krk......",
    "...........krork......krrk......",
    "....kk.....kroork....kroork.....",
    "...krk....kroyork...krooork.....",
    "...krrk...kroyyork.kroyyrk......",
    "...kroork.kroyyyorkkroyyork.....",
    "...kroyorkkroyyyyorrroyyork.....",
    "....kroyorroyyyyyyoooyyyork.....",
    "....kroyyoooyykkyyyyyyyyork.....",
    ".....kroyyyyykggkyyyyyyyork.....",
    ".....kroyyyykgwggkyyyyyoork.....",
    "....krooyyykgwwgGGkyyyyoork.....",
    "....kroyyyykgwwggGGkyyyyork.....",
    "...krooyyykggwgggGGGkyyyorrk....",
    "...kroyyyykgggggGGGGkyyyyork....",
    "...kroyyyyykgggGGGGkyyyyyorrk...",
    "..krooyyyyyykggGGGkyyyyyyoork...",
    "..kroooyyyyyykgGGkyyyyyyooork...",
    "..krrooyyyyyyykGkyyyyyyyoorrk...",
    "..kdrroooyyyyyykyyyyyyoooorrdk..",
    "..kddrrooooyyyyyyyyyoooorrrddk..",
    "..kdddrrroooooooooooooorrrdddk..",
    "...kdddrrrrooooooooorrrrrdddk...",
    "...kkddddrrrrrrrrrrrrrrdddddk...",
    ".....kkddddddddddddddddddkk.....",
    ".......kkkddddddddddddkkk.......",
    "..........kkkkkkkkkkkk..........",
    "................................",
    "................................",
]


def png(width, height, rows):
    raw = b''.join(b'\x00' + bytes(c for px in row for c in px) for row in rows)
    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    assert len(ART) == 32 and all(len(r) == 32 for r in ART)
    rows = [[PALETTE[c] for c in line] for line in ART]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'icon32.png')
    with open(out, 'wb') as f:
        f.write(png(32, 32, rows))


if __name__ == '__main__':
    main()
