#!/usr/bin/env python3
"""Builds the stages the game ships, data/1-1.dat to data/1-4.dat.

Each stage below is drawn with a few shapes on the world's grid (rock carved
into caves, ledges, platforms, lava) and furnished with shards, hint scrolls,
enemies, decorations and the rest. The files come out exactly as the level
editor writes them, so opening one in the editor and saving it changes
nothing (the tests check this).

    python3 scripts/make_stages.py           # writes data/1-1.dat .. 1-4.dat
    python3 scripts/make_stages.py --check   # fails when a file differs
    python3 scripts/make_stages.py --show N  # prints stage N's tiles

Units: tiles are 10 world px; (col, row) counts from the world's top left;
the world is 448 columns by 218 rows. Every stage sits at the bottom of the
world, so a fall into a pit leaves the world (and costs a life).

Figures the layouts rely on (the player's physics):
  - a held jump rises 99.75 px: a wall of 9 tiles can be jumped, 10 cannot;
  - a walking jump covers about 90 px, a running jump about 180 px on the level;
  - the player is 10 px wide and 18 px tall.

Rules the stages keep for a player who plays them as they teach (the tests
in tests/ShippedStagesPlayTest.cpp and tests/ShippedStagesTest.cpp play and
check them):
  - a hint scroll stands where nothing reaches its reader: while a hint is
    open the player stands still but enemies, lava flows and platforms go on;
  - every cover block has a side no walker reaches: walkers turn only at the
    ends of their beat, at rock and at ledge ends, so they walk straight
    through cover blocks;
  - flyers keep to open air: a sine-wave flyer crosses the whole world at its
    height and a swooper follows the player through rock, so the stages use
    flyers that circle over a stretch of open air;
  - a boss's hall has an entrance out of its reach, where a player arriving at
    any time can stop, watch it and choose when to go in, and a player who
    walks straight there sees it drop in.
"""

import argparse
import os
import random
import re
import sys

ROWS, COLS = 218, 448
TILE = 10
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')

AIR, ROCK, PLATFORM, COVER, CRATE, EXIT, LAVA, ROPE_PLATFORM, ROPE = range(9)
FILE_CHARS = '_SPCBXLRr'

def enemy_sizes():
    """(width, height) of each enemy type, read from the game's enemy table,
    to stand an enemy on the floor under the cell it is placed in."""
    row = re.compile(r'^\s*\{"[^"]*",\s*\{[^}]*\},\s*\d+,\s*[\d.]+f,\s*([\d.]+)f,\s*([\d.]+)f,.*//\s*(\d+)\s*$')
    sizes = {}
    with open(os.path.join(HERE, '..', 'core', 'EnemyTypes.cpp')) as f:
        for line in f:
            m = row.match(line)
            if m:
                sizes[int(m.group(3))] = (int(float(m.group(1))), int(float(m.group(2))))
    assert sorted(sizes) == list(range(80)), 'the enemy table was not read whole'
    return sizes


ENEMY_SIZE = enemy_sizes()


def num(v):
    """A number as the editor's stream writes a float (at most six significant digits)."""
    text = '%g' % v
    return '0' if text == '-0' else text


