#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Boss.h"
#include "core/Cover.h"
#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "render/WorldDraw.h"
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
    std::vector<std::string> play(int index, const std::vector<Place>& places, const std::function<void()>& stay,
                                  int rounds = kRounds) {
        gameRandReset();
        resetSharedHitTimers();
        bossContactTimer() = 0.0f;
        game.loadStage(index);
        steps = 0;
        while (game.countdownActive) step(1);
        std::vector<std::string> hurtAt(places.size());
        for (int round = 0; round < rounds; ++round)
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


// --- The Warden's hall ----------------------------------------------------

namespace {

constexpr int kWardenStage = 3;
// The hall's entrance: the balcony under the gallery's end, its top at
// y 2050, over the Warden's head (y 2062), from x 1940 to 2130. The Warden
// comes down just east of it.
constexpr float kEntranceLeft = 1940.0f;
constexpr float kEntranceRight = 2130.0f;
constexpr float kEntranceTop = 2050.0f;
constexpr float kOnEntranceY = kEntranceTop - kPlayerHeight;

// The world a player sees: the view above the status strip.
Rect shownWorld(const Camera& c) { return {c.x, c.y, kViewWidth, static_cast<float>(kStatusStripTop)}; }

Rect wardenBody(const Boss& b) { return {b.x, b.y, kBossBodyW, kBossBodyH}; }

bool wardenShows(const GameState& game) { return shownWorld(game.camera).intersects(wardenBody(game.boss)); }

// Whether the Warden's whole width and its top `depth` px show.
bool wardenShownDownTo(const GameState& game, float depth) {
    const Rect b = wardenBody(game.boss), v = shownWorld(game.camera);
    return b.x >= v.x && b.right() <= v.right() && b.y >= v.y && b.y + depth <= v.bottom();
}

bool wardenWhollyShown(const GameState& game) { return wardenShownDownTo(game, kBossBodyH); }

// Standing on its floor it is taller than what the view shows over a player
// out of its reach: its whole width and its head and shoulders (the top
// 40 px of its 108) must show.
bool wardenHeadShown(const GameState& game) { return wardenShownDownTo(game, 40.0f); }

}  // namespace

// The hall's entrance is where a player, whenever he gets there, stops
// unhurt and watches the Warden before he chooses to go in: standing there
// 10 s, anywhere along it, costs no hit, from GO until long after a slow
// player has come, and once the Warden is down it shows each time.
TEST_F(ShippedStagesPlay, StandingAtTheHallsEntranceIsSafeAtAnyArrival) {
    constexpr int kStandSteps = 600;     // 10 s
    constexpr int kEntranceRounds = 15;  // arrivals from GO to 140 s after it
    game.loadStage(kWardenStage);
    ASSERT_TRUE(game.boss.placed);
    for (float x = kEntranceLeft; x + kPlayerWidth <= kEntranceRight; x += 10.0f) {
        const Place place{"entrance at x " + std::to_string(static_cast<int>(x)), x, kOnEntranceY};
        ASSERT_EQ(standingY(game.tileMap, x, kOnEntranceY - 10.0f), kOnEntranceY) << place.name << " has no floor";
        std::string unseen;
        const auto hurtAt = play(kWardenStage, {place}, [&] {
            const int arrived = steps;
            const bool landed = game.boss.grounded;
            bool seen = false;
            for (int i = 0; i < kStandSteps; ++i) {
                step(1);
                seen |= wardenShows(game);
            }
            if (landed && !seen) unseen += " " + std::to_string(arrived / 60) + " s";
        }, kEntranceRounds);
        EXPECT_EQ(hurtAt[0], "") << place.name << ": hurt when arriving at";
        EXPECT_EQ(unseen, "") << place.name << ": the Warden never showed when arriving at";
    }
}

// A first-time player walks straight from the spawn to the hall's entrance,
// jumping the gatehouse's guards and climbing to the gallery, and stops at
// the entrance's far end. He reads the gatehouse hint on the way: for a
// moment, or until it closes by itself. Either way he is there before the
// Warden comes down, sees the end of its fall with the whole of it in view
// for a moment (it comes in from above the view), and sees it land.
TEST_F(ShippedStagesPlay, AWalkerReadingTheGatehouseHintSeesTheWardenDropIn) {
    // Walk right to x, then (when `jump`) jump with it held until landed.
    struct Leg {
        float x;
        bool jump;
    };
    const Leg legs[] = {
        {190.0f, true},   // over the beetle
        {350.0f, true},   // over the hopper
        {510.0f, true},   // over the crawler onto the stair
        {585.0f, true},   // up the stair
        {615.0f, true},   // onto the gallery
        {2105.0f, false}, // along it, down past its end, to the entrance's far end
    };
    for (const int readSeconds : {0, 8, 19}) {
        SCOPED_TRACE("the hint read for " + std::to_string(readSeconds) + " s");
        gameRandReset();
        resetSharedHitTimers();
        bossContactTimer() = 0.0f;
        game.loadStage(kWardenStage);
        ASSERT_TRUE(game.boss.placed);
        steps = 0;
        while (game.countdownActive) step(1);
        const int go = steps;
        size_t leg = 0;
        int jumpSteps = -1;  // -1: walking
        int readSteps = 0, arrived = -1;
        bool hintRead = false, fallSeen = false;
        while (!game.boss.grounded && steps - go < 120 * 60) {
            PlayerInput in;
            if (game.popupOpen) {
                hintRead = true;
                if (++readSteps >= readSeconds * 60) game.popupOpen = false;  // closed with Return
            } else if (leg < std::size(legs)) {
                in.right = true;
                if (jumpSteps < 0 && game.player.x >= legs[leg].x) {
                    if (legs[leg].jump) {
                        jumpSteps = 0;
                    } else {
                        in.right = false;
                        ++leg;
                    }
                }
                if (jumpSteps >= 0) {
                    in.jumpHeld = true;
                    in.jumpPressed = jumpSteps == 0;
                    if (++jumpSteps > 2 && game.player.onGround) {
                        jumpSteps = -1;
                        ++leg;
                    }
                }
                if (leg == std::size(legs)) arrived = steps;
            }
            game.frameInput = in;
            step(1);
            if (game.boss.state == BOSS_ACTIVE && !game.boss.grounded) fallSeen |= wardenWhollyShown(game);
        }
        const std::string times = "arrived " + std::to_string((arrived - go) / 60.0f) + " s after GO, the Warden landed " +
                                  std::to_string((steps - go) / 60.0f) + " s after it";
        ASSERT_TRUE(game.boss.grounded) << "the Warden never landed";
        EXPECT_TRUE(hintRead);
        ASSERT_GE(arrived, 0) << "never got to the entrance; " << times;
        EXPECT_TRUE(game.player.onGround && game.player.y == kOnEntranceY && game.player.x >= kEntranceLeft &&
                    game.player.x + kPlayerWidth <= kEntranceRight)
            << "not standing at the entrance but at (" << game.player.x << ", " << game.player.y << "); " << times;
        EXPECT_TRUE(fallSeen) << times;
        EXPECT_TRUE(wardenHeadShown(game)) << "the Warden landed at x " << game.boss.x << ", the view at ("
                                           << game.camera.x << ", " << game.camera.y << "); " << times;
        EXPECT_GT(game.player.health, 0);
    }
}
