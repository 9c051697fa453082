#pragma once

// Placeholders until the lava hazards land.
struct LavaFireball {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float extra = 20.0f;
    bool active = false;
    int size = 4;
    int direction = 0;
};

struct LavaVent {
    float x = 0.0f, y = 0.0f;
};