class Stage:
    def __init__(self, number, name, background, music=None):
        self.number = number
        self.name = name
        self.background = background
        self.music = music or 'stage%d' % number
        self.demon_enabled = False
        self.demon_scans = False
        self.demon_wait = 999.0
        self.shards_needed = 1
        self.triggers = []     # (x, y, mode, seconds, random, level)
        self.grid = [[ROCK] * COLS for _ in range(ROWS)]
        self.shards = []       # (x, y)
        self.scrolls = []      # (x, y, line1, line2, line3)
        self.decorations = []  # (kind, x, y, behind)
        self.platforms = []    # (x0, y0, x1, y1, speed, width, start_at_a)
        self.lava_zones = []   # (flow speed, dormant, [(x, y), ...])
        self.enemies = []      # dicts of the ENEMY values
        self.boss = None       # (variant, entry delay, entry mode, hit points)
        self.first_shard = 1   # ids run on from stage to stage: SH1.., SC01..
        self.first_scroll = 1

    # --- tiles -----------------------------------------------------------
    def fill(self, c0, r0, c1, r1, code):
        """Sets every cell of the box from (c0, r0) to (c1, r1), both inclusive."""
        for r in range(min(r0, r1), max(r0, r1) + 1):
            for c in range(min(c0, c1), max(c0, c1) + 1):
                self.grid[r][c] = code

    def carve(self, c0, r0, c1, r1):
        self.fill(c0, r0, c1, r1, AIR)

    def rock(self, c0, r0, c1, r1):
        self.fill(c0, r0, c1, r1, ROCK)

    def ledge(self, c, r, width, code=PLATFORM):
        self.fill(c, r, c + width - 1, r, code)

    def set(self, c, r, code):
        self.grid[r][c] = code

    def shaft(self):
        """The way down to the spawn: column 5 opened from row 10 down to the
        first open cell, so the game finds the spawn on the stage's own floor."""
        r = 10
        while self.grid[r][5] != AIR:
            self.grid[r][5] = AIR
            r += 1

    def teeth(self, c0, c1, row, seed, depth=(0, 2), width=(2, 5)):
        """Roughens the ceiling whose lowest rock row is `row` over columns c0..c1:
        runs of 2 to 5 columns hang 0 to 2 tiles lower, so a cave roof is no ruler line."""
        rng = random.Random(seed)
        c = c0
        while c <= c1:
            run = rng.randint(*width)
            drop = rng.randint(*depth)
            self.fill(c, row + 1, min(c + run - 1, c1), row + drop, ROCK) if drop else None
            c += run

    def floor_cells(self, c0, c1, r0=0, r1=ROWS - 2):
        """The air cells of columns c0..c1, rows r0..r1, that stand on rock."""
        return [(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1)
                if self.grid[r][c] == AIR and self.grid[r + 1][c] == ROCK]

    def ceiling_cells(self, c0, c1, r0=1, r1=ROWS - 1):
        """The air cells of columns c0..c1, rows r0..r1, under rock."""
        return [(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1)
                if self.grid[r][c] == AIR and self.grid[r - 1][c] == ROCK]

    def scatter(self, kinds, cells, seed, gap=(5, 11), anchor='floor', keep_clear=(), dy=0):
        """Puts one of `kinds` on every few cells of `cells` (taken left to right),
        skipping cells within two columns of anything in `keep_clear`; `dy`
        moves each up or down (a wall torch hangs above the floor)."""
        rng = random.Random(seed)
        cells = sorted(cells)
        next_col = cells[0][0] + rng.randint(0, gap[1]) if cells else 0
        for c, r in cells:
            if c < next_col:
                continue
            if any(abs(c - k) <= 2 for k in keep_clear):
                continue
            self.deco(rng.choice(kinds), c, r, anchor=anchor, dy=dy)
            next_col = c + rng.randint(*gap)

    # --- things, placed by cell ------------------------------------------
    def shard(self, c, r):
        self.shards.append((c * TILE + 5, r * TILE + 5))

    def scroll(self, c, r, line1, line2='', line3=''):
        for line in (line1, line2, line3):
            assert len(line) <= 38 and '|' not in line and "'" not in line, line
        self.scrolls.append((c * TILE + 5, r * TILE + 5, line1, line2, line3))

    def deco(self, kind, c, r, anchor='floor', behind=True, dx=0, dy=0):
        """`anchor`: 'floor' stands the decoration on the cell's bottom edge,
        'ceiling' hangs it from the cell's top edge, 'centre' centres it."""
        y = {'floor': r * TILE + TILE, 'ceiling': r * TILE, 'centre': r * TILE + 5}[anchor]
        self.decorations.append((kind, c * TILE + 5 + dx, y + dy, behind))

    def enemy(self, kind, pattern, c, r, range_px=80, flying=False, reverse_at_edge=True, fires=False,
              fire_speed=0, fire_rate=1, fire_direction=6, fire_size=0, hound_cycles=2):
        """Stands a walker on the floor under cell (c, r); a flier is centred in the cell."""
        w, h = ENEMY_SIZE[kind]
        x = c * TILE + 5 - w // 2
        y = r * TILE + 5 - h // 2 if flying else r * TILE + TILE - h
        self.enemies.append(dict(type=kind, pattern=pattern, x=x, y=y, range=range_px,
                                 reverse=reverse_at_edge, fires=fires, speed=fire_speed,
                                 rate=fire_rate, direction=fire_direction, size=fire_size,
                                 duration=3.0, cycles=hound_cycles))

    def platform(self, c0, r0, c1, r1, speed=30, width=3, start_at_a=True):
        """A moving platform whose top-left travels between cells (c0, r0) and (c1, r1)."""
        self.platforms.append((c0 * TILE, r0 * TILE, c1 * TILE, r1 * TILE, speed, width, start_at_a))

    def lava_zone(self, points, flow_speed=30, dormant=False):
        self.lava_zones.append((flow_speed, dormant, points))

    def trigger_at(self, c, r, level):
        self.triggers.append((c * TILE + 5, r * TILE + 5, 0, 30.0, False, level))

    def trigger_after(self, seconds, level, random=False):
        self.triggers.append((0, 0, 1, seconds, random, level))

    # --- output ----------------------------------------------------------
    def text(self):
        """The stage file, line for line as the editor writes it."""
        out = ['# Drevin Level File v1',
               'LEVEL 1',
               'STAGE %d' % self.number,
               'NAME ' + self.name,
               'MUSIC ' + self.music,
               'DEMON_ENABLED %d' % self.demon_enabled,
               'DEMON_SCANS %d' % self.demon_scans,
               'DEMON_WAIT ' + num(self.demon_wait),
               'SHARDS_NEEDED %d' % self.shards_needed,
               'BG %d' % self.background]
        for x, y, mode, seconds, random, level in self.triggers:
            out.append('DTRIG %d %d %d %s %d %d' % (x, y, mode, num(seconds), random, level))
        out.append('MAP')
        out += [''.join(FILE_CHARS[code] for code in row) for row in self.grid]
        out.append('END_MAP')
        # Shards and scrolls numbered in the order they are met, left to right.
        for i, (x, y) in enumerate(sorted(self.shards)):
            out.append('SHARD SH%d %s %s' % (self.first_shard + i, num(x), num(y)))
        for i, (x, y, l1, l2, l3) in enumerate(sorted(self.scrolls)):
            out.append('SCROLL SC%02d %s %s %s | %s | %s' % (self.first_scroll + i, num(x), num(y), l1, l2, l3))
        for kind, x, y, behind in self.decorations:
            out.append('DECO %s %s %s%s' % (kind, num(x), num(y), '' if behind else ' 0'))
        for i, (x0, y0, x1, y1, speed, width, start_at_a) in enumerate(self.platforms):
            out.append('MPLAT %d %s %s %s %s %s %d %d' % (i + 1, num(x0), num(y0), num(x1), num(y1), num(speed),
                                                        width, start_at_a))
        for flow, dormant, points in self.lava_zones:
            out.append('LAVA 0 0 %s %d 0 0 20 40 %d' % (num(flow), dormant, len(points)))
            out += ['  LAVAPT %d %d' % p for p in points]
        for e in self.enemies:
            out.append('ENEMY %d %d %d %d %d %d %d %d %d %d %d %s %d' % (
                e['type'], e['pattern'], e['x'], e['y'], e['range'], e['reverse'], e['fires'], e['speed'],
                e['rate'], e['direction'], e['size'], num(e['duration']), e['cycles']))
        if self.boss:
            variant, delay, mode, hp = self.boss
            out.append('BOSS %d %s %d %d' % (variant, num(delay), mode, hp))
        return '\n'.join(out) + '\n'

    def spawn_row(self):
        """The row the game stands the player on (the spawn rule)."""
        for r in range(10, ROWS - 1):
            if self.grid[r][5] not in (AIR, LAVA):
                return r
        return None

    def show(self, top):
        glyphs = '.#=CBX~-|'
        for r in range(top, ROWS):
            print('%3d %s' % (r, ''.join(glyphs[code] for code in self.grid[r])))


