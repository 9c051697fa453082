#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameState.h"
#include "editor/FilePrompt.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::HeadlessWindow;
using testsupport::TempWorkDir;
using testsupport::pushKeyDown;

namespace {

// Esc arrives while the editor's loop runs, after the save's prompt has
// dropped whatever was queued behind it.
Uint32 pushEscape(Uint32, void*) {
    pushKeyDown(SDLK_ESCAPE);
    return 0;
}

}  // namespace

TEST(EditorFromMenu, OpensSavesLeavesAndReturnsToTheMainMenu) {
    TempWorkDir dir;
    fs::create_directory("data");
    HeadlessWindow w(1280, 720);
    GameState game(w.window, w.renderer);
    game.mode = MAIN_MENU;
    game.menuSelection = 3;  // LEVEL EDITOR
    pushKeyDown(SDLK_RETURN);
    ASSERT_TRUE(game.handleEvents());
    ASSERT_EQ(game.mode, EDITOR);
    ASSERT_NE(game.editor, nullptr);
    EXPECT_EQ(game.editor->audio, game.getEditorAudioBridge());  // the editor plays through the game's mixer

    setenv(kFilePromptScriptVar, "data/from_menu\n", 1);
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    const SDL_TimerID timer = SDL_AddTimer(300, pushEscape, nullptr);
    game.render(0.0f);  // runs the editor until Esc
    SDL_RemoveTimer(timer);
    unsetenv(kFilePromptScriptVar);

    EXPECT_TRUE(fs::exists("data/from_menu.dat"));
    EXPECT_EQ(game.mode, MAIN_MENU);
    EXPECT_EQ(game.menuSelection, 0);
    EXPECT_EQ(game.editor, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(w.window), "Drevin");
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(w.renderer, &lw, &lh);
    EXPECT_EQ(lw, 320);
    EXPECT_EQ(lh, 180);
}
