#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Boss.h"
#include "core/Enemies.h"
#include "core/GameState.h"
#include "core/TileMap.h"
#include "core/StageFile.h"
#include "editor/StageWriter.h"
#include "render/DecorationShapes.h"
#include "tests/support/Reachability.h"

// The four stages the game ships in data/ (built by scripts/make_stages.py),
// read by path: the suite itself never finds the repository's data/.

namespace {

struct Shipped {
    int number;
    // Shards only a moving platform reaches; every other shard, and the
    // exit, must be reachable without riding one.
    std::vector<std::string> platformShards;
};

const Shipped kShipped[] = {
    {1, {}},
    {2, {"SH8", "SH10"}},
    {3, {}},
    {4, {}},
};

std::string shippedPath(int number) {
    return std::string(DREVIN_SOURCE_DIR) + "/data/1-" + std::to_string(number) + ".dat";
}

std::unique_ptr<StageData> readShipped(int number, StageReadNotes* notes = nullptr) {
    auto stage = std::make_unique<StageData>();
    if (!loadStageFile(shippedPath(number), *stage, notes)) return nullptr;
    return stage;
}

bool inWorld(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && x >= 0.0f && x <= kStageCols * kTileSize && y >= 0.0f &&
           y <= kStageRows * kTileSize;
}

bool flies(const EnemySpawn& e) { return e.pattern == 4 || e.pattern == 5 || e.type == 4 || e.type == 5; }

uint8_t tileAt(const StageData& s, float x, float y) {
    const int c = static_cast<int>(std::floor(x / kTileSize)), r = static_cast<int>(std::floor(y / kTileSize));
    if (c < 0 || c >= kStageCols || r < 0 || r >= kStageRows) return 1;
    return s.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

reach::World worldOf(const StageData& s) {
    reach::World w;
    w.grid = s.tiles;
    w.spawn = findSpawn(s.tiles);
    w.lavaZones = s.lavaZones;
    return w;
}

}  // namespace

TEST(ShippedStages, ReadWithoutNotesAndKeepEveryRecordInsideTheWorld) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE("stage 1-" + std::to_string(shipped.number));
        StageReadNotes notes;
        const auto s = readShipped(shipped.number, &notes);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(notes.mapNotClosed);
        EXPECT_EQ(notes.rowsIgnored, 0);
        EXPECT_GT(notes.recordsRecognised, kStageRows);

        EXPECT_EQ(s->level, 1);
        EXPECT_EQ(s->stage, shipped.number);
        EXPECT_FALSE(s->name.empty());
        EXPECT_EQ(s->music, "stage" + std::to_string(shipped.number));  // the stage's own MP3
        EXPECT_TRUE(s->background >= 0 && s->background < 40);
        EXPECT_NE(s->shardsNeeded, 0);  // the portal waits for the shards
        EXPECT_FALSE(s->shards.empty());
        Vec2 exit;
        EXPECT_TRUE(reach::exitTileCentre(s->tiles, exit));
        for (const auto& row : s->tiles)
            for (uint8_t code : row) ASSERT_LE(code, 8);