# ---------------------------------------------------------------------------
# Stage 1: Cinder Steps (Infernal Caverns I). KEL lands at the foot of the
# shaft he was dragged down and learns to walk, jump, stomp, run and push a
# crate on the way to the first portal. Five shards; the demon stays away.
# ---------------------------------------------------------------------------
def cinder_steps():
    s = Stage(1, 'Cinder Steps', background=0)
    floor = 212      # top row of the lower floor
    upper = 201      # top row of the upper floor: eleven tiles up, one more than a jump

    # The landing: a low cave under the shaft, its roof in view.
    s.carve(1, 202, 22, floor - 1)
    s.teeth(1, 22, 201, seed=11, depth=(0, 1))
    s.rock(15, floor - 2, 17, floor - 1)          # a two-tile step to jump
    s.scroll(8, floor - 1, 'WALK: ARROWS, A/D OR LEFT STICK.', 'GATHER EVERY SOUL SHARD', 'TO OPEN THE EXIT PORTAL.')
    s.scroll(12, floor - 1, 'JUMP: SPACE, UP, W OR A BUTTON.', 'HOLD IT DOWN TO JUMP HIGHER,', 'LET GO EARLY FOR A SHORT HOP.')

    # The cave opens up: a four-tile step, and the first shard on a ledge
    # that only a held jump reaches.
    s.carve(23, 195, 40, floor - 1)
    s.teeth(23, 40, 194, seed=12)
    s.rock(26, floor - 4, 40, floor - 1)
    s.ledge(31, 200, 4)
    s.shard(32, 199)

    # The hall of the first enemies: two walkers and a larva that takes two
    # stomps, a shard on a ledge above them.
    s.carve(41, 199, 84, floor - 1)
    s.carve(60, 196, 70, 198)                     # headroom over the ledge
    s.teeth(41, 59, 198, seed=13)
    s.teeth(71, 84, 198, seed=14)
    s.rock(57, floor - 3, 59, floor - 1)
    s.ledge(63, 205, 4)
    s.scroll(42, floor - 1, 'LAND ON AN ENEMY TO STOMP IT.', 'TOUCHING IT ANY OTHER WAY HURTS.',
             'BIGGER ONES TAKE TWO STOMPS.')
    s.enemy(0, 0, 50, floor - 1, range_px=50)
    s.enemy(0, 0, 68, floor - 1, range_px=40)
    s.enemy(23, 0, 78, floor - 1, range_px=30)
    s.shard(64, 204)

    # The chasm: only a running jump clears it, and its shard hangs where
    # the jump peaks.
    s.carve(85, 196, 96, ROWS - 1)
    s.scroll(84, floor - 1, 'RUN: HOLD SHIFT OR A SHOULDER BUTTON.', 'A RUNNING JUMP CLEARS WIDE GAPS.', 'FALL IN AND YOU ARE LOST.')
    s.shard(91, 201)

    # The crate under the cliff.
    s.carve(97, 199, 124, floor - 1)
    s.carve(108, 193, 124, 198)                   # headroom for the climb
    s.teeth(97, 107, 198, seed=15)
    s.scroll(101, floor - 1, 'WALK INTO THE CRATE TO PUSH IT.', 'PUSH IT TO THE CLIFF, STAND ON IT,',
             'AND JUMP FOR THE LEDGE ABOVE.')
    s.set(120, floor - 1, CRATE)

    # The upper galleries: platforms up to the last shards, a pit, the exit.
    s.carve(125, 186, 198, upper - 1)
    s.carve(133, 181, 168, 185)                   # headroom over the platforms
    s.teeth(125, 132, 185, seed=16, depth=(0, 3))
    s.teeth(133, 168, 180, seed=17, depth=(0, 2))
    s.teeth(169, 198, 185, seed=18, depth=(0, 3))
    s.ledge(137, 195, 5)
    s.ledge(148, 191, 5)
    s.ledge(160, 194, 5)
    s.carve(177, upper, 182, ROWS - 1)            # a pit in the gallery floor
    s.ledge(186, 195, 4)
    s.enemy(3, 1, 143, upper - 1, range_px=40)
    s.enemy(20, 0, 170, upper - 1, range_px=50)
    s.enemy(5, 8, 128, 194, flying=True, range_px=50)  # a bat fluttering over the cliff top
    s.enemy(0, 0, 191, upper - 1, range_px=30)
    s.shard(150, 189)
    s.shard(187, 193)
    s.set(196, upper - 1, EXIT)

    # Furnishing: the landing's torch and cobwebs, stalactites on every
    # roof, rubble and bones on the floors, embers seeping from the walls.
    s.deco('torch', 3, 206, anchor='centre')
    s.deco('web', 2, 203, anchor='centre')
    s.deco('chain', 5, 200, anchor='ceiling')
    s.deco('bone_pile', 20, floor - 1)
    s.deco('torch', 42, 206, anchor='centre')
    s.deco('torch', 83, 206, anchor='centre')
    s.deco('bg_crevice', 90, 208, anchor='centre')
    s.deco('bg_crevice', 92, 213, anchor='centre')
    s.deco('torch', 126, 205, anchor='centre')
    s.deco('torch', 123, 196, anchor='centre')
    s.deco('coal_shrine', 194, upper - 1)
    s.deco('torch', 198, 196, anchor='centre')
    s.deco('ember_vein', 33, 210, anchor='centre', behind=False)
    s.deco('ember_vein', 58, 214, anchor='centre', behind=False)
    s.deco('ember_vein', 130, 206, anchor='centre', behind=False)
    s.deco('crack_wall', 125, 209, anchor='centre', behind=False)
    s.deco('ember_vein', 160, 205, anchor='centre', behind=False)
    s.scatter(['torch'], s.floor_cells(30, 190), seed=9, gap=(18, 26), dy=-24, keep_clear=[42, 83, 123, 126])
    s.scatter(['chain', 'web', 'chain'], s.ceiling_cells(41, 124), seed=10, gap=(9, 15), anchor='ceiling')
    s.scatter(['stalactite'], s.ceiling_cells(1, 198), seed=1, gap=(4, 9), anchor='ceiling')
    s.scatter(['skull', 'rock', 'ash_drift', 'stalagmite', 'rock'], s.floor_cells(1, 198), seed=2, gap=(6, 13),
              keep_clear=[5, 8, 12, 42, 84, 101, 120, 196])
    return s


