#pragma once

#include <cstdint>
#include <vector>

#include "core/StageData.h"
#include "core/StageRuntime.h"

class Player;
struct PlayerInput;
class TileMap;

// A small ball of lava thrown up from a lava tile; (x, y) is its centre.
struct LavaFireball {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;  // px/s
    float elapsed = 0.0f;        // s since it was thrown
    float duration = 0.0f;       // s it lives
    float extra = 20.0f;
    bool active = false;
    int32_t size = 4;
    int32_t direction = 0;
};

// A lava tile that throws fireballs, by grid position. Lava never moves, so
// the stage load gathers them once, in row-major order.
struct LavaVent {
    int32_t col = 0, row = 0;
};

constexpr int kMaxLavaFireballs = 32;

// Every lava tile (code 6) of the map, row by row, left to right.
std::vector<LavaVent> gatherLavaVents(const TileMap& map);

// The running records of a stage's lava zone and moving platform.
LavaZoneState makeLavaZoneState(const LavaZone& zone);
MovingPlatform makeMovingPlatform(const MovingPlatformDef& def);

// Throws, moves and removes lava fireballs (at most 32 alive), then hurts the
// player touching a lava tile. `spawnTimer` is the stage's spawn tick clock.
void updateLavaFireballs(std::vector<LavaFireball>& fireballs, float& spawnTimer,
                         const std::vector<LavaVent>& vents, Player& player, const TileMap& map, float dt);

// Floods the active lava zones along their paths and hurts the player in the
// flooded part (one shared 1.5 s cooldown for all zones).
void updateLavaZones(std::vector<LavaZoneState>& zones, Player& player, float dt);

// A lava zone's path length, px, at least 1 so that a flow can divide by it.
float lavaPathLength(const std::vector<LavaPoint>& points);

// Whether the player's standing body touches the lava that has flowed
// `flooded` px along the path: each flooded span, in a band 5 px either side
// of its segment's start.
bool lavaFloodTouches(const std::vector<LavaPoint>& points, float flooded, const Player& player);

// Moves the platforms between their two points and carries a player standing
// on one. Runs before the player's own update; a carried player counts as on
// the ground, so he can jump off.
void updateMovingPlatforms(std::vector<MovingPlatform>& platforms, Player& player, float dt);

// After the player's own update, which knows only the tile map: a rider still
// on the platform that carried him stays on its top, on the ground, and is
// shown standing, walking, running, crouching or hiding instead of falling.
void holdRiderOnPlatforms(const std::vector<MovingPlatform>& platforms, Player& player, const PlayerInput& input,
                          const TileMap& map);
