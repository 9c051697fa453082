#pragma once

// A crowded stage for long runs and benchmarks: a floor across the whole
// world with pits, walls, one-way ledges, crates, cover and lava pools; two of
// every enemy type on every pattern, a third of them shooting in every
// direction; lava zones (one dormant, one with repeated points, one absurdly
// fast) and moving platforms (one that cannot move).

#include <sstream>
#include <string>

#include "core/StageData.h"

constexpr int kSoakFloorRow = 200;  // ground top at y 2000

inline float soakSpawnY() { return 10.0f * kSoakFloorRow - 18.0f; }

inline StageData soakStage(int copiesPerType = 2) {
    StageData s;
    s.name = "Soak";
    auto set = [&s](int c, int r, uint8_t code) {
        if (c >= 0 && c < kStageCols && r >= 0 && r < kStageRows) s.tiles[r][c] = code;
    };
    for (int r = kSoakFloorRow; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c) set(c, r, 1);
    for (int c = 20; c < kStageCols - 10; c += 37) {
        // A pit three tiles wide down to the last row.
        for (int r = kSoakFloorRow; r < kStageRows - 1; ++r)
            for (int k = 0; k < 3; ++k) set(c + k, r, 0);
        set(c + 9, kSoakFloorRow - 1, 1);  // a low wall
        set(c + 9, kSoakFloorRow - 2, 1);
        for (int k = 0; k < 8; ++k) set(c + 13 + k, kSoakFloorRow - 6, 2);  // a one-way ledge
        for (int k = 0; k < 5; ++k) set(c + 23 + k, kSoakFloorRow, 6);      // a lava pool
        set(c + 30, kSoakFloorRow - 1, 4);                                  // a crate
        set(c + 33, kSoakFloorRow - 1, 3);                                  // cover
        set(c + 16, kSoakFloorRow - 20, 1);  // a ceiling stub
    }
    // Lava along the top edge: fireballs thrown from row 0 start above the grid.
    for (int c = 100; c < 110; ++c) set(c, 0, 6);

    for (int copy = 0; copy < copiesPerType; ++copy) {
        for (int t = 0; t < 80; ++t) {
            EnemySpawn e;
            e.type = t;
            e.pattern = (t + copy * 3) % 10;
            e.x = 80.0f + static_cast<float>((t * 53 + copy * 2137) % 4300);
            e.y = (e.pattern == 4 || e.pattern == 5) ? 1900.0f : 1970.0f;
            e.range = static_cast<float>(20 + (t * 7) % 140);
            e.reverseAtEdge = (t + copy) % 5 != 0;
            e.firesFireballs = (t + copy) % 3 == 0;
            e.fireballSpeedClass = t % 4;  // 3 is out of range on purpose
            e.fireballsPerSecond = 1 + (t % 4);
            e.fireballDirection = (t + copy) % 9;  // 0..5, 6 random, 7 and 8 facing
            e.fireballSize = t % 4;               // 3 counts as large
            e.houndCycles = t % 4;
            s.enemies.push_back(e);
        }
    }
    // Odd placements: outside the world, in the sky, at the very edges.
    EnemySpawn odd;
    odd.type = 0;
    odd.x = -60.0f;
    odd.y = 2300.0f;
    s.enemies.push_back(odd);
    odd.type = 4;
    odd.pattern = 4;
    odd.x = 4475.0f;
    odd.y = -50.0f;
    s.enemies.push_back(odd);
    odd.type = 19;
    odd.pattern = 2;
    odd.x = 5.0f;
    odd.y = 1988.0f;
    odd.houndCycles = 3;
    s.enemies.push_back(odd);

    LavaZone z;
    z.flowSpeed = 25.0f;
    z.points = {{300.0f, 1995.0f}, {900.0f, 1995.0f}, {900.0f, 1700.0f}};
    s.lavaZones.push_back(z);
    z.dormant = true;
    z.points = {{1500.0f, 1995.0f}, {2500.0f, 1995.0f}};
    s.lavaZones.push_back(z);
    z.dormant = false;
    z.flowSpeed = 1.0e6f;
    z.points = {{3000.0f, 1990.0f}, {3000.0f, 1990.0f}, {3400.0f, 1990.0f}, {3400.0f, 1990.0f}};
    s.lavaZones.push_back(z);
    z.flowSpeed = -20.0f;
    z.points = {{3600.0f, 1990.0f}, {3700.0f, 1980.0f}};
    s.lavaZones.push_back(z);
    z.points = {{10.0f, 10.0f}};  // a single point: no path
    s.lavaZones.push_back(z);

    MovingPlatformDef p;
    p.x0 = 600.0f, p.y0 = 1960.0f, p.x1 = 900.0f, p.y1 = 1960.0f;
    s.movingPlatforms.push_back(p);
    p.x0 = 1200.0f, p.y0 = 1980.0f, p.x1 = 1200.0f, p.y1 = 1850.0f, p.speed = 45.0f;
    s.movingPlatforms.push_back(p);
    p.x0 = 2000.0f, p.y0 = 1975.0f, p.x1 = 2300.0f, p.y1 = 1800.0f, p.startAtPointA = false, p.widthTiles = 5;
    s.movingPlatforms.push_back(p);
    p.x0 = p.x1 = 3000.0f, p.y0 = p.y1 = 1960.0f;
    s.movingPlatforms.push_back(p);
    return s;
}

// The stage as a stage file's text, the way the editor lays one out.
inline std::string soakStageText(const StageData& s) {
    static const char kChars[] = "_SPCBXLRr";
    std::ostringstream out;
    out << "# Drevin Level File v1\n";
    out << "LEVEL " << s.level << "\nSTAGE " << s.stage << "\nNAME " << s.name << "\nMUSIC " << s.music << "\n";
    out << "SHARDS_NEEDED 0\nMAP\n";
    for (const auto& row : s.tiles) {
        std::string line;
        for (uint8_t code : row) line += code < 9 ? kChars[code] : '_';
        out << line << "\n";
    }
    out << "END_MAP\n";
    for (const MovingPlatformDef& p : s.movingPlatforms)
        out << "MPLAT " << p.id << ' ' << p.x0 << ' ' << p.y0 << ' ' << p.x1 << ' ' << p.y1 << ' ' << p.speed << ' '
            << p.widthTiles << ' ' << (p.startAtPointA ? 1 : 0) << "\n";
    for (const LavaZone& z : s.lavaZones) {
        out << "  LAVA " << z.param0 << ' ' << z.param1 << ' ' << z.flowSpeed << ' ' << (z.dormant ? 1 : 0) << ' '
            << z.extra0 << ' ' << z.extra1 << ' ' << z.extra2 << ' ' << z.extra3 << ' ' << z.points.size() << "\n";
        for (const LavaPoint& pt : z.points)
            out << "  LAVAPT " << static_cast<int>(pt.x) << ' ' << static_cast<int>(pt.y) << "\n";
    }
    for (const EnemySpawn& e : s.enemies)
        out << "ENEMY " << e.type << ' ' << e.pattern << ' ' << static_cast<int>(e.x) << ' ' << static_cast<int>(e.y)
            << ' ' << static_cast<int>(e.range) << ' ' << (e.reverseAtEdge ? 1 : 0) << ' ' << (e.firesFireballs ? 1 : 0)
            << ' ' << e.fireballSpeedClass << ' ' << e.fireballsPerSecond << ' ' << e.fireballDirection << ' '
            << e.fireballSize << ' ' << e.houndDuration << ' ' << e.houndCycles << "\n";
    return out.str();
}