# ---------------------------------------------------------------------------
# Stage 2: The Molten Crossing (Lava Abyss II). Lava pools and their
# fireballs, islands in a lava lake, a moving platform over a wider one and
# a lift up a chimney; crabs, blobs, hoppers and a flyer; and the demon,
# who comes on his own time, with green cover blocks along the whole way.
# Six shards, two of them out of reach but from a moving platform.
# ---------------------------------------------------------------------------
def molten_crossing():
    s = Stage(2, 'The Molten Crossing', background=5)
    s.demon_enabled = True
    s.demon_scans = True
    floor = 210      # top row of the shore floors
    lake = 213       # the lava lakes' surface row, three below the shores
    upper = 194      # top row of the last level, reached up the chimney

    # Arrival: two small pools set in the floor.
    s.carve(1, 199, 33, floor - 1)
    s.teeth(1, 33, 198, seed=21)
    s.ledge(12, floor, 2, LAVA)
    s.ledge(21, floor, 3, LAVA)
    s.scroll(7, floor - 1, 'LAVA BURNS WHOEVER TOUCHES IT', 'AND SPITS FIREBALLS INTO THE AIR.',
             'JUMP CLEAR OF BOTH.')
    s.scroll(27, floor - 1, 'EDGES GLOWING RED: THE DEMON COMES.', 'STAND OR CROUCH AGAINST A GREEN BLOCK',
             'LIKE THIS ONE UNTIL THE BEAM PASSES.')
    s.set(30, floor - 1, COVER)                   # the first cover, beside its hint
    s.shard(22, 205)
    s.enemy(6, 0, 17, floor - 1, range_px=25)

    # The island lake: rock pillars standing out of the lava.
    s.carve(34, 195, 78, lake - 1)
    s.teeth(34, 78, 194, seed=22, depth=(0, 3))
    s.ledge(34, lake, 45, LAVA)
    for c, top in ((38, 209), (45, 207), (52, 205), (59, 208), (66, 209), (72, 210)):
        s.rock(c, top, c + 1, lake)
    s.shard(52, 203)
    s.enemy(29, 1, 66, 208, range_px=5)

    # The platform lake: a plank carries KEL across; the pillars are the
    # hard way round. The shard above the middle is only reached from the plank.
    s.carve(79, 191, 124, lake - 1)
    s.rock(79, floor, 83, lake)
    s.rock(118, floor, 124, lake)
    s.ledge(84, lake, 34, LAVA)
    for c, top in ((92, 209), (101, 209), (110, 210)):
        s.rock(c, top, c, lake)
    s.platform(84, 207, 110, 207, speed=40, width=4)
    s.scroll(80, floor - 1, 'A MOVING PLATFORM CARRIES WHOEVER', 'STANDS ON IT. JUMP ON AS IT COMES,',
             'JUMP OFF BEFORE IT TURNS BACK.')
    s.shard(97, 195)
    s.set(83, floor - 1, COVER)                   # cover on either shore
    s.set(122, floor - 1, COVER)

    # The ember gallery: lava trenches, cover every few steps, and its
    # wardens, each walking a beat that stops a tile or more short of a
    # cover block's far side (walkers pass through cover blocks).
    s.carve(125, 198, 195, floor - 1)
    s.teeth(125, 195, 197, seed=23)
    s.ledge(140, floor, 3, LAVA)
    s.ledge(163, floor, 4, LAVA)
    s.ledge(176, floor, 2, LAVA)
    s.ledge(162, 204, 6)
    s.set(134, floor - 1, COVER)
    s.set(157, floor - 1, COVER)
    s.set(158, floor - 1, COVER)
    s.set(186, floor - 1, COVER)
    s.enemy(27, 0, 129, floor - 1, range_px=15)
    s.enemy(6, 0, 150, floor - 1, range_px=30)
    s.enemy(29, 1, 172, floor - 1, range_px=20)
    s.enemy(13, 0, 191, floor - 1, range_px=15)
    s.enemy(4, 8, 170, 200, flying=True, range_px=50)
    s.shard(165, 202)

    # The chimney: a lift rides up past the last level to a shard over it;
    # ledges climb the same way without it.
    s.carve(196, 176, 203, floor - 1)
    s.carve(204, 184, 214, floor - 1)
    s.ledge(205, 203, 4)
    s.ledge(210, 197, 4)
    s.ledge(196, floor, 4, AIR)                   # the lift's berth, flush with the floor
    s.platform(196, floor, 196, 190, speed=40, width=4)
    s.shard(198, 179)
    s.enemy(13, 0, 210, floor - 1, range_px=20)

    # The last level: one more lava pool under a ledge, and the exit.
    s.carve(215, 180, 279, upper - 1)
    s.teeth(215, 279, 179, seed=24)
    s.ledge(232, upper, 4, LAVA)
    s.ledge(250, upper, 6, LAVA)
    s.ledge(249, 188, 8)
    s.set(242, upper - 1, COVER)
    s.set(265, upper - 1, COVER)
    s.enemy(27, 0, 246, upper - 1, range_px=15)
    s.enemy(29, 1, 262, upper - 1, range_px=20)
    s.enemy(4, 8, 253, 184, flying=True, range_px=60)
    s.shard(252, 186)
    s.set(276, upper - 1, EXIT)

    # The shores smoulder.
    for c in (33, 79, 84, 118, 124, 203):
        s.deco('fire_geyser', c, floor - 1)
    s.deco('hellfire_bowl', 200, 186, anchor='centre')
    s.deco('ember_float', 212, 190, anchor='centre')
    s.deco('ember_float', 270, 189, anchor='centre')
    s.scatter(['lava_fall', 'stalactite', 'stalactite'], s.ceiling_cells(1, 279), seed=3, gap=(5, 10),
              anchor='ceiling')
    # Nothing on these floors looks like a rock that is not one: ash drifts
    # do, and they hide no one.
    s.scatter(['slag_heap', 'obsidian_shard', 'skull'], s.floor_cells(1, 279), seed=4,
              gap=(7, 14), keep_clear=[5, 7, 27, 30, 80, 83, 122, 134, 157, 186, 242, 265, 276])
    return s


