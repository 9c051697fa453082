#pragma once

// Placeholder until the boss lands.
class Boss {
public:
    int maxHp = 5;
    int hp = 5;
    float entryDelay = 10.0f;
    int facing = 1;
};
