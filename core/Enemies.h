#pragma once

#include "core/StageData.h"

// Placeholders until the enemies land (the stage loading's needs only).
struct Enemy {
    int type = 0;
    int pattern = 0;
    float x = 0.0f, y = 0.0f;
    int hp = 1;
    bool reverseAtEdge = true;
    bool firesFireballs = false;
};

struct EnemyType {
    const char* name = "";
    float speed = 0.0f;
    int stompable = 1;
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