        for (const ShardDef& sh : s->shards) EXPECT_TRUE(inWorld(sh.x, sh.y)) << sh.id;
        for (const ScrollDef& sc : s->scrolls) {
            EXPECT_TRUE(inWorld(sc.x, sc.y)) << sc.id;
            EXPECT_FALSE(sc.line1.empty()) << sc.id;
        }
        for (const Decoration& d : s->decorations) {
            EXPECT_TRUE(inWorld(d.x, d.y)) << d.kind;
            EXPECT_NE(findDecorationShape(d.kind), nullptr) << d.kind;
        }
        for (const MovingPlatformDef& p : s->movingPlatforms) {
            EXPECT_TRUE(inWorld(p.x0, p.y0) && inWorld(p.x1, p.y1)) << p.id;
            EXPECT_TRUE(p.widthTiles >= 1 && p.speed > 0.0f) << p.id;
        }
        for (const LavaZone& z : s->lavaZones) {
            EXPECT_GE(z.points.size(), 2u);
            for (const LavaPoint& pt : z.points) EXPECT_TRUE(inWorld(pt.x, pt.y));
        }
        for (const DemonTrigger& t : s->demonTriggers) {
            EXPECT_TRUE(t.mode == 0 || t.mode == 1);
            EXPECT_TRUE(t.level >= 0 && t.level <= 4);
            if (t.mode == 0) {
                EXPECT_TRUE(inWorld(t.x, t.y));
            }
        }
        for (const EnemySpawn& e : s->enemies) {
            SCOPED_TRACE("enemy type " + std::to_string(e.type) + " at " + std::to_string(e.x));
            ASSERT_TRUE(e.type >= 0 && e.type < kEnemyTypeCount);
            EXPECT_TRUE(e.pattern >= 0 && e.pattern <= 9);
            EXPECT_TRUE(inWorld(e.x, e.y));
            EXPECT_TRUE(e.fireballSpeedClass >= 0 && e.fireballSpeedClass <= 2);
            EXPECT_TRUE(e.fireballsPerSecond >= 1 && e.fireballsPerSecond <= 10);
            EXPECT_TRUE(e.fireballDirection >= 0 && e.fireballDirection <= 6);
            EXPECT_TRUE(e.fireballSize >= 0 && e.fireballSize <= 2);
            // Fliers fly the flier patterns; a walker appears standing on
            // ground it can walk (its feet on the top of a floor tile).
            if (e.type == 4 || e.type == 5) {
                EXPECT_TRUE(e.pattern == 4 || e.pattern == 5 || e.pattern == 8);
            }
            if (!flies(e)) {
                const EnemyType& type = kEnemyTypes[e.type];
                const float feet = e.y + type.height;
                EXPECT_EQ(std::fmod(feet, static_cast<float>(kTileSize)), 0.0f);
                const uint8_t ground = tileAt(*s, e.x + type.width / 2.0f, feet + 1.0f);
                EXPECT_TRUE(ground == 1 || ground == 2 || ground == 3) << "tile " << int(ground);
                EXPECT_EQ(tileAt(*s, e.x + type.width / 2.0f, feet - 1.0f), 0);
            }
        }
        EXPECT_EQ(s->boss.present, shipped.number == 4);
        if (s->boss.present) {
            EXPECT_TRUE(s->boss.variant >= 0 && s->boss.variant <= 9);
            EXPECT_GT(s->boss.hitPoints, 0);
            EXPECT_TRUE(s->boss.entryMode >= 0 && s->boss.entryMode <= 5);
        }
    }
}

