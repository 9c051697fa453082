#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "core/Player.h"
#include "core/TileMap.h"
#include "tests/support/Headless.h"

namespace {

// One segment of a recorded run: hold these inputs for `steps` updates.
// `press` sends a fresh jump press on the segment's first update.
struct Segment {
    int steps;
    bool left, right, run, down, jump, press;
};

// Where the run must stand at the end of a segment: x worked out from the
// speeds (walk 70 px/s, run 140 px/s, a step of 1/60 s, nothing in the way),
// y on a floor's top or, in mid-air, as the run was first recorded, and where
// the one crate is.
struct Anchor {
    float x, y;
    bool onGround;
    PlayerState state;
    int crateRow, crateCol;
};

// The first stage of the built-in level, from its spawn: climb to the crate
// ledge, push the crate into the pit, drop onto it, sprint-jump across and
// walk to the exit.
const std::vector<Segment> kDescentRun = {
    {30, false, false, false, false, false, false},  // land from the spawn
    {10, false, true, false, false, false, false},   // walk towards the ledge
    {60, false, true, false, false, true, true},     // jump up onto it
    {34, false, true, false, false, false, false},   // push the crate off its end
    {40, false, false, false, false, false, false},  // drop onto it
    {70, false, true, true, false, true, true},      // sprint-jump to the far floor
    {90, false, true, false, false, false, false},   // walk to the exit
};

// The anchors, one per segment of kDescentRun. The floor's top is y 130 and
// the crate's, once in the pit, y 150: standing on them puts y at 112 and 132.
const std::vector<Anchor> kDescentAnchors = {
    {50.0f, 112.0f, true, PlayerState::Idle, 6, 16},                         // landed where it spawned
    {50.0f + 10 * 70.0f / 60, 112.0f, true, PlayerState::Walk, 6, 16},       // ten steps of walking
    {50.0f + 70 * 70.0f / 60, 46.1667f, false, PlayerState::Fall, 6, 16},    // over the ledge, coming down
    {50.0f + 104 * 70.0f / 60, 52.4167f, false, PlayerState::Fall, 15, 17},  // the crate has fallen into the pit
    {50.0f + 104 * 70.0f / 60, 132.0f, true, PlayerState::Idle, 15, 17},     // standing on it
    {50.0f + 104 * 70.0f / 60 + 70 * 140.0f / 60, 64.0833f, false, PlayerState::Fall, 15, 17},
    {50.0f + 194 * 70.0f / 60 + 70 * 140.0f / 60, 112.0f, true, PlayerState::Walk, 15, 17},  // at the exit
};

int crateCount(const TileMap& map) {
    int n = 0;
    for (const auto& row : map.tiles)
        for (uint8_t code : row) n += code == kTileCrate ? 1 : 0;
    return n;
}

}  // namespace

TEST(Replay, DescentRunPassesItsAnchors) {
    ASSERT_EQ(kDescentAnchors.size(), kDescentRun.size());
    LevelRegistry::instance().ensureBuilt();
    const Level* level = LevelRegistry::instance().findLevel(1);
    ASSERT_NE(level, nullptr);
    TileMap map;
    map.load(level->grids[0]);
    ASSERT_EQ(crateCount(map), 1);
    Player p(50.0f, 103.0f);
    for (size_t k = 0; k < kDescentRun.size(); ++k) {
        const Segment& s = kDescentRun[k];
        for (int i = 0; i < s.steps; ++i) {
            PlayerInput in;
            in.left = s.left;
            in.right = s.right;
            in.run = s.run;
            in.down = s.down;
            in.jumpHeld = s.jump;
            in.jumpPressed = s.press && i == 0;
            p.update(1.0f / 60.0f, in, map);
        }
        const Anchor& a = kDescentAnchors[k];
        EXPECT_NEAR(p.x, a.x, 0.01f) << "segment " << k;
        EXPECT_NEAR(p.y, a.y, 0.01f) << "segment " << k;
        EXPECT_EQ(p.onGround, a.onGround) << "segment " << k;
        EXPECT_EQ(p.state, a.state) << "segment " << k;
        EXPECT_EQ(map.tiles[a.crateRow][a.crateCol], kTileCrate) << "segment " << k;
        EXPECT_EQ(crateCount(map), 1) << "segment " << k;
    }
    // The player's box reaches into the exit portal's (447..463).
    EXPECT_GT(p.x + kPlayerWidth, 455.0f - 8.0f);
}

// --- The first shipped stage, played through the game itself -------------

