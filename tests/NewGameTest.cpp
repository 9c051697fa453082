#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameState.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;
using testsupport::TempWorkDir;
using testsupport::pushKey;

namespace {

// One frame of the main loop without its pacing. A hint scroll that opened
// is closed with Return at once, as a player who has read it would.
void frame(GameState& game) {
    if (game.mode == PLAYING && game.popupOpen) {
        pushKey(SDL_SCANCODE_RETURN, true);
        pushKey(SDL_SCANCODE_RETURN, false);
    }
    ASSERT_TRUE(game.handleEvents());
    game.update(kStep);
}

void frames(GameState& game, int n) {
    for (int i = 0; i < n; ++i) frame(game);
}

}  // namespace

// A new player's first minute: past the splash and title, NEW GAME, Esc
// through the intro, then along the first built-in stage and its crate.
TEST(NewGame, FromTheSplashToPushingTheFirstCrate) {
    TempWorkDir dir;
    std::filesystem::create_directory("data");  // no stage files: the built-in level
    HeadlessWindow window;
    GameState game(window.window, window.renderer);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    pushKey(SDL_SCANCODE_K, true);  // any key leaves the splash
    pushKey(SDL_SCANCODE_K, false);
    frame(game);
    EXPECT_EQ(game.mode, TITLE);
    pushKey(SDL_SCANCODE_RETURN, true);
    pushKey(SDL_SCANCODE_RETURN, false);
    frame(game);
    EXPECT_EQ(game.mode, MAIN_MENU);
    pushKey(SDL_SCANCODE_RETURN, true);
    pushKey(SDL_SCANCODE_RETURN, false);
    frame(game);
    EXPECT_EQ(game.mode, INTRO);
    pushKey(SDL_SCANCODE_ESCAPE, true);
    pushKey(SDL_SCANCODE_ESCAPE, false);
    frame(game);
    ASSERT_EQ(game.mode, PLAYING);
    EXPECT_EQ(game.stageName, "Descent");

    // Keys held through the countdown do nothing.
    pushKey(SDL_SCANCODE_RIGHT, true);
    while (game.countdownActive) frame(game);
    EXPECT_FLOAT_EQ(game.player.x, 50.0f);
    pushKey(SDL_SCANCODE_RIGHT, false);
    frames(game, 5);

    // Walk, jump onto the crate's ledge, push the crate into the pit.
    pushKey(SDL_SCANCODE_RIGHT, true);
    frames(game, 10);
    EXPECT_GT(game.player.x, 55.0f);
    pushKey(SDL_SCANCODE_SPACE, true);
    frame(game);
    EXPECT_LT(game.player.vy, 0.0f);
    for (int i = 0; i < 90 && !game.player.onGround; ++i) frame(game);
    pushKey(SDL_SCANCODE_SPACE, false);
    EXPECT_FLOAT_EQ(game.player.y, 52.0f);  // on the ledge, feet at y 70
    for (int i = 0; i < 120 && game.tileMap.getTile(16, 6) == 4; ++i) frame(game);
    pushKey(SDL_SCANCODE_RIGHT, false);
    frames(game, 60);
    EXPECT_EQ(game.tileMap.getTile(16, 6), 0);
    EXPECT_EQ(game.tileMap.getTile(17, 15), 4);  // fell to the pit's floor
    EXPECT_TRUE(game.player.onGround);
}
