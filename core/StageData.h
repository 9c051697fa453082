#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One stage's whole content as a stage file carries it. Plain values only:
// copies are deep and comparisons whole, which the editor's undo relies on.

constexpr int kStageRows = 218;
constexpr int kStageCols = 448;
constexpr int kTileSize = 10;  // world px per tile

struct DemonTrigger {
    float x = 0.0f;
    float y = 0.0f;
    int mode = 0;          // 0 by position, 1 by time, other: at once
    float seconds = 30.0f;
    bool random = false;   // mode 1: seconds + random offset, at least 1 s
    int level = 1;         // beam sweep level, clamped to 0..4 when it fires

    bool operator==(const DemonTrigger&) const = default;
};

struct ShardDef {
    std::string id;
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const ShardDef&) const = default;
};

struct ScrollDef {
    std::string id;
    std::string line1;
    std::string line2;
    std::string line3;
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const ScrollDef&) const = default;
};

struct Decoration {
    std::string kind;
    float x = 0.0f;
    float y = 0.0f;
    bool behindTiles = true;

    bool operator==(const Decoration&) const = default;
};

// Lava fireball settings the editor edits; the game's fireballs use fixed values.
struct FireballConfig {
    bool enabled = true;
    int height = 4;
    float period = 2.0f;
    float speed = 1.0f;

    bool operator==(const FireballConfig&) const = default;
};

struct MovingPlatformDef {
    float x0 = 0.0f, y0 = 0.0f;  // point A, top-left
    float x1 = 0.0f, y1 = 0.0f;  // point B, top-left
    float speed = 30.0f;         // px/s along the path
    int widthTiles = 3;
    bool startAtPointA = true;
    int id = 0;

    bool operator==(const MovingPlatformDef&) const = default;
};

struct BossConfig {
    bool present = false;
    int variant = 0;            // sprite set, 0..9 when loaded
    float entryDelay = 10.0f;   // s
    int entryMode = 0;          // 0 fall, 1 rise, 2 portal left, 3 portal right, 4 teleport, 5 walk on
    int hitPoints = 5;

    bool operator==(const BossConfig&) const = default;
};

struct EnemySpawn {
    int type = 0;
    int pattern = 0;
    float x = 0.0f, y = 0.0f;
    float range = 80.0f;          // px around the spawn x
    bool reverseAtEdge = true;
    bool firesFireballs = false;
    int fireballSpeedClass = 0;   // 80, 160 or 280 px/s
    int fireballsPerSecond = 1;
    int fireballDirection = 6;    // 6: a random one of 0..5 per volley
    int fireballSize = 0;
    float houndDuration = 3.0f;
    int houndCycles = 2;

    bool operator==(const EnemySpawn&) const = default;
};

struct LavaPoint {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const LavaPoint&) const = default;
};

struct LavaZone {
    int param0 = 0;     // carried from file to game and back
    int param1 = 0;
    float flowSpeed = 30.0f;  // px/s along the path
    bool dormant = false;
    float extra0 = 0.0f, extra1 = 0.0f, extra2 = 20.0f, extra3 = 40.0f;
    std::vector<LavaPoint> points;

    bool operator==(const LavaZone&) const = default;
};

using TileGrid = std::array<std::array<uint8_t, kStageCols>, kStageRows>;

// Cells of the grid that hold any tile (not air).
inline int filledCellCount(const TileGrid& tiles) {
    int n = 0;
    for (const auto& row : tiles)
        for (uint8_t t : row) n += t != 0;
    return n;
}

struct StageData {
    int level = 1;
    int stage = 1;
    std::string name = "New Stage";
    std::string music = "level1_s1";
    int background = 0;
    bool demonEnabled = false;
    bool demonScans = false;
    float demonWait = 999.0f;
    std::vector<DemonTrigger> demonTriggers;
    float legacyTriggerX = -1.0f;   // set only by the editor's stage settings
    int demonRandom = 0;
    int shardsNeeded = 0;           // 0: exit open from the start
    TileGrid tiles{};
    std::vector<ShardDef> shards;
    std::vector<ScrollDef> scrolls;
    std::vector<Decoration> decorations;
    FireballConfig fireballConfig;
    std::vector<MovingPlatformDef> movingPlatforms;
    BossConfig boss;
    std::vector<EnemySpawn> enemies;
    std::vector<LavaZone> lavaZones;

    bool operator==(const StageData&) const = default;
};
