#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/StageData.h"
#include "render/RectBatch.h"

// The map's tiles as a few batched draw calls. At the smallest zoom the view
// holds some 59,000 cells; drawn one call per fill and edge they cost far more
// than a frame. Cells never overlap, so every cell's fill can go before every
// cell's edges and the picture stays the same as drawing cell by cell:
// fills, light edges, dark edges, then the inner patterns, each layer one
// call per tile kind. Runs of equal tiles along a row share one rectangle
// where the picture allows it.
class MapTileBatch {
public:
    // Codes 1..8 each have their own look; every higher code is drawn alike.
    static constexpr int kKinds = 10;

    // Rebuilds the draw lists for the visible cells of `tiles` at zoom `z`
    // (px per tile) and the view's scroll (px of the zoomed map), unless
    // nothing of that changed since the last build.
    void update(const TileGrid& tiles, int z, int scrollX, int scrollY);
    // Draws the lists; the caller sets the clip rectangle.
    void draw(SDL_Renderer* r) const;

    // Forces the next update to rebuild.
    void invalidate() { built_ = false; }

private:
    void build(const TileGrid& tiles);
    void addRun(int kind, int x, int y, int cells);
    void addPattern(int kind, int x, int y);

    // Kept from frame to frame: drawing does not empty them.
    std::array<RectBatch, kKinds> fills_, lights_, darks_, patterns_;

    bool built_ = false;
    int zoom_ = 0, scrollX_ = 0, scrollY_ = 0;
    TileGrid tiles_{};  // what the lists were built from
};
