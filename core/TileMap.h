#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// Tile codes as the grid stores them; the stage file's characters for them
// are in StageFile.cpp.
enum TileCode : uint8_t {
    kTileAir = 0,
    kTileSolid = 1,
    kTilePlatform = 2,      // one-way: landed on from above only
    kTileCover = 3,         // hides the player from the demon's beam
    kTileCrate = 4,         // pushable, falls
    kTileExit = 5,
    kTileLava = 6,
    kTileRopePlatform = 7,  // drawn only
    kTileRope = 8,          // drawn only
};

// The game's running copy of a stage's grid (crates move while playing) and
// the lists derived from it.
class TileMap {
public:
    TileGrid tiles{};                     // [row][col], row 0 at the top
    std::vector<TypedRect> coverZones;    // one per cover block, grown 2 px, kind 1 = active
    std::vector<TypedRect> typedRects;    // one per tile neither air nor exit, row-major, kind = code

    // Copies a full grid in and rebuilds both lists.
    void load(const TileGrid& grid);

    // Anything outside the grid reads as solid, so the world's edges are walls.
    uint8_t getTile(int col, int row) const;
    uint8_t getTileAt(float x, float y) const;  // world px, floored to tiles

    static Rect tileRect(int col, int row) {
        return {static_cast<float>(col * kTileSize), static_cast<float>(row * kTileSize),
                static_cast<float>(kTileSize), static_cast<float>(kTileSize)};
    }
    static bool isSolid(uint8_t code) {
        return code == kTileSolid || code == kTileCover || code == kTileCrate || code == kTileLava;
    }

    // Empties `out`, then appends the square of every solid tile that strictly
    // overlaps `rect`, row by row and left to right; returns how many. Only
    // tiles inside the grid are reported.
    int collectSolidRects(const Rect& rect, std::vector<Rect>& out) const;

    // True when `rect` overlaps any cover zone that is active (kind != 0).
    bool inCoverZone(const Rect& rect) const;

    // Pushes the run of adjacent crates containing (col, row) one cell along
    // `dir` (+1 right, -1 left) when the cell beyond it is air, then lets the
    // whole run fall until any crate of it rests on something. Returns false,
    // changing nothing, when there is no crate there or the run is blocked.
    bool pushCrate(int col, int row, int dir);

    // Rebuilds typedRects and coverZones from the grid.
    void rebuildLists();
};
