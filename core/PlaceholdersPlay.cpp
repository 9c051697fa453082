// Placeholders until the tile world, the stage file reader, the enemies, the
// gameplay step and the tutorial hints land. Deleted as each owner arrives.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Enemies.h"
#include "core/GameState.h"
#include "core/StageFile.h"
#include "core/TileMap.h"

void TileMap::load(const TileGrid& grid) {
    tiles = grid;
    coverZones.clear();
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c)
            if (tiles[r][c] == 3) coverZones.push_back({{c * 10.0f - 2, r * 10.0f - 2, 14, 14}, 1});
}

uint8_t TileMap::getTile(int col, int row) const {
    if (col < 0 || col >= kStageCols || row < 0 || row >= kStageRows) return 1;
    return tiles[row][col];
}

uint8_t TileMap::getTileAt(float x, float y) const {
    return getTile(static_cast<int>(std::floor(x / 10.0f)), static_cast<int>(std::floor(y / 10.0f)));
}

bool TileMap::isSolid(uint8_t code) { return code == 1 || code == 3 || code == 4 || code == 6; }

int TileMap::collectSolidRects(const Rect& rect, std::vector<Rect>& out) const {
    out.clear();
    const int r0 = std::clamp(static_cast<int>(std::floor(rect.y / 10)), 0, kStageRows - 1);
    const int r1 = std::clamp(static_cast<int>(std::floor((rect.y + rect.h) / 10)), 0, kStageRows - 1);
    const int c0 = std::clamp(static_cast<int>(std::floor(rect.x / 10)), 0, kStageCols - 1);
    const int c1 = std::clamp(static_cast<int>(std::floor((rect.x + rect.w) / 10)), 0, kStageCols - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const Rect t{c * 10.0f, r * 10.0f, 10, 10};
            if (isSolid(tiles[r][c]) && t.intersects(rect)) out.push_back(t);
        }
    return static_cast<int>(out.size());
}

bool TileMap::inCoverZone(const Rect& rect) const {
    for (const TypedRect& z : coverZones)
        if (z.kind != 0 && z.rect.intersects(rect)) return true;
    return false;
}

bool TileMap::pushCrate(int col, int row, int dir) {
    if (getTile(col, row) != 4) return false;
    int tail = col, head = col;
    while (getTile(tail - dir, row) == 4 && tail - dir >= 0 && tail - dir < kStageCols) tail -= dir;
    while (getTile(head + dir, row) == 4 && head + dir >= 0 && head + dir < kStageCols) head += dir;
    if (head + dir < 0 || head + dir >= kStageCols || getTile(head + dir, row) != 0) return false;
    tiles[row][head + dir] = 4;
    tiles[row][tail] = 0;
    const int lo = std::min(tail, head) + dir, hi = std::max(tail, head) + dir;
    for (;;) {
        if (row + 1 >= kStageRows) break;
        bool free = true;
        for (int c = lo; c <= hi; ++c) free = free && tiles[row + 1][c] == 0;
        if (!free) break;
        for (int c = lo; c <= hi; ++c) {
            tiles[row + 1][c] = 4;
            tiles[row][c] = 0;
        }
        ++row;
    }
    load(tiles);
    return true;
}

std::string stagePath(int level, int stage) { return "data/" + std::to_string(level) + "-" + std::to_string(stage) + ".dat"; }

bool loadStageFile(const std::string& path, StageData& out) {
    std::ifstream in(path);
    if (!in.is_open()) return false;
    out = StageData{};
    std::string line;
    bool inMap = false;
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (inMap) {
            if (line == "END_MAP") { inMap = false; continue; }
            if (row < kStageRows)
                for (size_t c = 0; c < line.size() && c < static_cast<size_t>(kStageCols); ++c) {
                    const char* codes = "_SPCBXLRr";
                    const char* p = std::strchr(codes, line[c]);
                    out.tiles[row][c] = p && line[c] ? static_cast<uint8_t>(p - codes) : 0;
                }
            ++row;
            continue;
        }
        std::istringstream w(line);
        std::string key;
        w >> key;
        if (key == "MAP") { inMap = true; row = 0; }
        else if (key == "NAME") out.name = line.size() > 5 ? line.substr(5) : "";
        else if (key == "SHARDS_NEEDED") w >> out.shardsNeeded;
        else if (key == "BG") w >> out.background;
        else if (key == "DEMON_ENABLED") { int v = 0; w >> v; out.demonEnabled = v != 0; }
        else if (key == "SCROLL") { ScrollDef d; w >> d.id >> d.x >> d.y; out.scrolls.push_back(d); }
        else if (key == "DEMON_SCANS") { int v = 0; w >> v; out.demonScans = v != 0; }
        else if (key == "SHARD") { ShardDef s; w >> s.id >> s.x >> s.y; out.shards.push_back(s); }
        else if (key == "DTRIG") { DemonTrigger t; int r = 0; w >> t.x >> t.y >> t.mode >> t.seconds >> r >> t.level; t.random = r != 0; out.demonTriggers.push_back(t); }
        else if (key == "LAVA") { LavaZone z; int d = 0; w >> z.param0 >> z.param1 >> z.flowSpeed >> d; z.dormant = d != 0; out.lavaZones.push_back(z); }
        else if (key == "MPLAT") { MovingPlatformDef m; int a = 1; w >> m.id >> m.x0 >> m.y0 >> m.x1 >> m.y1 >> m.speed >> m.widthTiles >> a; m.startAtPointA = a != 0; out.movingPlatforms.push_back(m); }
        else if (key == "BOSS") { out.boss.present = true; w >> out.boss.variant >> out.boss.entryDelay >> out.boss.entryMode >> out.boss.hitPoints; }
        else if (key == "ENEMY") { EnemySpawn e; w >> e.type >> e.pattern >> e.x >> e.y >> e.range; out.enemies.push_back(e); }
        else if (key == "DECO") { Decoration d; w >> d.kind >> d.x >> d.y; out.decorations.push_back(d); }
    }
    return true;
}

Enemy makeEnemy(const EnemySpawn& spawn) {
    Enemy e;
    e.type = std::clamp(spawn.type, 0, 79);
    e.pattern = spawn.pattern;
    e.x = spawn.x;
    e.y = spawn.y;
    e.reverseAtEdge = spawn.reverseAtEdge;
    e.firesFireballs = spawn.firesFireballs;
    return e;
}

const EnemyType& enemyType(int) {
    static const EnemyType row{"Goomba", 30.0f, 1};
    return row;
}

void GameState::stageComplete() {}

void GameState::buildStageZones(int) { stageZones.clear(); }

void GameState::buildTutorialHints(int) { hintScrolls.clear(); }
