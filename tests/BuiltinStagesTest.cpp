#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "tests/support/Reachability.h"

// Checks that in each of the four built-in stages of level 1, every shard and the exit can be
// reached from the spawn. Each stage's grid goes into a reach::World, the spawn is taken from
// findSpawn, and reach::search runs against one box per shard plus a portal box at (455, 125).
TEST(BuiltinStages, EveryShardAndTheExitCanBeReachedFromTheSpawn) {
    LevelRegistry::instance().ensureBuilt();
    const Level* level = LevelRegistry::instance().findLevel(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, "The Descent");
    ASSERT_EQ(level->stageCount(), 4);
    for (int stage = 0; stage < level->stageCount(); ++stage) {
        auto world = std::make_unique<reach::World>();
        world->grid = level->grids[static_cast<size_t>(stage)];
        world->spawn = findSpawn(world->grid);
        // A spawn y of 2113 or more is taken to mean that findSpawn found no floor.
        ASSERT_LT(world->spawn.y, 2113.0f) << "no floor under the spawn";

        std::vector<reach::Target> targets;
        for (const ShardDef& s : level->shards[static_cast<size_t>(stage)]) targets.push_back({s.id, reach::shardBox(s)});
        targets.push_back({"exit", reach::portalBox({455.0f, 125.0f})});
        const reach::Result result = reach::search(*world, targets);
        // The result's touched flags line up with the targets, shards first and the exit last.
        for (size_t t = 0; t < targets.size(); ++t)
            EXPECT_TRUE(result.touched[t]) << level->stages[static_cast<size_t>(stage)].name << ": " << targets[t].name;
    }
}
