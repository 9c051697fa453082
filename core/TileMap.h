#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// Placeholder until the tile world lands: holds the grid and the tile read.
class TileMap {
public:
    TileGrid tiles{};
    // Outside the grid reads as solid (1).
    uint8_t getTile(int col, int row) const {
        if (col < 0 || col >= kStageCols || row < 0 || row >= kStageRows) return 1;
        return tiles[row][col];
    }
    static bool isSolid(uint8_t code) { return code == 1 || code == 3 || code == 4 || code == 6; }
};
