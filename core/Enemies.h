#pragma once

#include <cstdint>

#include "core/StageData.h"

// Placeholders until the enemies land: the table row, the runtime records
// with the fields the stage loading and the drawings use, and the loading's
// two calls.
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
    const char* group;
    const char* description;
};

constexpr int kEnemyTypeCount = 80;
extern const EnemyType kEnemyTypes[kEnemyTypeCount];

struct Enemy {
    int32_t type = 0;
    int32_t pattern = 0;
    int32_t hp = 1;
    bool stompable = false;
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    bool onGround = false;
    bool facingLeft = false;
    float animPhase = 0.0f;
    bool reverseAtEdge = true;
    bool firesFireballs = false;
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

Enemy makeEnemy(const EnemySpawn& spawn);
const EnemyType& enemyType(int type);

struct EnemyFireball {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int size = 0;
    bool alive = true;
    float life = 8.0f;
};
