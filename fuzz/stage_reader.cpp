// Feeds arbitrary bytes to the stage file reader and checks what it promises
// the rest of the game: values clamped where they enter, every object named,
// and a tile grid and object lists the tile map and crate pushing can take
// without trouble.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/StageFile.h"
#include "core/TileMap.h"
#include "fuzz/FuzzSupport.h"

using fuzzsupport::check;

namespace {

constexpr float kLimit = 100000.0f;

bool inRange(float v) { return std::isfinite(v) && v >= -kLimit && v <= kLimit; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();
    // Kept from input to input: each is 100 KB of grid that a fresh one would
    // first clear and then copy.
    static StageData& stage = *new StageData;
    static TileMap& map = *new TileMap;
    static TileGrid& mapGrid = *new TileGrid{};  // the grid `map` was last loaded from
    static bool mapChanged = true;               // a push since then moved a crate

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readStageText(text, stage);

    check(inRange(stage.demonWait));
    for (const auto& t : stage.demonTriggers) check(inRange(t.x) && inRange(t.y) && inRange(t.seconds));
    for (const auto& s : stage.shards) check(inRange(s.x) && inRange(s.y) && !s.id.empty());
    for (const auto& s : stage.scrolls) check(inRange(s.x) && inRange(s.y) && !s.id.empty());
    for (const auto& d : stage.decorations) check(inRange(d.x) && inRange(d.y) && !d.kind.empty());
    for (const auto& p : stage.movingPlatforms)
        check(inRange(p.x0) && inRange(p.y0) && inRange(p.x1) && inRange(p.y1) && inRange(p.speed) &&
              p.widthTiles >= 1 && p.widthTiles <= kStageCols);
    for (const auto& e : stage.enemies)
        check(inRange(e.x) && inRange(e.y) && inRange(e.range) && inRange(e.houndDuration));
    for (const auto& z : stage.lavaZones)
        for (const auto& p : z.points) check(inRange(p.x) && inRange(p.y));

    // The grid must be something the tile map takes as it is. Loading it
    // rebuilds the map's lists from every tile, so only inputs with a map
    // block get here, and a grid the map already holds is not loaded again.
    if (text.find("MAP") == std::string_view::npos) return 0;
    if (mapChanged || std::memcmp(&mapGrid, &stage.tiles, sizeof(TileGrid)) != 0) {
        map.load(stage.tiles);
        std::memcpy(&mapGrid, &stage.tiles, sizeof(TileGrid));
        mapChanged = false;
    }
    std::vector<Rect> solids;
    // A few pushes only: each that moves a crate rebuilds the map's lists.
    size_t pushes = 0;
    for (const auto& e : stage.enemies) {
        if (++pushes > 4) break;
        map.collectSolidRects({e.x, e.y, 10.0f, 18.0f}, solids);
        if (map.pushCrate(static_cast<int>(e.x) / kTileSize, static_cast<int>(e.y) / kTileSize, e.pattern % 2 ? 1 : -1))
            mapChanged = true;
    }
    return 0;
}
