#pragma once

#include <cstdint>
#include <vector>

#include "core/StageData.h"

class Player;
class TileMap;

// One row of the enemy table: looks, toughness and size of a kind of enemy.
// The game, the enemy drawings and the editor's palette all read it.
struct EnemyColour {
    uint8_t r = 0, g = 0, b = 0;
};

struct EnemyType {
    const char* name;
    EnemyColour colour;
    int32_t hp;
    float speed;   // px/s
    float width;   // px
    float height;  // px
    int32_t stompable;  // 0 or 1
    const char* group;  // "generic" or the hell the type belongs to
    const char* description;
};

constexpr int kEnemyTypeCount = 80;
extern const EnemyType kEnemyTypes[kEnemyTypeCount];

// The row for `type`, kept within the table.
const EnemyType& enemyType(int type);

// A placed enemy while the stage runs.
struct Enemy {
    int32_t type = 0;     // row of the table, 0..79
    int32_t pattern = 0;  // movement pattern 0..9
    int32_t hp = 0;
    bool stompable = false;
    float x = 0.0f, y = 0.0f;    // top-left, world px
    float vx = 0.0f, vy = 0.0f;  // px/s
    bool onGround = false;
    bool facingLeft = false;
    float range = 0.0f;  // patrol / orbit range around homeX, px
    float homeX = 0.0f;
    float clock = 0.0f;      // s since the enemy was made
    float animPhase = 0.0f;  // advances 4 per second
    float angle = 0.0f;      // orbit angle (pattern 8); snap timer in s (pattern 9)
    bool reverseAtEdge = false, firesFireballs = false;
    int32_t fireballSpeedClass = 0, fireballsPerSecond = 1, fireballDirection = 0, fireballSize = 0;
    float fireTimer = 0.0f;  // s to the next shot
    float houndDuration = 0.0f;
    int32_t houndCycles = 0, cyclesLeft = 0;
    bool chasing = false, retreating = false, gone = false;
    int32_t snaps = 0;
    float targetX = 0.0f;
    bool vanishing = false;
    float vanishTimer = 0.0f;
    float spawnX = 0.0f, spawnY = 0.0f;
    bool spawning = false;
    float spawnTimer = 0.0f;
    bool despawning = false;
    float despawnTimer = 0.0f;
    float portalX = 0.0f, portalY = 0.0f;
    float width = 0.0f, height = 0.0f;
};

// A shot fired by an enemy; (x, y) is its centre.
struct EnemyFireball {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;  // px/s
    int32_t size = 0;            // 0 small, 1 medium, 2 large
    bool alive = true;
    float life = 8.0f;  // s
};

// Radius in px of a fireball of `size`; unknown sizes count as large.
float enemyFireballRadius(int size);

// Hit cooldowns shared by whole families of hazards (one value for all
// enemies, one for all enemy fireballs, one for all lava zones) and the clock
// of the periodic enemy snapshot. They outlive stage loads; each is lowered by
// the update that uses it.
struct SharedHitTimers {
    float enemyContact = 0.0f;   // s; 2.0 after a touch
    float enemyFireball = 0.0f;  // s; 1.5 after a fireball hit
    float lavaZone = 0.0f;       // s; 1.5 after a lava zone hit
    float snapshotClock = 0.0f;  // s since the last enemy snapshot
};
SharedHitTimers& sharedHitTimers();
void resetSharedHitTimers();

// Builds the running record of a placed enemy; bad values are clamped.
Enemy makeEnemy(const EnemySpawn& spawn);

// The enemy step: lifecycle, patterns, gravity, ground, firing, contact and
// stomps. Removes enemies that have vanished or left for good.
void updateEnemies(std::vector<Enemy>& enemies, std::vector<EnemyFireball>& fireballs, Player& player,
                   const TileMap& map, float dt);

// Moves enemy fireballs, hurts the player and writes the periodic snapshot.
// `cameraX` is the view's left edge: shots far outside the view are dropped.
void updateEnemyFireballs(std::vector<EnemyFireball>& fireballs, const std::vector<Enemy>& enemies,
                          Player& player, float cameraX, float dt);

// --- special behaviours (EnemySpecials.cpp), called from the enemy step ---

// What the Hell Hound's own cycle leaves for the rest of its update.
enum class HoundStep { Done, Remove, Active };
HoundStep updateHellHound(Enemy& e, int index, const Player& player, float dt);
void updateShellChase(Enemy& e, int index, const Player& player, float dt);
void moveShadow(Enemy& e, int index, const Player& player, float dt);
void fireEnemyFireballs(Enemy& e, int index, std::vector<EnemyFireball>& fireballs, float dt);
