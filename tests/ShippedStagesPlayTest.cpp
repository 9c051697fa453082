#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Boss.h"
#include "core/Cover.h"
#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "tests/PlayFixture.h"
#include "tests/support/Headless.h"

// The shipped stages played the way a first-time player plays them: he stops
// to read every hint, and he crouches beside cover while the demon's beam
// passes. Either must be safe whenever he gets there, so each place is tried
// with the world run from several arrival times: the stage is loaded afresh,
// its enemies, flows and platforms run with the player waiting at his spawn,
// and then he is put down at the place.

namespace {

constexpr int kStages = 4;
constexpr int kReadSteps = 240;    // 4 s with a hint open
constexpr int kCrouchSteps = 480;  // 8 s crouched, long enough for a beam to cross the view
constexpr float kBeamSpeed = 45.0f;  // px/s: the bell's sweep

// Arrival times from the stage's load, seconds: after the countdown (3.7 s), spread
// over the first half minute at uneven steps so that no patrol's period
// lines up with them.
const std::vector<float> kArrivals = {3.9f, 5.3f, 7.1f, 8.6f, 10.9f, 12.3f, 14.8f, 17.4f, 19.5f, 22.6f, 25.3f, 28.7f};

// The y of a player standing on the first ground below `y` under a body at x
// (a one-way platform carries him only under the middle of his feet), or -1
// when the cell at `y` is not open (a decoration hung from a ceiling).
float standingY(const TileMap& map, float x, float y) {
    const int c0 = static_cast<int>(std::floor(x / kTileSize));
    const int c1 = static_cast<int>(std::floor((x + kPlayerWidth - 0.01f) / kTileSize));
    const int middle = static_cast<int>(std::floor((x + kPlayerWidth / 2.0f) / kTileSize));
    for (int r = static_cast<int>(std::floor(y / kTileSize)); r < kStageRows; ++r)
        for (int c = c0; c <= c1; ++c) {
            const uint8_t code = map.getTile(c, r);
            if (TileMap::isSolid(code) || (code == kTilePlatform && c == middle))
                return r * kTileSize > y ? static_cast<float>(r * kTileSize) - kPlayerHeight : -1.0f;
        }
    return -1.0f;
}

// A place to try: the player put down standing at (x, y).
struct Place {
    std::string name;
    float x, y;
};

class ShippedStagesPlay : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("data");
        for (int n = 1; n <= kStages; ++n) {
            const std::string file = "/data/1-" + std::to_string(n) + ".dat";
            std::filesystem::copy_file(DREVIN_SOURCE_DIR + file, "." + file);
        }
        game.difficulty = getDifficultyPreset(1);
    }

    // Loads stage `index` afresh and runs its world until `arrival` s after
    // the load, the player waiting at his spawn.
    void arrive(int index, float arrival) {
        gameRandReset();
        resetSharedHitTimers();
        bossContactTimer() = 0.0f;
        game.loadStage(index);
        for (int n = playtest::stepsToReach(arrival); n > 0; --n) game.update(kStep);
        ASSERT_FALSE(game.countdownActive);
    }

    // Puts a fresh player down at `place`, the view on him as if he had walked there.
    void putDown(const Place& place) {
        game.player = Player(place.x, place.y);
        game.camera.centerOn(place.x + 5.0f, place.y + 9.0f);
    }

    bool hurt() const { return game.player.health < getDifficultyPreset(1).playerHealth; }

    testsupport::TempWorkDir dir;
    testsupport::HeadlessWindow window;
    GameState game{window.window, window.renderer};
};

}  // namespace

