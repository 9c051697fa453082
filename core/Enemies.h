#pragma once

// Placeholders until the enemies land.
struct Enemy {
    int type = 0;
    float x = 0.0f, y = 0.0f;
};

struct EnemyFireball {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int size = 0;
    bool alive = true;
    float life = 8.0f;
};