namespace {

// What one stretch of the run holds down, and until when: a number of
// frames, the player's x passing a mark (moving right: at or beyond it,
// moving left: at or before it), or standing on something again. `press`
// lets go of jump and presses it anew on the stretch's first frame.
enum class Until { Frames, X, Landed };

struct Stretch {
    Until until;
    float value;  // frames, or the x mark
    bool left, right, run, jump, press;
};

constexpr int kStretchLimit = 600;  // frames; a stretch that takes longer has lost its way

Stretch walkTo(float x, bool run = false) { return {Until::X, x, false, true, run, false, false}; }
Stretch jumpRight(bool run = false) { return {Until::Landed, 0, false, true, run, true, true}; }
Stretch jumpUp() { return {Until::Landed, 0, false, false, false, true, true}; }
// A jump drifting right for `frames`, then falling straight down.
Stretch driftRight(int frames) { return {Until::Frames, static_cast<float>(frames), false, true, false, true, true}; }
Stretch fall() { return {Until::Landed, 0, false, false, false, true, false}; }
Stretch wait(int frames) { return {Until::Frames, static_cast<float>(frames), false, false, false, false, false}; }

void setKey(SDL_Scancode code, bool& held, bool want) {
    if (held != want) testsupport::pushKey(code, want);
    held = want;
}

// One frame of the main loop without its pacing; a hint that opened is read
// and closed with Return at once.
void playFrame(GameState& game) {
    if (game.mode == PLAYING && game.popupOpen) {
        testsupport::pushKey(SDL_SCANCODE_RETURN, true);
        testsupport::pushKey(SDL_SCANCODE_RETURN, false);
    }
    game.handleEvents();
    game.update(kStep);
}

// Plays the stretches in order; returns how many were played out before the
// stage ended or a stretch ran past its limit.
size_t play(GameState& game, const std::vector<Stretch>& run) {
    bool left = false, right = false, fast = false, jump = false;
    size_t done = 0;
    for (const Stretch& s : run) {
        if (s.press && jump) setKey(SDL_SCANCODE_SPACE, jump, false);
        setKey(SDL_SCANCODE_LEFT, left, s.left);
        setKey(SDL_SCANCODE_RIGHT, right, s.right);
        setKey(SDL_SCANCODE_LSHIFT, fast, s.run);
        setKey(SDL_SCANCODE_SPACE, jump, s.jump || s.press);
        int n = 0;
        auto reached = [&]() {
            switch (s.until) {
                case Until::Frames: return n >= static_cast<int>(s.value);
                case Until::X: return s.left ? game.player.x <= s.value : game.player.x >= s.value;
                case Until::Landed: return n > 0 && game.player.onGround;
            }
            return true;
        };
        while (!reached() && n < kStretchLimit && game.mode == PLAYING) {
            playFrame(game);
            ++n;
        }
        if (n >= kStretchLimit || game.mode != PLAYING) break;
        ++done;
    }
    setKey(SDL_SCANCODE_LEFT, left, false);
    setKey(SDL_SCANCODE_RIGHT, right, false);
    setKey(SDL_SCANCODE_LSHIFT, fast, false);
    setKey(SDL_SCANCODE_SPACE, jump, false);
    return done;
}

// Cinder Steps from the shaft to the portal: the hints read on the way, over
// the step and up to the first ledge, across the hall over its walkers, the
// chasm at a run, the crate pushed to the cliff and climbed, up the
// galleries' platforms, over the pit, and into the portal with every shard.
const std::vector<Stretch> kCinderStepsRun = {
    walkTo(135), jumpRight(),                  // over the two-tile step
    walkTo(245), jumpRight(),                  // onto the four-tile step
    walkTo(318), jumpUp(),                     // up to the first shard
    walkTo(352), jumpRight(),                  // off the ledge's end
    walkTo(395), jumpRight(true),              // a running leap into the hall
    walkTo(556), jumpRight(),                  // onto the pillar
    walkTo(585), driftRight(44), fall(),       // up to the second shard
    walkTo(655), jumpRight(),                  // down past the walker
    walkTo(738), jumpRight(),                  // over the larva
    walkTo(836, true), jumpRight(true),        // across the chasm at a run
    walkTo(1230),                              // the crate pushed up to the cliff
    jumpRight(), jumpRight(),                  // onto the crate, up the cliff
    walkTo(1360), driftRight(30), fall(),      // onto the first platform
    walkTo(1410), jumpRight(), walkTo(1500),   // the next, and its shard
    walkTo(1525), jumpRight(),                 // down to the gallery floor
    walkTo(1690, true), jumpRight(true),       // over the sprite and the pit
    walkTo(1866), jumpUp(),                    // up to the last shard
    wait(40),                                  // the portal opens
    walkTo(1895), jumpRight(),                 // over the walker into the portal
};

}  // namespace

TEST(Replay, CinderStepsFromTheShaftToThePortal) {
    testsupport::TempWorkDir dir;
    std::filesystem::create_directory("data");
    std::filesystem::copy_file(DREVIN_SOURCE_DIR "/data/1-1.dat", "data/1-1.dat");
    testsupport::HeadlessWindow window;
    GameState game(window.window, window.renderer);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.difficulty = getDifficultyPreset(1);
    game.loadStage(0);
    ASSERT_EQ(game.stageName, "Cinder Steps");
    while (game.countdownActive) playFrame(game);

    EXPECT_EQ(play(game, kCinderStepsRun), kCinderStepsRun.size() - 1);  // the portal ends the last stretch
    EXPECT_EQ(game.mode, STAGE_COMPLETE);
    EXPECT_EQ(game.shardsCollected, 5);
    EXPECT_GT(game.player.health, 0);
    EXPECT_EQ(game.tileMap.tiles[211][124], 4);  // the crate stands at the cliff's foot
}