# ---------------------------------------------------------------------------
# Stage 3: The Ossuary Stair (Bone Cathedral III). Lava creeps along the
# nave floor toward KEL; a bell in the chapel calls the demon, and later he
# comes by himself; armoured dead that cannot be stomped, and archers and
# acolytes that shoot. Six shards.
# ---------------------------------------------------------------------------
def ossuary_stair():
    s = Stage(3, 'The Ossuary Stair', background=10)
    s.demon_enabled = True
    s.demon_scans = True
    nave = 212       # the nave's floor, where the lava flows
    chapel = 206     # the chapel's raised floor
    crypt = 214      # the crypt's floor at the foot of the stair
    dais = 204       # the altar's floor and the exit

    # The narthex: an armoured skeleton shows what a stomp cannot do.
    s.carve(1, 199, 34, 209)
    s.teeth(1, 34, 198, seed=31)
    s.scroll(8, 209, 'SOME FOES WEAR ARMOUR OR SPIKES:', 'A STOMP DOES THEM NO HARM.',
             'JUMP OVER THEM OR KEEP AWAY.')
    s.enemy(32, 0, 20, 209, range_px=50)
    s.ledge(13, 204, 4)
    s.shard(14, 202)
    s.set(31, 209, COVER)

    # The nave: the lava pours down the far wall and creeps west along the
    # floor. It flows on while a hint is read, so it creeps slowly enough
    # that a player who reads the hints on the way and waits out the knight
    # still finds the floor's shard dry: its flood reaches the shard about
    # 40 s after GO. The hint about the lava is read on the narthex sill,
    # out of its reach; the ledges above stay dry.
    s.carve(35, 194, 107, nave - 1)
    s.teeth(35, 107, 193, seed=32, depth=(0, 3))
    for c0, row, width in ((44, 206, 5), (54, 206, 6), (65, 204, 5), (77, 206, 5), (89, 205, 5), (100, 206, 5)):
        s.ledge(c0, row, width)
    s.lava_zone([(1075, 1985), (1075, 2117), (355, 2117)], flow_speed=15)
    s.scroll(33, 209, 'MOLTEN STREAMS CREEP ALONG THE', 'FLOOR. GRAB WHAT YOU CAN, THEN',
             'KEEP TO THE LEDGES ABOVE.')
    s.shard(52, nave - 1)
    s.shard(67, 200)
    s.enemy(33, 0, 72, nave - 1, range_px=40)
    # Cover up on the ledges, and what counts as cover beside the first.
    s.scroll(55, 205, 'ROCKS, STALAGMITES AND BONE PILES', 'HIDE YOU TOO, BUT ONLY WHILE YOU',
             'CROUCH ON THEM. SKULLS DO NOT HIDE.')
    s.deco('bone_pile', 58, 205)
    s.deco('bone_pile', 103, 205)
    s.enemy(36, 0, 79, 205, range_px=15, fires=True, fire_speed=0, fire_rate=1, fire_direction=4)

    # The chapel: stepping before the bell calls the demon. Alcoves with
    # cover blocks line its floor.
    s.carve(108, 194, 160, chapel - 1)
    s.teeth(108, 160, 193, seed=33)
    s.scroll(111, chapel - 1, 'THE BELL AHEAD CALLS THE DEMON.', 'WHEN IT RINGS, GET AGAINST A GREEN',
             'COVER BLOCK UNTIL THE BEAM PASSES.')
    for c in (117, 129, 146, 156):
        s.set(c, chapel - 1, COVER)
    s.trigger_at(137, chapel - 1, level=2)
    s.ledge(139, 200, 5)
    s.shard(141, 198)
    s.enemy(32, 0, 151, chapel - 1, range_px=20)  # keeps clear of the alcoves

    # The crypt stair: down to a gutter of falling lava, past the archer's
    # line of fire, and up again. The demon returns here in his own time.
    s.carve(161, 194, 235, crypt - 1)
    s.teeth(161, 235, 193, seed=34)
    for i, c in enumerate(range(161, 177, 4)):
        s.rock(c, chapel + 2 * i, c + 3, crypt - 1)
    s.ledge(197, crypt, 4, AIR)
    s.ledge(197, crypt + 1, 4, ROCK)
    s.lava_zone([(1975, 1950), (1975, 2145), (2005, 2145)], flow_speed=40)
    for i, c in enumerate(range(220, 236, 4)):
        s.rock(c, crypt - 2 - 2 * i, c + 3, crypt - 1)
    s.ledge(210, 202, 5)
    s.trigger_after(70, level=3, random=True)
    s.enemy(34, 0, 189, crypt - 1, range_px=30)
    s.enemy(37, 0, 210, crypt - 1, range_px=30)
    s.enemy(39, 0, 212, 201, range_px=10, fires=True, fire_speed=1, fire_rate=1, fire_direction=1)
    s.enemy(5, 8, 204, 199, flying=True, range_px=60)  # a bat over the gutter
    s.shard(190, crypt - 3)
    s.set(183, crypt - 1, COVER)
    s.set(217, crypt - 1, COVER)

    # The altar: candles, the dead's last watch, and the exit.
    s.carve(236, 192, 299, dais - 1)
    s.teeth(236, 299, 191, seed=35)
    s.ledge(255, 198, 5)
    s.enemy(36, 0, 262, dais - 1, range_px=40)
    s.enemy(32, 0, 280, dais - 1, range_px=30)
    s.shard(257, 196)
    s.set(249, dais - 1, COVER)
    s.set(288, dais - 1, COVER)
    s.set(296, dais - 1, EXIT)

    # Where the lava breaks in, the bell, the altar and the dead's fittings.
    s.deco('lava_fall', 107, 200, anchor='ceiling')
    s.deco('lava_fall', 107, 205, anchor='ceiling')
    s.deco('bg_lava_glow', 104, 209, anchor='centre')
    s.deco('bg_lava_glow', 197, 210, anchor='centre')
    s.deco('plague_bell', 137, 196, anchor='ceiling')
    s.deco('crimson_altar', 292, dais - 1)
    for c in (287, 290, 294, 298):
        s.deco('candle', c, dais - 1)
    for c0, row, width in ((44, 206, 5), (65, 204, 5), (89, 205, 5), (139, 200, 5), (210, 202, 5), (255, 198, 5)):
        s.deco('candle', c0 + width - 1, row - 1)
    for c in (20, 60, 120, 134, 150, 250, 270):
        s.deco('bg_archway', c, 201 if c < 108 else 199, anchor='centre')
    for c, r in ((36, 208), (108, 203), (161, 202), (236, 200)):
        s.deco('skull_wall', c, r, anchor='centre', behind=False)
    s.deco('crypt_seal', 199, 205, anchor='centre')
    s.deco('rib_arch', 232, crypt - 3, anchor='centre')
    s.deco('bone_canopy', 278, dais - 2, anchor='centre')
    s.scatter(['chain', 'stalactite', 'web'], s.ceiling_cells(1, 299), seed=5, gap=(6, 12), anchor='ceiling')
    # No urns on the floors: at a glance they pass for rocks, and hide no one.
    s.scatter(['skull', 'skull', 'candle'], s.floor_cells(1, 299), seed=6,
              gap=(7, 14), keep_clear=[5, 8, 31, 33, 52, 111, 117, 129, 146, 156, 183, 217, 249, 288, 296])
    return s


