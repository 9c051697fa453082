#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/StageFile.h"
#include "core/TileMap.h"
#include "editor/StageWriter.h"

namespace fs = std::filesystem;

namespace {

bool inRange(float v) { return std::isfinite(v) && std::fabs(v) <= 100000.0f; }

}  // namespace

// Every seed and every saved finding of the stage reader's fuzz target (the
// round-trip target shares them), read and saved again in the normal suite.
TEST(StageCorpus, EveryFileReadsIntoSaneData) {
    const fs::path corpus = fs::path(DREVIN_SOURCE_DIR) / "fuzz/corpus/stage_reader";
    int files = 0;
    auto stage = std::make_unique<StageData>();
    auto map = std::make_unique<TileMap>();
    auto back = std::make_unique<StageData>();
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(loadStageFile(entry.path().string(), *stage)) << name;
        for (const auto& p : stage->movingPlatforms) {
            EXPECT_TRUE(p.widthTiles >= 1 && p.widthTiles <= kStageCols) << name;
            EXPECT_TRUE(inRange(p.x0) && inRange(p.y0) && inRange(p.x1) && inRange(p.y1)) << name;
        }
        for (const auto& e : stage->enemies) EXPECT_TRUE(inRange(e.x) && inRange(e.y) && inRange(e.range)) << name;
        for (const auto& t : stage->demonTriggers) EXPECT_TRUE(inRange(t.x) && inRange(t.y)) << name;
        for (const auto& row : stage->tiles)
            for (uint8_t code : row) ASSERT_LE(code, 8) << name;
        map->load(stage->tiles);
        const std::string once = formatLevelFile(*stage);
        readStageText(once, *back);
        EXPECT_EQ(formatLevelFile(*back), once) << name;
    }
    EXPECT_GT(files, 0);
}

// The full seed stage is what the editor writes for a whole level: check it
// reads completely, so the fuzzer starts from real data.
TEST(StageCorpus, FullSeedStageReadsWhole) {
    auto stage = std::make_unique<StageData>();
    ASSERT_TRUE(loadStageFile(std::string(DREVIN_SOURCE_DIR) + "/fuzz/corpus/stage_reader/full.dat", *stage));
    EXPECT_EQ(stage->stage, 4);
    EXPECT_EQ(stage->name, "The Ember Stair  ");
    EXPECT_EQ(stage->enemies.size(), 200u);
    EXPECT_EQ(stage->lavaZones.size(), 2u);
    EXPECT_EQ(stage->lavaZones[0].points.size(), 3u);
    EXPECT_TRUE(stage->boss.present);
    EXPECT_EQ(stage->tiles[190][440], 5);  // the exit
    EXPECT_EQ(stage->tiles[217][0], 1);     // ground on the last row
}
