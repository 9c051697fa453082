#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/LevelRegistry.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;  // s; the game's fixed step

// What one search move holds for a few updates.
struct Move {
    bool left, right, run, jumpPress, jumpHold;
};

std::vector<Move> allMoves() {
    std::vector<Move> moves;
    for (int dir = 0; dir < 3; ++dir)
        for (int run = 0; run < (dir == 0 ? 1 : 2); ++run)  // running only matters when moving
            for (int jump = 0; jump < 3; ++jump)
                moves.push_back({dir == 1, dir == 2, run == 1, jump == 1, jump >= 1});
    return moves;
}

// Searches the player's reachable positions over a stage with its crates held
// as plain rock (a crate only ever helps), and reports which of `targets`
// (boxes a body must overlap) were touched.
std::vector<bool> reachable(const TileGrid& grid, float spawnX, float spawnY, const std::vector<Rect>& targets) {
    TileGrid fixed = grid;
    for (auto& row : fixed)
        for (auto& t : row)
            if (t == 4) t = 1;
    TileMap map;
    map.load(fixed);

    constexpr int kStepsPerMove = 8;
    const std::vector<Move> moves = allMoves();
    std::vector<bool> touched(targets.size(), false);
    size_t left = targets.size();
    std::unordered_set<long long> seen;
    auto key = [](const Player& p) {
        const long long x = static_cast<long long>(std::lround(p.x / 3.0f));
        const long long y = static_cast<long long>(std::lround(p.y / 3.0f));
        const long long vy = static_cast<long long>(std::lround(p.vy / 80.0f)) + 20;
        return ((x * 4096 + y) * 64 + vy) * 2 + (p.onGround ? 1 : 0);
    };

    std::deque<Player> open;
    Player start(spawnX, spawnY);
    for (int i = 0; i < 30; ++i) start.update(kStep, PlayerInput{}, map);
    open.push_back(start);
    seen.insert(key(start));
    while (!open.empty() && left > 0) {
        const Player from = open.front();
        open.pop_front();
        for (const Move& m : moves) {
            Player p = from;
            for (int i = 0; i < kStepsPerMove; ++i) {
                PlayerInput in;
                in.left = m.left;
                in.right = m.right;
                in.run = m.run;
                in.jumpPressed = m.jumpPress && i == 0;
                in.jumpHeld = m.jumpHold;
                p.update(kStep, in, map);
                const Rect box = p.getHitbox();
                for (size_t t = 0; t < targets.size(); ++t)
                    if (!touched[t] && box.intersects(targets[t])) {
                        touched[t] = true;
                        --left;
                    }
            }
            if (p.y > 2000.0f) continue;
            if (seen.insert(key(p)).second) open.push_back(p);
        }
    }
    return touched;
}

}  // namespace

TEST(BuiltinStages, EveryShardAndTheExitCanBeReachedFromTheSpawn) {
    LevelRegistry::instance().ensureBuilt();
    const Level* level = LevelRegistry::instance().findLevel(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "The Descent");
    ASSERT_EQ(level->stageCount(), 4);
    for (int stage = 0; stage < level->stageCount(); ++stage) {
        const TileGrid& grid = level->grids[static_cast<size_t>(stage)];
        // The spawn rule: above the first tile of column 5 from row 10 down.
        int row = 10;
        while (row <= 216 && (grid[row][5] == 0 || grid[row][5] == 6)) ++row;
        ASSERT_LE(row, 216);
        const float spawnY = static_cast<float>((row - 1) * 10 - 17);

        std::vector<Rect> targets;
        std::vector<std::string> names;
        for (const ShardDef& s : level->shards[static_cast<size_t>(stage)]) {
            targets.push_back({s.x - 2.5f, s.y - 3.0f, 5.0f, 6.0f});
            names.push_back(s.id);
        }
        targets.push_back({455.0f - 8.0f, 125.0f - 10.0f, 16.0f, 20.0f});
        names.push_back("exit");
        const std::vector<bool> touched = reachable(grid, 50.0f, spawnY, targets);
        for (size_t t = 0; t < targets.size(); ++t)
            EXPECT_TRUE(touched[t]) << level->stages[static_cast<size_t>(stage)].name << ": " << names[t];
    }
}