// A hint stops the player while the world runs on: reading one for 4 s,
// from wherever he touched it, must never cost a hit.
TEST_F(ShippedStagesPlay, ReadingAHintForFourSecondsIsSafeAtAnyArrival) {
    for (int index = 0; index < kStages; ++index) {
        game.loadStage(index);
        std::vector<Place> places;
        for (const HintScroll& s : game.hintScrolls) {
            // Touched walking in from the left, standing on it, walking in from the right.
            for (float x : {s.x - 13.0f, s.x - 5.0f, s.x + 3.0f})
                places.push_back({s.id, x, standingY(game.tileMap, x, s.y - 5.0f)});
        }
        for (const Place& place : places) {
            int hits = 0;
            std::string when;
            for (float arrival : kArrivals) {
                arrive(index, arrival);
                putDown(place);
                game.update(kStep);
                ASSERT_TRUE(game.popupOpen) << place.name << " at x " << place.x << " is not touched there";
                for (int i = 0; i < kReadSteps; ++i) game.update(kStep);
                if (hurt()) {
                    ++hits;
                    when += " " + std::to_string(arrival).substr(0, 4);
                }
            }
            EXPECT_EQ(hits, 0) << "stage 1-" << index + 1 << " " << place.name << " read at x " << place.x
                               << ": hurt when arriving at" << when << " s";
        }
    }
}

// Cover blocks, and the decorations that hide a crouching player: a player
// crouched on one side of each (the block's left or right, the
// decoration's middle) sits out a whole sweep of the beam unhurt by the
// demon or anything else, whenever he gets there.
TEST_F(ShippedStagesPlay, CrouchingBesideCoverIsSafeAtAnyArrival) {
    for (int index = 0; index < kStages; ++index) {
        game.loadStage(index);
        if (!game.demonTakesPart()) continue;
        struct Cover {
            std::string name;
            std::vector<Place> sides;
        };
        std::vector<Cover> covers;
        const TileMap& map = game.tileMap;
        for (int r = 0; r < kStageRows; ++r)
            for (int c = 0; c < kStageCols; ++c) {
                if (map.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] != kTileCover) continue;
                const float x = static_cast<float>(c * kTileSize), y = static_cast<float>(r * kTileSize);
                Cover cover{"cover block at x " + std::to_string(c * kTileSize), {}};
                // Its sides where a player has room to stand against it.
                for (const float side : {x - kPlayerWidth, x + kTileSize})
                    if (standingY(map, side, y) == y + kTileSize - kPlayerHeight)
                        cover.sides.push_back({cover.name + (side < x ? ", left" : ", right"), side, y + kTileSize - kPlayerHeight});
                ASSERT_FALSE(cover.sides.empty()) << cover.name << " has no side to stand on";
                covers.push_back(cover);
            }
        for (const Decoration& d : game.decorations) {
            if (!isCoverKind(d.kind)) continue;
            const float x = d.x - kPlayerWidth / 2.0f, y = standingY(map, x, d.y - 1.0f);
            Player crouched(x, y);
            // Only those a player standing on a floor can crouch in.
            if (y < 0.0f || !coverBox(d).intersects(crouched.getBodyBox())) continue;
            const std::string name = d.kind + " at x " + std::to_string(static_cast<int>(d.x));
            covers.push_back({name, {{name, x, y}}});
        }
        for (const Cover& cover : covers) {
            std::vector<int> hits(cover.sides.size(), 0);
            for (float arrival : kArrivals)
                for (size_t side = 0; side < cover.sides.size(); ++side) {
                    arrive(index, arrival);
                    putDown(cover.sides[side]);
                    game.frameInput = PlayerInput{};
                    game.frameInput.down = true;
                    // The beam starts its sweep at the view's left edge.
                    game.demon.trigger();
                    game.demon.phase = DEMON_ARRIVAL;
                    game.demon.timer = kDemonArrivalSeconds;
                    game.demon.scans = true;
                    game.demon.setScanSpeed(kBeamSpeed);
                    for (int i = 0; i < kCrouchSteps; ++i) game.update(kStep);
                    ASSERT_TRUE(game.player.isCrouching()) << cover.sides[side].name;
                    if (hurt()) ++hits[side];
                }
            bool safeSide = false;
            std::string tally;
            for (size_t side = 0; side < cover.sides.size(); ++side) {
                safeSide |= hits[side] == 0;
                tally += " " + cover.sides[side].name + ": " + std::to_string(hits[side]);
            }
            EXPECT_TRUE(safeSide) << "stage 1-" << index + 1 << " hurt in trials of " << kArrivals.size() << ":" << tally;
        }
    }
}
