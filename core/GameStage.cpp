/*
 * Loads a stage by index. The played level's stage file is tried first, and the built-in level's
 * grid is used when that file does not load. A common tail then resets the per-stage lists and
 * starts the countdown. findSpawn and findPortal turn a tile grid into the player's start and the
 * exit portal's centre, and shardPoints feeds the shard list to the collectibles.
 * loadStageFromFile fills every stage-file list itself and ends by applying difficulty and
 * starting music, while loadBuiltinStage clears the lists only a stage file fills.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "core/Log.h"
#include "core/StageFile.h"

namespace {

constexpr int kSpawnColumn = 5;
constexpr int kSpawnFirstRow = 10;
constexpr float kSpawnX = 50.0f;
constexpr float kSpawnYWithoutFloor = 2113.0f;  // as if row 217 were the floor
constexpr float kBuiltinPortalX = 455.0f;
constexpr float kBuiltinPortalY = 125.0f;
constexpr float kPortalDefaultX = 2240.0f;      // the middle of the world
constexpr float kPortalYWithoutFloor = 2160.0f; // as if row 217 were the floor
constexpr float kTriggerWaitOnly = 99999.0f;    // s: only the stage's triggers call the demon

// Centre of the exit portal of a stage file: beside the first shard on the
// floor of its column, or the first exit tile when the grid has one.
Vec2 findPortal(const StageData& stage) {
    // Without shards the portal's x is the world's middle; otherwise it is 200 px right of the
    // first shard, kept within 100..4460, so a shard at x 4400 gives 4460.
    float x = kPortalDefaultX;
    if (!stage.shards.empty()) x = std::clamp(stage.shards.front().x + 200.0f, 100.0f, 4460.0f);
    // The column under x is clamped so an x at the world's edge still indexes the grid.
    const int col = std::clamp(static_cast<int>(std::floor(x / kTileSize)), 0, kStageCols - 1);
    float y = kPortalYWithoutFloor;
    // Scanning from the bottom row up, the first tile coded 1 or 2 is the lowest such tile in the
    // column, and the portal centre sits 10 px above that row's top; with none, y keeps the
    // fallback.
    for (int row = kStageRows - 1; row >= 0; --row) {
        const uint8_t code = stage.tiles[row][col];
        if (code == 1 || code == 2) {
            y = static_cast<float>(kTileSize * row - 10);
            break;
        }
    }
    // An exit tile (code 5) overrides the computed spot: the first one in row order, then column,
    // wins, with the centre 5 px right of and below that tile's corner.
    for (int row = 0; row < kStageRows; ++row)
        for (int c = 0; c < kStageCols; ++c)
            if (stage.tiles[row][c] == 5)
                return {static_cast<float>(kTileSize * c + 5), static_cast<float>(kTileSize * row + 5)};
    return {x, y};
}

// Copies just each shard's x and y, in list order, for Collectibles::reset.
std::vector<Vec2> shardPoints(const std::vector<ShardDef>& shards) {
    std::vector<Vec2> points;
    points.reserve(shards.size());
    for (const ShardDef& s : shards) points.push_back({s.x, s.y});
    return points;
}

}  // namespace

// The spawn: above the first tile of column 5, from row 10 down, that is
// neither air nor lava.
Vec2 findSpawn(const TileGrid& grid) {
    // The last row is never tested and rows above 10 are skipped, so a floor found only there
    // falls through to the fixed fallback y.
    for (int row = kSpawnFirstRow; row <= kStageRows - 2; ++row) {
        const uint8_t code = grid[row][kSpawnColumn];
        // Lava (6) counts as air here, so the player never starts on it; the spawn y is 17 px
        // above the top of the row before the hit.
        if (code != 0 && code != 6) return {kSpawnX, static_cast<float>((row - 1) * kTileSize - 17)};
    }
    return {kSpawnX, kSpawnYWithoutFloor};
}

void GameState::loadStage(int index) {
    stageIndex = index;
    // Every load starts with the demon's sound off, the music back at full volume in a zero-second
    // ramp, and the ducked flag cleared, so a stage entered mid-demon does not inherit the last
    // stage's ducking.
    audio.stopDemonSound();
    audio.rampMusicVolume(1.0f, 0.0f);
    demonMusicDucked = false;

    // Stage files count from 1 and indices from 0, so index 0 reads stage 1 of kPlayedLevel.
    const std::string path = stagePath(kPlayedLevel, index + 1);
    StageData stage;
    const bool loaded = loadStageFile(path, stage);
    gameLog("loadStage(%d): datPath=%s loaded=%s", index, path.c_str(),
            loaded ? "YES" : "NO (using the built-in stage)");

    // Both branches set the tile map, player, demon, shards and portal; the tail relies on tileMap
    // already holding the new stage's grid for gatherLavaVents.
    if (loaded)
        loadStageFromFile(index, path, stage);
    else
        loadBuiltinStage(index);

    // Common tail.
    shardsCollected = 0;
    // Lava never moves: the tiles that throw fireballs are listed once here.
    lavaVents = gatherLavaVents(tileMap);
    // Fireballs in flight belong to the stage that threw them.
    lavaFireballs.clear();
    lavaSpawnTimer = 0.0f;
    movingPlatforms.clear();
    // Platforms come from the StageData that loadStageFile filled, in both branches; the built-in
    // branch does not touch it.
    for (const MovingPlatformDef& def : stage.movingPlatforms) {
        MovingPlatform platform;
        // The definition part is copied first, then the run state is set: t is 0 at point A or 1
        // at point B, and the position is taken from the same end.
        static_cast<MovingPlatformDef&>(platform) = def;
        platform.direction = 1.0f;
        platform.t = def.startAtPointA ? 0.0f : 1.0f;
        platform.x = def.startAtPointA ? def.x0 : def.x1;
        platform.y = def.startAtPointA ? def.y0 : def.y1;
        movingPlatforms.push_back(platform);
    }
    gameLog("loadStage(%d) complete (%d mplats)", index, static_cast<int>(movingPlatforms.size()));
    // This comes last, so the countdown begins only once the whole stage is in place; hint pickup
    // and player input wait on it.
    startCountdown();
}

void GameState::loadStageFromFile(int index, const std::string& path, const StageData& stage) {
    tileMap.load(stage.tiles);
    const Vec2 spawn = findSpawn(stage.tiles);
    player = Player(spawn.x, spawn.y);

    demon.reset();
    // Only stages with triggers change the interval; others keep what demon.reset left.
    if (!stage.demonTriggers.empty()) demon.setInterval(kTriggerWaitOnly);

    stageShards = stage.shards;
    collectibles.reset(shardPoints(stage.shards), {});

    const Vec2 portal = findPortal(stage);
    portalX = portal.x;
    portalY = portal.y;
    // Either count at zero (no shards, or shardsNeeded 0) starts the portal in state 2 rather than
    // 0.
    portalState = (collectibles.totalShards != 0 && stage.shardsNeeded != 0) ? 0u : 2u;
    portalTimer = 0.0f;
    portalFlash = false;
    portalFlashTimer = 0.0f;

    hintScrolls.clear();
    // Every scroll starts uncollected, so a reload brings its hint back.
    for (const ScrollDef& s : stage.scrolls) hintScrolls.push_back({s.x, s.y, s.id, s.line1, s.line2, s.line3, false});
    gameLog("loadStage: %d shards, %d scrolls, %d decos from .dat", static_cast<int>(stage.shards.size()),
            static_cast<int>(stage.scrolls.size()), static_cast<int>(stage.decorations.size()));

    decorations = stage.decorations;
    stageName = stage.name;
    backgroundIndex = stage.background;
    demonEnabled = stage.demonEnabled;

    demonTriggers.clear();
    for (const DemonTrigger& trigger : stage.demonTriggers) {
        DemonTriggerState state;
        static_cast<DemonTrigger&>(state) = trigger;
        state.fired = false;
        if (trigger.mode == 1) {
            state.countdown = trigger.seconds;
            // A random timer shifts by -5 to +4.9 s with a floor of 1 s: 10 s with r % 100 = 37
            // gives 8.7 s, and 3 s with 0 gives 1 s. Each random trigger draws one number from the
            // shared sequence, so trigger order changes later draws.
            if (trigger.random) {
                const int r = gameRand();
                state.countdown = std::max(1.0f, trigger.seconds + static_cast<float>(r % 100) / 100.0f * 10.0f - 5.0f);
            }
        } else {
            // A mode-0 trigger fires by position and never reads this value.
            state.countdown = -1.0f;
        }
        demonTriggers.push_back(state);
    }

    lavaZones.clear();
    for (const LavaZone& zone : stage.lavaZones) {
        LavaZoneState state;
        static_cast<LavaZone&>(state) = zone;
        // A dormant zone starts switched off.
        state.active = !zone.dormant;
        lavaZones.push_back(state);
    }

    enemies.clear();
    enemyFireballs.clear();
    for (const EnemySpawn& spawnDef : stage.enemies) enemies.push_back(makeEnemy(spawnDef));
    gameLog("loadStage: %d enemies", static_cast<int>(enemies.size()));
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Enemy& e = enemies[i];
        const EnemyType& type = enemyType(e.type);
        gameLog("  E%02d T%d[%s] pos=(%.0f,%.0f) pat=%d hp=%d spd=%.0f stomp=%s%s%s", static_cast<int>(i), e.type,
                type.name, static_cast<double>(e.x), static_cast<double>(e.y), e.pattern, e.hp,
                static_cast<double>(type.speed), type.stompable ? "Y" : "N(SHIELD)",
                e.reverseAtEdge ? "" : " [falloff]", e.firesFireballs ? " [FB]" : "");
    }

    boss.reset();
    if (stage.boss.present) {
        // The variant picks the sprites, so it is kept within 0..9 before loadSprites sees it.
        const int variant = std::clamp(stage.boss.variant, 0, 9);
        boss.variant = variant;
        boss.maxHp = std::max(1, stage.boss.hitPoints);  // a boss always takes at least one hit
        boss.hp = boss.maxHp;
        boss.entryMode = stage.boss.entryMode;
        boss.entryDelay = stage.boss.entryDelay;
        boss.loadSprites(renderer.renderer, variant);
    }

    demon.scans = stage.demonScans;
    // The values 55 and +9 are the spawn x of 50 plus the same 5 and 9 px offsets that
    // updatePlaying uses for the player's centre.
    camera.centerOn(55.0f, spawn.y + 9.0f);
    buildStageZones(index);
    applyDifficulty();

    const std::string stem = std::filesystem::path(path).stem().string();
    audio.playStageMusic(index, stem);
}

void GameState::loadBuiltinStage(int index) {
    LevelRegistry& registry = LevelRegistry::instance();
    // ensureBuilt comes before findLevel, so the built-in level exists on first use.
    registry.ensureBuilt();
    const Level* level = registry.findLevel(1);
    const bool exists = level && level->hasStage(index);
    // A missing level or stage leaves tileMap as the previous stage had it, and the spawn below is
    // then found on that old grid.
    if (exists) tileMap.load(level->grids[static_cast<size_t>(index)]);

    const Vec2 spawn = findSpawn(tileMap.tiles);
    player = Player(spawn.x, spawn.y);
    demon.reset();
    // Only a stage file says whether the beam looks or hurts; in the built-in
    // stages it always hurts, whatever the stage before set.
    demon.scans = true;

    // Lists only a stage file fills must not outlive the stage that filled them.
    decorations.clear();
    demonTriggers.clear();
    lavaZones.clear();
    enemies.clear();
    enemyFireballs.clear();
    boss.reset();

    // Without a stage, the old stageName and demonEnabled stay; only the shards are cleared.
    if (exists) {
        const StageDef& def = level->stages[static_cast<size_t>(index)];
        stageName = def.name;
        demonEnabled = def.demonEnabled;
        stageShards = level->shards[static_cast<size_t>(index)];
    } else {
        stageShards.clear();
    }
    collectibles.reset(shardPoints(stageShards), {});

    portalX = kBuiltinPortalX;
    portalY = kBuiltinPortalY;
    // No shards gives state 2 at once; with shards the portal waits in state 0 until the last one
    // is taken.
    portalState = collectibles.totalShards == 0 ? 2u : 0u;
    portalTimer = 0.0f;
    portalFlash = false;
    portalFlashTimer = 0.0f;

    camera.centerOn(55.0f, spawn.y + 9.0f);
    buildStageZones(index);
    // Only the built-in stages get tutorial hints; a stage file brings its own scrolls.
    buildTutorialHints(index);
    applyDifficulty();
}
