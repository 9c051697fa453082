#!/usr/bin/env python3
"""Writes the seed stage files for the stage_reader fuzz target; the
stage_round_trip target reads the same seeds (its corpus is a link to them).

The files are committed; run this again only to change them:
    python3 fuzz/make_stage_corpus.py
"""
import os
import random

ROWS, COLS = 218, 448
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "stage_reader")


def write(name, text, newline="\n"):
    with open(os.path.join(OUT, name), "w", newline=newline) as f:
        f.write(text)


def full_stage():
    """A whole 218x448 stage as the editor writes it: every key, 200 enemies."""
    rnd = random.Random(1337)
    grid = [["_"] * COLS for _ in range(ROWS)]
    # Rolling ground with lava pits, a few floating platforms, crates and cover.
    height = 200
    col = 0
    while col < COLS:
        run = rnd.randint(6, 24)
        pit = rnd.random() < 0.15 and 20 < col < COLS - 30
        for c in range(col, min(COLS, col + run)):
            for r in range(height, ROWS):
                grid[r][c] = "L" if pit and r == height + 2 else ("_" if pit and r < height + 2 else "S")
        col += run
        height = max(150, min(210, height + rnd.randint(-4, 4)))
    for _ in range(60):
        r, c, w = rnd.randint(60, 190), rnd.randint(0, COLS - 12), rnd.randint(3, 10)
        for k in range(w):
            grid[r][c + k] = "P"
    for _ in range(25):
        r, c = rnd.randint(60, 195), rnd.randint(0, COLS - 5)
        for k in range(rnd.randint(1, 3)):
            grid[r][c + k] = "B"
    for _ in range(20):
        r, c = rnd.randint(60, 195), rnd.randint(0, COLS - 2)
        grid[r][c] = "C"
    for r in range(120, 140):
        grid[r][300] = "r"
    for c in range(295, 306):
        grid[119][c] = "R"
    grid[190][440] = "X"
    for c in range(COLS):
        grid[0][c] = "S"

    lines = ["# Drevin Level File v1", "LEVEL 1", "STAGE 4", "NAME The Ember Stair  ",
             "MUSIC level1_s4", "DEMON_ENABLED 1", "DEMON_SCANS 1", "DEMON_WAIT 999",
             "SHARDS_NEEDED 5", "BG 3",
             "DTRIG 1200 1900 0 30 0 2", "DTRIG 0 0 1 45.5 1 3"]
    lines.append("MAP")
    lines += ["".join(row) for row in grid]
    lines.append("END_MAP")
    for i in range(5):
        lines.append(f"SHARD shard{i} {400 + i * 800} {1500 + i * 10.5}")
    lines.append("SCROLL hint0 120 1950 Hold RUN | to cross | the pits")
    lines.append("SCROLL hint1 2400.5 1700 Hide in | cover | when the sky turns red")
    lines.append("DECO torch 200 1980")
    lines.append("DECO skull_pile 850.25 1990")
    lines.append("MPLAT 0 1000 1800 1200 1800 45.5 4 1")
    lines.append("MPLAT 1 3000 1600 3000 1400 30 3 0")
    lines.append("FIREBALL_CONFIG 1 6 1.5 1.25")
    lines.append("  LAVA 0 0 30 0 0 0 20 40 3")
    lines += ["  LAVAPT 1500 2000", "  LAVAPT 1600 2000", "  LAVAPT 1700 2050"]
    lines.append("  LAVA 1 2 12.5 1 0 0 20 40 1")
    lines.append("  LAVAPT 3500 1900")
    for i in range(200):
        lines.append("ENEMY %d %d %d %d %d %d %d %d %d %d %d %g %d" % (
            rnd.randint(0, 79), rnd.randint(0, 9), rnd.randint(0, 4470), rnd.randint(100, 2000),
            rnd.choice([40, 80, 120]), rnd.randint(0, 1), rnd.randint(0, 1), rnd.randint(0, 2),
            rnd.randint(1, 10), rnd.randint(0, 6), rnd.randint(0, 2), rnd.choice([3, 2.5, 4]),
            rnd.randint(1, 4)))
    lines.append("BOSS 3 12.5 2 8")
    return "\n".join(lines) + "\n"


def small_stage():
    rows = ["S" * 40] * 2 + ["_PCBXLRr_" + "S" * 20]
    return "\n".join(["# Drevin Level File v1", "LEVEL 1", "STAGE 1", "NAME First Steps",
                      "MUSIC level1_s1", "DEMON_ENABLED 0", "DEMON_SCANS 0", "DEMON_WAIT 999",
                      "SHARDS_NEEDED 1", "BG 0", "MAP"] + rows + [
        "# a comment inside the map", "END_MAP",
        "SHARD s0 55 120", "SCROLL sc0 30 110 Walk | Jump | Run",
        "DECO bones 10 20 0", "MPLAT 2 10 20 30 40 25 3 1",
        "ENEMY 1 0 100 150 80", "ENEMY 2 1 200 150 60 0",
        "DEMON_RANDOM 4", "DEMON_TRIGGER_X 640"]) + "\n"


def odd_values():
    return "\n".join([
        "# Drevin Level File v1", "LEVEL nan", "STAGE 99999999999", "NAME", "BG +2",
        "DEMON_WAIT inf", "DTRIG 1e39 -1e39 1 1e-50 1 7", "SHARD onlyid",
        "SCROLL x 1 2 one|two|three|four", "SCROLL y 1 2 single bar | here",
        "DECO lamp 1 2 0x10", "MPLAT 1 2 3 4 5 6 100000 1", "MPLAT 1 2 3 4 5 6 -4 1",
        "ENEMY 1 2 3 4 5 1 0 2 x 4", "\tLEVEL\t7", "LAVAPT 1 1", "UNKNOWN_KEY 1 2 3",
        "MAP", "S" * 500, "SSS", "   END_MAP  "]) + "\n"


def unsettled():
    """Lines that once took two saves to settle: objects without their first
    word, control characters in values, fireball settings off in the 7th digit."""
    return "".join(["# Drevin Level File v1\n", "NAME trailing return\r\r\n", "SHARD\n", "SHARD SH4 1 2\n",
                    "SCROLL\n", "SCROLL SC07 1 2 a | b | c\r\r\n", "DECO\n", "DECO \x01 3 4\n",
                    "SHARD \x02 5 6\n", "FIREBALL_CONFIG 1 4 2.0000001 1\n", "MUSIC \x7f\n"])


def main():
    os.makedirs(OUT, exist_ok=True)
    write("full.dat", full_stage())
    write("small.dat", small_stage())
    write("small_crlf.dat", small_stage(), newline="\r\n")
    write("header_only.dat", "# Drevin Level File v1\n")
    write("odd_values.dat", odd_values())
    write("unsettled.dat", unsettled())
    write("unclosed_map.dat", "# Drevin Level File v1\nLEVEL 2\nMAP\nSSSS\n__BB\nLEVEL 5\n")


if __name__ == "__main__":
    main()
