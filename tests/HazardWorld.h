#pragma once

// The enemies, their fireballs, lava and moving platforms around one player,
// stepped in the playing step's order for these parts, without a GameState:
// the soak test and the hazards benchmark share it.

#include <memory>
#include <vector>

#include "core/Enemies.h"
#include "core/Hazards.h"
#include "core/Player.h"
#include "core/TileMap.h"

struct HazardWorld {
    std::unique_ptr<TileMap> map = std::make_unique<TileMap>();  // large: kept off the stack
    std::vector<Enemy> enemies;
    std::vector<EnemyFireball> enemyFireballs;
    std::vector<LavaFireball> lavaFireballs;
    std::vector<LavaZoneState> zones;
    std::vector<MovingPlatform> platforms;
    std::vector<LavaVent> vents;
    float lavaSpawnTimer = 0.0f;
    Player player;

    HazardWorld(float playerX, float playerY) : player(playerX, playerY) {}

    void advance(const PlayerInput& input, float dt) {
        updateMovingPlatforms(platforms, player, dt);
        updateLavaZones(zones, player, dt);
        updateEnemies(enemies, enemyFireballs, player, *map, dt);
        updateEnemyFireballs(enemyFireballs, enemies, player, player.x - 160.0f, dt);
        player.update(dt, input, *map);
        holdRiderOnPlatforms(platforms, player, input, *map);
        updateLavaFireballs(lavaFireballs, lavaSpawnTimer, vents, player, *map, dt);
    }
};
