#pragma once

#include <cstdint>
#include <vector>

// Placeholder until the pickups land.
struct Collectible {
    uint32_t kind = 0;  // 0 soul shard, 1 scroll marker
    float x = 0.0f, y = 0.0f;
    bool collected = false;
    float bobPhase = 0.0f;
    float bobOffset = 0.0f;
};

// Placeholder until the pickups land.
class Collectibles {
public:
    std::vector<Collectible> items;
    int totalShards = 0;
    int remainingShards() const {
        int n = 0;
        for (const Collectible& c : items) n += (c.kind == 0 && !c.collected) ? 1 : 0;
        return n;
    }
};
