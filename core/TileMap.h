#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// Placeholder until the tile world lands: the grid and the queries the player
// and the stage loading use (bodies in PlaceholdersPlay.cpp).
struct TypedRect {
    Rect rect;
    uint8_t kind = 0;
};

class TileMap {
public:
    TileGrid tiles{};
    std::vector<TypedRect> coverZones;
    void load(const TileGrid& grid);
    uint8_t getTile(int col, int row) const;
    uint8_t getTileAt(float x, float y) const;
    static bool isSolid(uint8_t code);
    int collectSolidRects(const Rect& rect, std::vector<Rect>& out) const;
    bool inCoverZone(const Rect& rect) const;
    bool pushCrate(int col, int row, int dir);
};