// The files are exactly what the editor writes: opening one and saving it
// changes nothing.
TEST(ShippedStages, TheEditorWritesThemBackUnchanged) {
    for (const Shipped& shipped : kShipped) {
        std::ifstream in(shippedPath(shipped.number), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto s = readShipped(shipped.number);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(formatLevelFile(*s) == text.str()) << "stage 1-" << shipped.number;
    }
}

// What each stage is there to teach, it holds: the first walks and jumps
// among stompable enemies with a crate and hints; the second brings lava,
// moving platforms and the demon with cover; the third flowing lava, the
// demon called by place and by time, armoured and shooting enemies; the
// fourth the boss among the hells' mixed guards.
TEST(ShippedStages, EachBringsWhatItTeaches) {
    struct Holds {
        bool crates, lavaTiles, platforms, demon, cover, lavaZones, placeTrigger, timeTrigger, armoured, shooting,
            boss;
    };
    const Holds expected[] = {
        {true, false, false, false, false, false, false, false, false, false, false},
        {false, true, true, true, true, false, false, false, false, false, false},
        {false, false, false, true, true, true, true, true, true, true, false},
        {false, false, false, false, false, false, false, false, true, true, true},
    };
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE("stage 1-" + std::to_string(shipped.number));
        const auto s = readShipped(shipped.number);
        ASSERT_NE(s, nullptr);
        Holds h{};
        for (const auto& row : s->tiles)
            for (uint8_t code : row) {
                h.crates |= code == 4;
                h.lavaTiles |= code == 6;
                h.cover |= code == 3;
            }
        h.platforms = !s->movingPlatforms.empty();
        h.demon = s->demonEnabled && s->demonScans;
        h.lavaZones = !s->lavaZones.empty();
        for (const DemonTrigger& t : s->demonTriggers) {
            h.placeTrigger |= t.mode == 0;
            h.timeTrigger |= t.mode == 1;
        }
        bool allStompable = true;
        for (const EnemySpawn& e : s->enemies) {
            h.armoured |= kEnemyTypes[e.type].stompable == 0;
            h.shooting |= e.firesFireballs;
            allStompable &= kEnemyTypes[e.type].stompable != 0;
        }
        h.boss = s->boss.present;
        const Holds& want = expected[shipped.number - 1];
        EXPECT_EQ(h.crates, want.crates);
        EXPECT_EQ(h.lavaTiles, want.lavaTiles);
        EXPECT_EQ(h.platforms, want.platforms);
        EXPECT_EQ(h.demon, want.demon);
        EXPECT_EQ(h.cover, want.cover);
        EXPECT_EQ(h.lavaZones, want.lavaZones);
        EXPECT_EQ(h.placeTrigger, want.placeTrigger);
        EXPECT_EQ(h.timeTrigger, want.timeTrigger);
        EXPECT_EQ(h.armoured, want.armoured);
        EXPECT_EQ(h.shooting, want.shooting);
        EXPECT_EQ(h.boss, want.boss);
        EXPECT_FALSE(s->enemies.empty());
        if (shipped.number == 1) {
            EXPECT_TRUE(allStompable);
            EXPECT_GE(s->scrolls.size(), 4u);
        }
    }
}

TEST(ShippedStages, EveryShardAndTheExitCanBeReachedFromTheSpawn) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE("stage 1-" + std::to_string(shipped.number));
        const auto s = readShipped(shipped.number);
        ASSERT_NE(s, nullptr);
        const auto world = std::make_unique<reach::World>(worldOf(*s));
        ASSERT_LT(world->spawn.y, 2113.0f) << "no floor under the spawn";

        // On foot: every shard but those only a platform reaches, and the exit.
        const std::set<std::string> riding(shipped.platformShards.begin(), shipped.platformShards.end());
        std::vector<reach::Target> onFoot, onPlatforms;
        for (const ShardDef& sh : s->shards) (riding.count(sh.id) ? onPlatforms : onFoot).push_back({sh.id, reach::shardBox(sh)});
        Vec2 exit;
        ASSERT_TRUE(reach::exitTileCentre(s->tiles, exit));
        onFoot.push_back({"exit", reach::portalBox(exit)});
        ASSERT_EQ(onPlatforms.size(), riding.size()) << "a platform shard the stage does not have";

        const reach::Result walked = reach::search(*world, onFoot);
        for (size_t t = 0; t < onFoot.size(); ++t)
            EXPECT_TRUE(walked.touched[t]) << onFoot[t].name << (walked.gaveUp ? " (the search gave up)" : "");

        // Riding: the rest, with the platforms moving and carrying as in the game.
        if (onPlatforms.empty()) continue;
        world->platforms = s->movingPlatforms;
        const reach::Result ridden = reach::search(*world, onPlatforms);
        for (size_t t = 0; t < onPlatforms.size(); ++t)
            EXPECT_TRUE(ridden.touched[t]) << onPlatforms[t].name << (ridden.gaveUp ? " (the search gave up)" : "");
    }
}

