/*
 * Fills a GameState with a fixed, crowded scene and probes backgrounds for the world-frame
 * benchmarks. fillBusyWorld places everything relative to the camera so it all lies in view.
 * demonScanning sets only the demon's fields, so it can be applied after fillBusyWorld.
 * busiestBackgroundTheme draws each theme once and counts SDL calls, so it needs the renderer and
 * the draw-call counter linked in.
 */
#include "bench/BusyWorld.h"

#include <string>

#include "bench/DrawCallCounter.h"
#include "core/GameState.h"
#include "render/BackgroundThemes.h"
#include "render/DecorationShapes.h"
#include "render/WorldDraw.h"

// Enemies, lava zones, decorations and fireballs are appended to the game's lists. Platforms,
// scrolls and triggers are replaced.
void fillBusyWorld(GameState& g) {
    g.mode = PLAYING;
    g.camera.x = 1000.0f;
    g.camera.y = 500.0f;
    const float cx = g.camera.x, cy = g.camera.y;
    // Enemies spread over the view; every third one in an effect at its
    // most expensive moment, the stomp-immune types with their shimmer.
    const int types[] = {0, 2, 16, 19, 33, 34, 55, 72, 73, 79};
    // The enemies form a 10x3 grid, 30 px apart across and 50 px down. For example, i = 13 is type
    // 19 at (cx+100, cy+70), facing left, vanishing since 13 % 6 == 1. The spawning ones are i =
    // 3, 9, 15, 21 and 27.
    for (int i = 0; i < 30; ++i) {
        Enemy e;
        e.type = types[i % 10];
        const EnemyType& t = kEnemyTypes[e.type];
        e.width = t.width;
        e.height = t.height;
        e.hp = t.hp;
        e.stompable = t.stompable != 0;
        e.x = cx + 10.0f + static_cast<float>(i % 10) * 30.0f;
        e.y = cy + 20.0f + static_cast<float>(i / 10) * 50.0f;
        e.facingLeft = i % 2 == 1;
        if (i % 6 == 1) {
            e.vanishing = true;
            e.vanishTimer = 0.75f;  // full-size vortex
        } else if (i % 6 == 3) {
            e.spawning = true;
            e.spawnTimer = 0.05f;  // the portal at its widest
        }
        g.enemies.push_back(e);
    }
    // Three lava zones crossing the view, fully flowed.
    for (int z = 0; z < 3; ++z) {
        LavaZoneState lava;
        lava.active = true;
        lava.fill = 1.0f;
        const float y = cy + 40.0f + static_cast<float>(z) * 50.0f;
        lava.points = {{cx - 10.0f, y}, {cx + 100.0f, y + 10.0f}, {cx + 220.0f, y - 10.0f}, {cx + 330.0f, y}};
        g.lavaZones.push_back(lava);
    }
    // A screen of decorations, every kind once, both layers.
    for (int i = 0; i < kDecorationKindCount; ++i) {
        Decoration d;
        d.kind = std::string(kDecorationShapes[i].name);
        // Twelve kinds to a row, 26 px apart, with rows 32 px apart. For example, kind 5 sits at
        // (cx+145, cy+30) and is drawn in front of the tiles.
        d.x = cx + 15.0f + static_cast<float>(i % 12) * 26.0f;
        d.y = cy + 30.0f + static_cast<float>(i / 12) * 32.0f;
        d.behindTiles = i % 2 == 0;
        g.decorations.push_back(d);
    }
    // Sizes run 0, 1, 2, 0, 1, 2. Each lava fireball rises at the x of the enemy fireball above
    // it.
    for (int i = 0; i < 6; ++i) {
        EnemyFireball f;
        f.x = cx + 40.0f + static_cast<float>(i) * 45.0f;
        f.y = cy + 60.0f;
        f.vx = 80.0f;
        f.size = i % 3;
        g.enemyFireballs.push_back(f);
        LavaFireball lf;
        lf.x = f.x;
        lf.y = cy + 150.0f;
        lf.vy = -40.0f;
        lf.active = true;
        lf.duration = 1.0f;
        g.lavaFireballs.push_back(lf);
    }
    MovingPlatform p;
    p.x = cx + 120.0f;
    p.y = cy + 120.0f;
    p.widthTiles = 4;
    // Two identical platforms, the second moved 80 px to the right.
    g.movingPlatforms = {p, p};
    g.movingPlatforms[1].x += 80.0f;
    g.boss.state = BOSS_ACTIVE;
    g.boss.x = cx + 200.0f;
    g.boss.y = cy + 40.0f;
    g.boss.hp = 3;
    g.portalState = 2;
    g.portalX = cx + 290.0f;
    g.portalY = cy + 100.0f;
    HintScroll h;
    h.x = cx + 60.0f;
    h.y = cy + 140.0f;
    g.hintScrolls = {h};
    DemonTriggerState trig;
    trig.x = cx + 150.0f;
    trig.y = cy + 90.0f;
    trig.mode = 1;
    trig.countdown = 12.0f;
    g.demonTriggers = {trig};
    g.popupOpen = true;
    g.popupId = "SC03";
    g.popupLines[0] = "THE DEMON SWEEPS THE STAGE WITH ITS BEAM";
    g.popupLines[1] = "CROUCH BEHIND A ROCK TO HIDE";
    g.popupLines[2] = "OR STAND IN A COVER BLOCK";
    // The lower half of the view is solid ground with lava pits, and the
    // upper rows carry one-way planks: a tile behind nearly every pixel.
    TileGrid grid{};
    // Rows 60–69 are solid, with lava in every column divisible by 7 (105, 112, 119, 126). In rows
    // 50–59, planks lie on rows 51, 54 and 57. Every other cell stays 0 from the grid's
    // value-initialisation.
    for (int row = 50; row < 70; ++row)
        for (int col = 100; col < 133; ++col)
            grid[row][col] = row >= 60 ? (col % 7 == 0 ? kTileLava : kTileSolid) : (row % 3 == 0 ? kTilePlatform : 0);
    g.tileMap.load(grid);
}

void demonScanning(GameState& g) {
    g.demon.phase = DEMON_SCANNING;
    g.demon.beamActive = true;
    g.demon.beamX = 160.0f;
    g.demon.edgeLight = 120;
    g.demon.glowLight = 220;
    g.demon.lightIntensity = 1.0f;
}

// most starts at -1, so theme 0 wins even when it makes no calls. The strict > keeps the first of
// equal themes. The fixed time 2600 draws every theme at the same moment.
int busiestBackgroundTheme(GameState& g) {
    int best = 0;
    int64_t most = -1;
    for (int i = 0; i < kBackgroundThemeCount; ++i) {
        const int64_t calls =
            drawCallsOf([&] { drawBackgroundTheme(g.renderer.renderer, i, g.camera.x, g.camera.y, 2600); });
        if (calls > most) most = calls, best = i;
    }
    return best;
}
