#pragma once

// Placeholder until the pickups land.
class Collectibles {
public:
    int totalShards = 0;
};
