#pragma once

#include <string>

#include "core/StageData.h"

// Runtime records a stage load builds from the stage's StageData.

struct DemonTriggerState : DemonTrigger {
    float countdown = -1.0f;  // s left for a timed trigger; -1 for a position trigger
    bool fired = false;
};

struct HintScroll {
    float x = 0.0f;
    float y = 0.0f;
    std::string id;
    std::string line1;
    std::string line2;
    std::string line3;
    bool collected = false;
};

struct LavaZoneState : LavaZone {
    bool active = false;
    float fill = 0.0f;   // 0..1, how far along its path the lava has advanced
    float phase = 0.0f;
    float spare = 0.0f;
};

struct MovingPlatform : MovingPlatformDef {
    float t = 0.0f;          // 0 at point A, 1 at point B
    float direction = 1.0f;  // +1 or -1
    float vx = 0.0f, vy = 0.0f;
    float x = 0.0f, y = 0.0f;  // current top-left
    bool carrying = false;
};

struct StageZone {
    std::string id;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // world px
};