namespace {

// Whether a box overlaps a solid tile (touching edges do not overlap).
bool overlapsSolid(const StageData& s, const Rect& box) {
    const int c0 = static_cast<int>(std::floor(box.x / kTileSize));
    const int c1 = static_cast<int>(std::ceil(box.right() / kTileSize)) - 1;
    const int r0 = static_cast<int>(std::floor(box.y / kTileSize));
    const int r1 = static_cast<int>(std::ceil(box.bottom() / kTileSize)) - 1;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (TileMap::isSolid(tileAt(s, kTileSize * (c + 0.5f), kTileSize * (r + 0.5f)))) return true;
    return false;
}

}  // namespace

// The Warden drops into its hall through its lair, stands on the hall's
// floor and walks it from wall to wall without being drawn inside rock,
// wherever the player leads it.
TEST(ShippedStages, TheWardenDropsIntoItsHallAndWalksItsFloor) {
    const auto s = readShipped(4);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->boss.present);
    // The player far to the left, then far to the right: the Warden walks
    // from its landing to each wall in turn.
    for (const float playerX : {100.0f, 4400.0f}) {
        SCOPED_TRACE("the player at x " + std::to_string(playerX));
        Boss boss;
        boss.entryMode = s->boss.entryMode;
        boss.entryDelay = s->boss.entryDelay;
        boss.reset();
        bool landed = false;
        float least = kBossWalkMaxX, most = kBossWalkMinX;
        const int steps = static_cast<int>((s->boss.entryDelay + 120.0f) / kStep);
        for (int i = 0; i < steps; ++i) {
            boss.update(kStep, playerX, 0.0f);
            const Rect body{boss.x, boss.y, kBossBodyW, kBossBodyH};
            if (boss.state == BOSS_WAIT || body.bottom() <= 0.0f) continue;  // not yet in the world
            ASSERT_FALSE(overlapsSolid(*s, body)) << "at (" << boss.x << ", " << boss.y << ") after "
                                                  << i * kStep << " s";
            if (!boss.grounded) continue;
            landed = true;
            least = std::min(least, boss.x);
            most = std::max(most, boss.x);
            // Its feet on the floor's top across its whole width.
            EXPECT_EQ(std::fmod(body.bottom(), static_cast<float>(kTileSize)), 0.0f);
            for (float x = body.x + 1.0f; x < body.right(); x += kTileSize / 2.0f)
                ASSERT_EQ(tileAt(*s, x, body.bottom() + 1.0f), kTileSolid) << "no floor under x " << x;
        }
        EXPECT_TRUE(landed);
        // It reached the wall it was led to, so that wall was tested.
        if (playerX < kBossMeetX) {
            EXPECT_LE(least, kBossWalkMinX);
        } else {
            EXPECT_GE(most, kBossWalkMaxX);
        }
    }
}

// Flyers know no walls, so each one's whole path must be open air: a
// sine-wave flyer crosses the whole world at its height, an orbiting one
// keeps to its range, and a swooping one follows the player anywhere, so it
// has no place in a shipped stage.
TEST(ShippedStages, FlyersKeepToOpenAir) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE("stage 1-" + std::to_string(shipped.number));
        const auto s = readShipped(shipped.number);
        ASSERT_NE(s, nullptr);
        for (const EnemySpawn& e : s->enemies) {
            if (!flies(e)) continue;
            SCOPED_TRACE("flyer type " + std::to_string(e.type) + " at " + std::to_string(e.x));
            const EnemyType& type = kEnemyTypes[e.type];
            Rect path;
            switch (e.pattern) {
                case 4:  // x across the world, y 20 px either way of its spawn
                    path = {0.0f, e.y - 20.0f, kStageCols * kTileSize, 40.0f + type.height};
                    break;
                case 8:  // x half its range either way of its spawn
                    path = {e.x - e.range / 2.0f, e.y, e.range + type.width, type.height};
                    break;
                default: ADD_FAILURE() << "pattern " << e.pattern << " has no bounded path"; continue;
            }
            EXPECT_FALSE(overlapsSolid(*s, path)) << "its path crosses rock";
        }
    }
}
