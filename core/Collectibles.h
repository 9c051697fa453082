#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"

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
    void reset(const std::vector<Vec2>& shardPoints, const std::vector<Vec2>& scrollPoints) {
        items.clear();
        for (const Vec2& p : shardPoints) items.push_back({0, p.x, p.y, false, 0.0f, 0.0f});
        for (const Vec2& p : scrollPoints) items.push_back({1, p.x, p.y, false, 0.0f, 0.0f});
        totalShards = static_cast<int>(shardPoints.size());
    }
    int remainingShards() const {
        int n = 0;
        for (const Collectible& c : items) n += (c.kind == 0 && !c.collected) ? 1 : 0;
        return n;
    }
};
