/*
 * Keeps the running tile grid of a stage and answers tile, collision and cover queries against it.
 * load copies a grid and rebuilds the two derived lists; pushCrate is the only method here that
 * changes tiles, and it rebuilds them as well. Any other code that writes to tiles directly must
 * call rebuildLists afterwards, or typedRects and coverZones go stale. Reads outside the grid
 * return solid, and float coordinates are range-checked before they become indices.
 */
#include "core/TileMap.h"

#include <algorithm>
#include <cmath>

namespace {

// Tile index of a world coordinate, clamped into lo..hi so huge or non-finite
// values never reach a float-to-int conversion.
int tileIndexClamped(float v, int lo, int hi) {
    const float t = std::floor(v / static_cast<float>(kTileSize));
    // NaN fails every comparison, so the negated test sends it to lo along with values below the
    // range.
    if (!(t >= static_cast<float>(lo))) return lo;  // also NaN
    if (t > static_cast<float>(hi)) return hi;
    return static_cast<int>(t);
}

}  // namespace

void TileMap::load(const TileGrid& grid) {
    tiles = grid;
    rebuildLists();
}

uint8_t TileMap::getTile(int col, int row) const {
    if (col < 0 || col >= kStageCols || row < 0 || row >= kStageRows) return kTileSolid;
    return tiles[row][col];
}

uint8_t TileMap::getTileAt(float x, float y) const {
    const float col = std::floor(x / static_cast<float>(kTileSize));
    const float row = std::floor(y / static_cast<float>(kTileSize));
    // Compared as floats first: far-off or NaN positions are outside the grid.
    if (!(col >= 0.0f && col < static_cast<float>(kStageCols) && row >= 0.0f &&
          row < static_cast<float>(kStageRows)))
        return kTileSolid;
    // The casts happen only after the float checks show both indices are within the grid.
    return tiles[static_cast<int>(row)][static_cast<int>(col)];
}

int TileMap::collectSolidRects(const Rect& rect, std::vector<Rect>& out) const {
    out.clear();
    // Without this check a NaN coordinate would be clamped to an edge tile, and those tiles would
    // be scanned.
    if (std::isnan(rect.x) || std::isnan(rect.y) || std::isnan(rect.w) || std::isnan(rect.h)) return 0;
    const int row0 = tileIndexClamped(rect.y, 0, kStageRows - 1);
    // The tile under the far edge is scanned too; when the rect only touches it, the intersects
    // test below drops it.
    const int row1 = tileIndexClamped(rect.y + rect.h, 0, kStageRows - 1);
    const int col0 = tileIndexClamped(rect.x, 0, kStageCols - 1);
    const int col1 = tileIndexClamped(rect.x + rect.w, 0, kStageCols - 1);
    for (int row = row0; row <= row1; ++row) {
        for (int col = col0; col <= col1; ++col) {
            if (!isSolid(tiles[row][col])) continue;
            const Rect square = tileRect(col, row);
            if (square.intersects(rect)) out.push_back(square);
        }
    }
    return static_cast<int>(out.size());
}

bool TileMap::inCoverZone(const Rect& rect) const {
    for (const TypedRect& zone : coverZones)
        if (zone.kind != 0 && zone.rect.intersects(rect)) return true;
    return false;
}

bool TileMap::pushCrate(int col, int row, int dir) {
    if (dir == 0) return false;
    // Any positive dir moves one cell right and any negative dir moves one cell left.
    dir = dir > 0 ? 1 : -1;
    if (getTile(col, row) != kTileCrate) return false;

    // getTile reads outside columns as solid, so both walks stop at the edges.
    int tail = col;
    while (getTile(tail - dir, row) == kTileCrate) tail -= dir;
    int head = col;
    while (getTile(head + dir, row) == kTileCrate) head += dir;
    const int beyond = head + dir;
    // The bounds test is needed here because tiles is indexed directly rather than through
    // getTile.
    if (beyond < 0 || beyond >= kStageCols || tiles[row][beyond] != kTileAir) return false;

    tiles[row][beyond] = kTileCrate;
    // Filling the cell beyond the run and clearing its tail shifts the whole run one cell.
    tiles[row][tail] = kTileAir;

    // The run falls as one body, all the way within this call.
    const int first = std::min(tail, head) + dir;
    const int last = std::max(tail, head) + dir;
    int r = row;
    for (;;) {
        // The bottom row has nothing below it in tiles, so the run stops there.
        if (r + 1 >= kStageRows) break;
        bool clear = true;
        // The run drops only when every cell beneath it is air, so a single supported crate holds
        // the whole run up.
        for (int c = first; c <= last && clear; ++c) clear = tiles[r + 1][c] == kTileAir;
        if (!clear) break;
        for (int c = first; c <= last; ++c) {
            tiles[r + 1][c] = kTileCrate;
            tiles[r][c] = kTileAir;
        }
        ++r;
    }

    // The crates have moved, so both lists are rebuilt from the grid.
    rebuildLists();
    return true;
}

void TileMap::rebuildLists() {
    typedRects.clear();
    coverZones.clear();
    for (int row = 0; row < kStageRows; ++row) {
        const auto& line = tiles[row];
        for (int col = 0; col < kStageCols; ++col) {
            const uint8_t code = line[col];
            // Air and exit tiles get no entry; every other code, including drawn-only ones, gets
            // one.
            if (code == kTileAir || code == kTileExit) continue;
            typedRects.push_back({tileRect(col, row), code});
        }
    }
    for (int row = 0; row < kStageRows; ++row) {
        const auto& line = tiles[row];
        for (int col = 0; col < kStageCols; ++col)
            if (line[col] == kTileCover) coverZones.push_back({tileRect(col, row).inflated(2.0f), 1});
    }
}
