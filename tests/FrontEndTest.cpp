#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/GameState.h"
#include "tests/LogCapture.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

struct FrontEnd : ::testing::Test {
    HeadlessWindow window;
    GameState game{window.window, window.renderer};
    RenderTarget target{window.renderer};
};

// A title clock at which the blinking prompt is off.
constexpr float kPromptOff = 1.2f;  // sin(3.6) < 0

}  // namespace

TEST_F(FrontEnd, MainMenuBoxOutlineAndHighlightedRow) {
    game.clock = kPromptOff;
    game.menuSelection = 4;
    game.renderMainMenu();
    target.read();
    const uint32_t outline = rgb(170, 51, 0);
    // The box covers (59, 44, 222, 106).
    EXPECT_EQ(target.at(59, 44), outline);
    EXPECT_EQ(target.at(280, 44), outline);
    EXPECT_EQ(target.at(59, 149), outline);
    EXPECT_EQ(target.at(280, 149), outline);
    EXPECT_NE(target.at(58, 60), outline);
    EXPECT_NE(target.at(59, 150), outline);
    EXPECT_EQ(target.at(100, 65), rgb(85, 34, 0));  // separator under the title

    // Row 4's highlight covers (62, 126, 216, 14); the same pixels without it differ.
    const uint32_t lit = target.at(270, 130);
    const uint32_t litTop = target.at(270, 126);
    const uint32_t aboveHighlight = target.at(270, 125);
    game.menuSelection = 0;
    game.renderMainMenu();
    target.read();
    EXPECT_NE(target.at(270, 130), lit);
    EXPECT_NE(target.at(270, 126), litTop);
    EXPECT_EQ(target.at(270, 125), aboveHighlight);
    EXPECT_GT(red(lit), red(target.at(270, 130)));
}

TEST_F(FrontEnd, SelectedRowHasTheCursorAndBrightText) {
    game.clock = kPromptOff;
    game.menuSelection = 2;
    game.renderMainMenu();
    target.read();
    // ">" at (67, 99): its tip at column 4, row 3; "SETTINGS" from x 75.
    EXPECT_EQ(target.at(71, 102), rgb(255, 255, 102));
    EXPECT_EQ(target.at(75, 99 + 1), rgb(255, 255, 102));  // the S's top left
    // Unselected rows are drawn in tan, without the cursor.
    EXPECT_EQ(target.at(75, 71), rgb(204, 153, 85));  // NEW GAME's N
    EXPECT_NE(target.at(70, 74), rgb(255, 255, 102));
}

TEST_F(FrontEnd, ContinueRowWithoutAUsableSaveSaysNoSaveQuietly) {
    // No file, a folder where the file would be, and a file that is no save.
    // The menu reads the save every frame, so none of them may reach the log.
    enum class Save { Missing, Folder, NotASave };
    for (Save save : {Save::Missing, Save::Folder, Save::NotASave}) {
        testsupport::TempWorkDir dir;
        if (save == Save::Folder) std::filesystem::create_directory("duvezu_rede.riv");
        if (save == Save::NotASave) testsupport::writeFile("duvezu_rede.riv", "HIGHEST_LEVEL 3\n");
        testsupport::LogCapture log;
        game.clock = kPromptOff;
        game.renderMainMenu();
        target.read();
        std::vector<uint32_t> menu = target.pixels;
        EXPECT_TRUE(log.lines.empty()) << static_cast<int>(save);

        // The same screen drawn by hand from its parts.
        game.renderTitleScreen();
        game.drawMenuBox("MAIN MENU", {"NEW GAME", "CONTINUE  (no save)", "SETTINGS", "LEVEL EDITOR", "QUIT"}, 0, 60,
                         45, 220);
        game.renderer.renderText("UP/DOWN: NAVIGATE   ENTER: SELECT", 61, 160, 0xFF223355, 1);
        target.read();
        EXPECT_EQ(menu, target.pixels) << static_cast<int>(save);
    }
}

// The row names the stage that CONTINUE starts: the one after the last
// clear, the level's last stage once the level is cleared, whatever stage was
// reached before.
TEST_F(FrontEnd, ContinueRowNamesTheStageContinueStarts) {
    testsupport::TempWorkDir dir;
    testsupport::writeFile("data/1-1.dat", "# Drevin Level File v1\n");
    const struct {
        const char* stage;
        const char* highestStage;
        const char* row;
    } cases[] = {
        {"0", "0", "CONTINUE  (1:1)"},
        {"3", "3", "CONTINUE  (1:4)"},
        {"4", "4", "CONTINUE  (1:4)"},           // after the level's last stage
        {"1", "3", "CONTINUE  (1:2)"},           // game over on 1-2 after 1-4 was reached
        {"2147483647", "0", "CONTINUE  (1:4)"},  // held at the last stage
    };
    for (const auto& c : cases) {
        testsupport::writeFile("data/duvezu_rede.riv", std::string("# Drevin Save File v1\nLEVEL 1\nSTAGE ") + c.stage +
                                                           "\nHIGHEST_LEVEL 1\nHIGHEST_STAGE " + c.highestStage + "\n");
        game.mode = MAIN_MENU;
        game.menuSelection = 0;
        game.clock = kPromptOff;
        game.renderMainMenu();
        target.read();
        std::vector<uint32_t> menu = target.pixels;

        game.renderTitleScreen();
        game.drawMenuBox("MAIN MENU", {"NEW GAME", c.row, "SETTINGS", "LEVEL EDITOR", "QUIT"}, 0, 60, 45, 220);
        game.renderer.renderText("UP/DOWN: NAVIGATE   ENTER: SELECT", 61, 160, 0xFF223355, 1);
        target.read();
        EXPECT_EQ(menu, target.pixels) << c.stage << "/" << c.highestStage;

        // And CONTINUE starts that stage.
        game.menuSelection = 1;
        game.activateMenuItem();
        EXPECT_EQ(game.mode, PLAYING) << c.stage;
        EXPECT_EQ("CONTINUE  (1:" + std::to_string(game.stageIndex + 1) + ")", c.row) << c.stage;
    }
}