# ---------------------------------------------------------------------------
# Stage 4: Hall of the Warden (Demon Citadel III). A gatehouse of the hells'
# mixed guards and a hound that hunts in runs, a gallery over the hall's
# roof, then the Warden's hall. The Warden keeps to rules of its own: it
# waits out its delay, appears at (2204, 1748) and falls, turned toward KEL
# (it lands some 60 px to his side of x 2204), then walks x 672 to 3736 (its
# body 72 px wide) with its feet at y 2170 and its head at y 2062, through
# whatever tiles lie there. So the hall's floor is the world's bottom row,
# its walls stand outside that walk, nothing solid comes lower than row 205
# over it, and its lair is open above its fall. Two arches split the hall
# into three bays and come down to just over the Warden's head: up on the
# ledges KEL is out of its reach and can drop on its head, but to go from
# one bay to the next he must go down to its floor.
# The hall's one way in is the gallery, and it ends over the middle bay at
# the hall's entrance: a balcony over the Warden's head just west of its
# fall, where KEL can stand as long as he likes, see the Warden drop in and
# walk under him (it turns toward him every 4 s), and choose when to drop
# onto its head or its floor. The Warden lands 55 s after GO: a player who
# walks straight there is there first, even one who leaves the gatehouse
# hint open until it closes by itself (he comes about 49 s after GO).
# Six shards: one in the gatehouse, a high one and a floor one in each
# outer bay, one in the lair.
# ---------------------------------------------------------------------------
def wardens_hall():
    s = Stage(4, 'Hall of the Warden', background=14)
    gate = 203       # the gatehouse floor, above the Warden's head
    floor = 217      # the hall floor: the world's bottom row, where the Warden's feet are
    perch = 205      # the ledges over its head: the lowest row that clears it
    high = 200       # the high ledges
    step = 210       # the low steps up from the floor to the ledges
    keep = 196       # the keep's floor, level with the tribune at the hall's east end

    # The gatehouse.
    s.carve(1, 190, 66, gate - 1)
    s.teeth(1, 66, 189, seed=41)
    s.scroll(8, gate - 1, 'THE WARDEN DROPS INTO THE HALL AHEAD.', 'WATCH IT FROM A LEDGE, DROP ON ITS',
             'HEAD, THEN RUN CLEAR OF ITS BODY.')
    s.enemy(19, 0, 16, gate - 1, hound_cycles=2)  # waits at its kennel door
    s.deco('iron_door', 16, gate - 1)
    s.enemy(45, 0, 24, gate - 1, range_px=40)
    s.enemy(51, 1, 40, gate - 1, range_px=30)
    s.enemy(68, 0, 55, gate - 1, range_px=40)
    s.ledge(30, 197, 5)
    s.shard(32, 195)

    # The stair at the gatehouse's east end, up through its roof to the
    # gallery, which runs east over the hall's roof to the lair's mouth.
    s.carve(57, 180, 66, gate - 1)
    s.carve(57, 180, 192, 186)
    s.teeth(57, 192, 179, seed=48, depth=(0, 1))
    for c0, top in ((58, 198), (61, 193), (64, 187)):
        s.rock(c0, top, 66, gate - 1)

    # The hall, its lair over the middle bay, the arches, and its west wall,
    # the gatehouse's east end.
    s.carve(67, 188, 380, floor - 1)
    s.carve(193, 181, 254, 187)                    # the lair's mouth, high over the climbs to it
    s.carve(205, 172, 242, 180)                    # the lair
    s.teeth(67, 192, 187, seed=42, depth=(0, 2))
    s.teeth(255, 380, 187, seed=44, depth=(0, 2))
    s.teeth(193, 204, 180, seed=46, depth=(0, 1))
    s.teeth(243, 254, 180, seed=47, depth=(0, 1))
    s.teeth(205, 242, 171, seed=45, depth=(0, 1))
    s.rock(67, 188, 72, perch)
    arches = ((161, 166), (281, 286))
    for c0, c1 in arches:
        s.rock(c0, 188, c1, perch)

    # The west bay, where the fight is learnt: low ledges with steps up from
    # the floor, a high ledge with a shard, and a shard on the floor between
    # two ledges.
    for c0, row, width in ((80, perch, 6), (88, step, 3), (97, high, 5), (104, step, 3), (108, perch, 6),
                           (128, step, 3), (132, perch, 6), (146, 209, 3), (150, gate, 5)):
        s.ledge(c0, row, width)
    s.shard(99, high - 2)
    s.shard(122, floor - 1)

    # The middle bay: ledges climb both ways to the lair's mouth and the
    # step under its throne, where a shard lies in the Warden's fall; a
    # flyer circles on each side and a golem walks the floor.
    west = ((172, step, 3), (176, perch, 6), (186, high, 5), (196, 196, 5), (205, 191, 9))
    for c0, row, width in west:
        s.ledge(c0, row, width)
        s.ledge(447 - c0 - width + 1, row, width)  # the mirror image about the lair's middle
    s.ledge(221, 188, 6)                           # the throne's step: the Warden falls past it once
    s.ledge(194, perch, 19)                        # the balcony under the gallery's end: the hall's entrance
    s.shard(223, 186)
    s.enemy(64, 0, 247, floor - 1, range_px=60)
    s.enemy(4, 8, 180, 194, flying=True, range_px=50)
    s.enemy(4, 8, 255, 198, flying=True, range_px=60)

    # The east bay: a floor shard where the imp runs, a high shard, and
    # ledges rising to the tribune and the keep.
    for c0, row, width in ((290, step, 3), (294, perch, 6), (314, step, 3), (318, perch, 5), (330, high, 5),
                           (338, step, 3), (342, perch, 5), (352, high, 5)):
        s.ledge(c0, row, width)
    s.rock(362, keep, 380, perch)
    s.shard(312, floor - 1)
    s.shard(332, high - 2)
    s.enemy(74, 0, 335, floor - 1, range_px=80)
    s.boss = (3, 55.0, 0, 5)  # the countdown, 3.7 s, about pays for its entry, 2.5 s, and fall, 1.3 s

    # The keep beyond: a golem, and an archer by the exit shooting down the
    # keep's length (its shots die out over the tribune, short of the hall's
    # ledges).
    s.carve(381, 186, 446, keep - 1)
    s.teeth(381, 446, 185, seed=43)
    s.enemy(57, 0, 410, keep - 1, range_px=40)
    s.enemy(65, 0, 432, keep - 1, range_px=10, fires=True, fire_speed=0, fire_rate=1, fire_direction=1)
    s.set(441, keep - 1, EXIT)

    # The hall's fittings: banners under the low ledges and fire bowls on
    # the high ones, pillars along the floor, the arches' eyes and mouths,
    # the lair's throne, and the gates in and out.
    for c0, row, width in ((80, perch, 6), (108, perch, 6), (132, perch, 6), (176, perch, 6), (266, perch, 6),
                           (294, perch, 6), (318, perch, 5), (342, perch, 5), (194, perch, 8), (205, perch, 8)):
        s.deco('banner', c0 + width // 2, row + 1, anchor='ceiling')
    for c, row in ((101, high), (188, high), (259, high), (334, high)):  # clear of the high shards
        s.deco('hellfire_bowl', c, row - 1, anchor='centre', dy=-3)
    for c in (76, 116, 142, 182, 265, 302, 326, 350):
        s.deco('ruin_pillar', c, floor - 1)
    for c0, c1 in arches:
        s.deco('hell_mouth', (c0 + c1) // 2, 203, anchor='centre', behind=False)
        s.deco('demon_eye', (c0 + c1) // 2, 196, anchor='centre', behind=False)
    for c in (92, 124, 314, 346):
        s.deco('demon_eye', c, 192, anchor='centre')
    s.deco('chaos_throne', 223, 176, anchor='centre')
    s.deco('hell_mouth', 223, 174, anchor='centre')
    s.deco('sigil', 223, floor - 2, anchor='centre')
    s.deco('hell_gate', 437, keep - 1)
    s.deco('hell_gate', 189, 186)
    s.scatter(['chain', 'chain', 'stalactite'], s.ceiling_cells(1, 446), seed=7, gap=(6, 12), anchor='ceiling')
    s.scatter(['iron_spike', 'skull', 'hellfire_bowl', 'rock'], s.floor_cells(1, 446), seed=8, gap=(8, 16),
              keep_clear=[5, 8, 122, 189, 223, 312, 441])
    return s


STAGES = [cinder_steps, molten_crossing, ossuary_stair, wardens_hall]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true', help='fail when a shipped file differs')
    parser.add_argument('--show', type=int, metavar='N', help="print stage N's tiles")
    args = parser.parse_args()
    stages = [make() for make in STAGES]
    for before, s in zip(stages, stages[1:]):
        s.first_shard = before.first_shard + len(before.shards)
        s.first_scroll = before.first_scroll + len(before.scrolls)
    for s in stages:
        s.shaft()
    for s in stages:
        assert s.spawn_row() is not None, s.name
    if args.show:
        stages[args.show - 1].show(180)
        return 0
    differ = False
    for s in stages:
        path = os.path.normpath(os.path.join(DATA, '1-%d.dat' % s.number))
        text = s.text()
        if args.check:
            with open(path, newline='') as f:
                if f.read() != text:
                    print('differs: ' + path)
                    differ = True
        else:
            with open(path, 'w', newline='') as f:
                f.write(text)
            print('wrote ' + path)
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
