#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// Placeholder until the tile world lands: holds the grid only.
class TileMap {
public:
    TileGrid tiles{};
};
