#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Player.h"
#include "core/StageData.h"

// Where the player can get to in a stage: a search over the player's own
// update, driven by every combination of walking, running and jumping held
// for a few updates at a time, nearest the targets first. Every state it reports was really
// stepped through at 1/60 s, so "reached" means a run of inputs reaches it.
//
// Crates can be pushed: standing beside one, the search may push it (the
// tile map's own push and fall) and goes on with the crates where they came
// to rest. Moving platforms move and carry as in the game. Lava tiles, the
// floods of lava zones (as far as they have flowed) and falling out of the
// world end a path. Enemies, fireballs and the demon are left out: they hurt but
// never bar the way.

namespace reach {

// A box the player's hitbox must overlap, with a name for messages.
struct Target {
    std::string name;
    Rect box;
};

struct World {
    TileGrid grid{};
    Vec2 spawn;  // the game's findSpawn of the grid
    // Modelled as the game moves them when not empty; they carry the player.
    std::vector<MovingPlatformDef> platforms;
    // Their floods end a path where and when they have flowed.
    std::vector<LavaZone> lavaZones;
};

struct Result {
    std::vector<bool> touched;  // per target
    long states = 0;            // states expanded
    bool gaveUp = false;        // stopped at the limit with targets left
};

// A shard's pickup box around its point.
Rect shardBox(const ShardDef& shard);
// The exit portal's entry box around its centre.
Rect portalBox(Vec2 centre);
// The centre of the exit portal of a stage read from a file: its first exit tile.
bool exitTileCentre(const TileGrid& grid, Vec2& centre);

// Searches from the world's spawn, after the stage's countdown, until every
// target is touched, no new state is left, or `maxStates` were tried (a
// target out of reach would otherwise have every corner of the stage tried,
// at every phase of its platforms).
Result search(const World& world, const std::vector<Target>& targets, long maxStates = 200000);

}  // namespace reach
