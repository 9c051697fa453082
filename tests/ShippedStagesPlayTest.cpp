#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Boss.h"
#include "core/Cover.h"
#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "tests/support/Headless.h"

// The shipped stages played the way a first-time player plays them: he stops
// to read every hint, and he crouches beside cover while the demon's beam
// passes. Either must be safe whenever he gets there. Each stage runs from
// its load, and the player is put down at each place in turn, round after
// round, while the world goes on: every round tries every place at a later
// time, with the enemies, flows and platforms wherever they have got to.

namespace {

constexpr int kStages = 4;
constexpr int kRounds = 12;        // arrival times tried at each place
constexpr int kReadSteps = 240;    // 4 s with a hint open
constexpr int kCrouchSteps = 480;  // 8 s crouched, long enough for a beam to cross the view
constexpr float kBeamSpeed = 45.0f;  // px/s: the bell's sweep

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

    // Runs stage `index` from its load through its countdown, then puts the
    // player down at each place in turn for `kRounds` rounds; `stay` holds
    // him there. Returns, per place, the times from the load at which he
    // arrived there and was hurt before he left.
    std::vector<std::string> play(int index, const std::vector<Place>& places, const std::function<void()>& stay) {
        gameRandReset();
        resetSharedHitTimers();
        bossContactTimer() = 0.0f;
        game.loadStage(index);
        steps = 0;
        while (game.countdownActive) step(1);
        std::vector<std::string> hurtAt(places.size());
        for (int round = 0; round < kRounds; ++round)
            for (size_t k = 0; k < places.size(); ++k) {
                // A fresh player, as if he had walked there: no hit taken at
                // the place before still shields him.
                game.player = Player(places[k].x, places[k].y);
                game.camera.centerOn(places[k].x + 5.0f, places[k].y + 9.0f);
                resetSharedHitTimers();
                bossContactTimer() = 0.0f;
                const int arrived = steps;
                stay();
                EXPECT_EQ(game.mode, PLAYING) << places[k].name;
                if (game.player.health < getDifficultyPreset(1).playerHealth)
                    hurtAt[k] += " " + std::to_string(arrived / 60) + " s";
            }
        return hurtAt;
    }

    void step(int n) {
        for (int i = 0; i < n; ++i) game.update(kStep);
        steps += n;
    }

    testsupport::TempWorkDir dir;
    testsupport::HeadlessWindow window;
    GameState game{window.window, window.renderer};
    int steps = 0;  // since the stage's load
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
                places.push_back({s.id + " read at x " + std::to_string(static_cast<int>(x)), x,
                                  standingY(game.tileMap, x, s.y - 5.0f)});
        }
        const auto hurtAt = play(index, places, [&] {
            game.popupOpen = false;
            for (HintScroll& s : game.hintScrolls) s.collected = false;
            step(1);
            ASSERT_TRUE(game.popupOpen) << "no hint is touched there";
            step(kReadSteps);
        });
        for (size_t k = 0; k < places.size(); ++k)
            EXPECT_EQ(hurtAt[k], "") << "stage 1-" << index + 1 << " " << places[k].name << ": hurt when arriving at";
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
        // The places, and which cover each is a side of.
        std::vector<Place> places;
        std::vector<std::string> covers;
        std::vector<size_t> coverOf;
        const TileMap& map = game.tileMap;
        for (int r = 0; r < kStageRows; ++r)
            for (int c = 0; c < kStageCols; ++c) {
                if (map.tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] != kTileCover) continue;
                const float x = static_cast<float>(c * kTileSize), y = static_cast<float>(r * kTileSize);
                covers.push_back("cover block at x " + std::to_string(c * kTileSize));
                // Its sides where a player has room to stand against it.
                const size_t before = places.size();
                for (const float side : {x - kPlayerWidth, x + kTileSize})
                    if (standingY(map, side, y) == y + kTileSize - kPlayerHeight) {
                        places.push_back({side < x ? "left" : "right", side, y + kTileSize - kPlayerHeight});
                        coverOf.push_back(covers.size() - 1);
                    }
                ASSERT_GT(places.size(), before) << covers.back() << " has no side to stand on";
            }
        for (const Decoration& d : game.decorations) {
            if (!isCoverKind(d.kind)) continue;
            const float x = d.x - kPlayerWidth / 2.0f, y = standingY(map, x, d.y - 1.0f);
            // Only those a player standing on a floor can crouch in.
            if (y < 0.0f || !coverBox(d).intersects(Player(x, y).getBodyBox())) continue;
            covers.push_back(d.kind + " at x " + std::to_string(static_cast<int>(d.x)));
            places.push_back({"middle", x, y});
            coverOf.push_back(covers.size() - 1);
        }
        const auto hurtAt = play(index, places, [&] {
            game.frameInput = PlayerInput{};
            game.frameInput.down = true;
            // The beam starts a sweep at the view's left edge.
            game.demon.trigger();
            game.demon.phase = DEMON_ARRIVAL;
            game.demon.timer = kDemonArrivalSeconds;
            game.demon.scans = true;
            game.demon.setScanSpeed(kBeamSpeed);
            step(kCrouchSteps);
            ASSERT_TRUE(game.player.isCrouching());
        });
        for (size_t c = 0; c < covers.size(); ++c) {
            bool safeSide = false;
            std::string tally;
            for (size_t k = 0; k < places.size(); ++k) {
                if (coverOf[k] != c) continue;
                safeSide |= hurtAt[k].empty();
                tally += "; " + places[k].name + " side hurt at" + hurtAt[k];
            }
            EXPECT_TRUE(safeSide) << "stage 1-" << index + 1 << " " << covers[c] << tally;
        }
    }
}
