#pragma once

#include <vector>

#include "core/Geometry.h"

// Placeholder until the pickups land.
class Collectibles {
public:
    int totalShards = 0;
    void reset(const std::vector<Vec2>& shardPoints, const std::vector<Vec2>&) {
        totalShards = static_cast<int>(shardPoints.size());
    }
};