TEST_F(FrontEnd, PromptBlinksAndIsAbsentBehindTheMenus) {
    auto promptPixels = [&](float t, void (GameState::*screen)()) {
        game.clock = t;
        target.clear(0, 0, 0);
        (game.*screen)();
        target.read();
        int n = 0;
        for (int y = 125; y < 132; ++y)
            for (int x = 121; x < 199; ++x) n += target.at(x, y) == rgb(0xAA, 0x55, 0x33) ? 1 : 0;
        return n;
    };
    EXPECT_GT(promptPixels(0.3f, &GameState::renderTitleScreen), 0);
    EXPECT_EQ(promptPixels(kPromptOff, &GameState::renderTitleScreen), 0);
    EXPECT_EQ(promptPixels(kPromptOff, &GameState::renderSettings), 0);
}

TEST_F(FrontEnd, SettingsRowsShowTheCurrentValues) {
    game.clock = kPromptOff;
    game.difficultyIndex = 2;
    game.musicVolumeSetting = 60;
    game.fullscreen = true;
    game.logEnabled = true;
    game.menuSelection = 1;
    game.renderSettings();
    target.read();
    const std::vector<uint32_t> drawn = target.pixels;
    game.renderTitleScreen();
    game.drawMenuBox("SETTINGS", {"DIFFICULTY: HARD", "MUSIC: 60%", "DISPLAY: FULLSCREEN", "LOG FILE: YES", "BACK"}, 1,
                     60, 45, 200);
    game.renderer.renderText("UP/DOWN: NAVIGATE   ENTER: CHANGE", 61, 160, 0xFF223355, 1);
    target.read();
    EXPECT_EQ(drawn, target.pixels);
}

TEST_F(FrontEnd, PauseMenuDimsTheStageUnderItsBox) {
    game.menuSelection = 0;
    target.clear(200, 200, 200);
    game.renderPauseMenu();
    target.read();
    EXPECT_EQ(target.at(5, 5), rgb(90, 90, 90));  // 200 * 115 / 255
    // The pause box covers (59, 44, 202, 92).
    EXPECT_EQ(target.at(59, 44), rgb(170, 51, 0));
    EXPECT_EQ(target.at(260, 135), rgb(170, 51, 0));
    EXPECT_NE(target.at(261, 135), rgb(170, 51, 0));
}

TEST(FrontEndSplash, LogoCentredInTheRealOutputSize) {
    HeadlessWindow window(800, 600);
    GameState game(window.window, window.renderer);
    ASSERT_NE(game.logoTexture, nullptr);
    game.renderSplash();
    int lw = -1, lh = -1;
    SDL_RenderGetLogicalSize(window.renderer, &lw, &lh);
    EXPECT_EQ(lw, 0);
    EXPECT_EQ(lh, 0);
    std::vector<uint32_t> pixels(800 * 600);
    SDL_RenderReadPixels(window.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 800 * 4);
    int minX = 800, maxX = -1, minY = 600, maxY = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (pixels[static_cast<size_t>(y * 800 + x)] & 0xFFFFFFu) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Within the logo's rectangle at ((800 - 600) / 2, (600 - 246) / 2).
    EXPECT_GE(minX, 100);
    EXPECT_LT(maxX, 700);
    EXPECT_GE(minY, 177);
    EXPECT_LT(maxY, 423);
    EXPECT_NEAR((minX + maxX) / 2.0, 400.0, 40.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 300.0, 40.0);
}

TEST(FrontEndDispatch, EditorFrameReturnsToTheMainMenuWithoutAnEditor) {
    testsupport::TempWorkDir dir;  // the editor writes its log here
    HeadlessWindow window;
    GameState game(window.window, window.renderer);
    for (bool withEditor : {true, false}) {
        game.mode = EDITOR;
        game.menuSelection = 3;
        if (withEditor) {
            game.editor = std::make_unique<LevelEditor>(window.renderer, window.window);
            // The editor's loop runs until Esc.
            testsupport::pushKeyDown(SDLK_ESCAPE);
        }
        game.render(0.0f);
        EXPECT_EQ(game.mode, MAIN_MENU);
        EXPECT_EQ(game.menuSelection, 0);
        EXPECT_EQ(game.editor, nullptr);
    }
}
