/*
 * Renders editor views and icon sheets as images for a person to inspect, with no pass or fail
 * checks on their content. The first test drives a real shown window through the editor's own
 * render loop and grabs the screen with an external command after each frame. The other two draw
 * at 1x into an offscreen target texture, then copy cells of it scaled up into a second sheet
 * texture, which writeTargetSheet saves. In each test the LevelEditor is built on the renderer and
 * window made just before it, and is gone before they are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

// Art review, not checks: whole editor frames in a shown window, and a sheet
// of every decoration icon at 4x, for a person to look at. Run them with
// --gtest_also_run_disabled_tests under xvfb-run with SDL_VIDEODRIVER=x11;
// they write only under /tmp.

namespace {

// A stage with something of every tile: ground with lava pits, platforms,
// ropes, cover, crates and the exit.
void buildSampleStage(StageData& s) {
    s.name = "THE BONE CATHEDRAL";
    s.music = "cathedral_theme";
    s.shardsNeeded = 3;
    s.shards = {{"SH1", 100, 100}, {"SH2", 200, 100}};
    s.scrolls = {{"SC1", "JUMP", "", "", 50, 50}};
    s.decorations = {{"torch", 40, 40, true}, {"skull", 80, 40, true}};
    // Rows 180 to the bottom are ground (1); in every fifth 20-column block, rows 180–189 get tile
    // 6 instead. For example, c=85 gives 85/20=4 and 4%5=4, so it is tile 6 down to row 189, with
    // tile 1 below that.
    for (int r = 180; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c) s.tiles[r][c] = (c / 20) % 5 == 4 && r < 190 ? 6 : 1;
    for (int k = 0; k < 20; ++k) {
        // The multipliers 37 and 53 spread 20 platforms over rows 40–169 and start columns 0–399.
        // For example, k=3 gives row 151 at column 159. Every third platform is tile 7 and hangs
        // seven tiles of 8 below its left end.
        const int r = 40 + (k * 37) % 130, c0 = (k * 53) % 400;
        for (int c = c0; c < c0 + 25; ++c) s.tiles[r][c] = k % 3 == 0 ? 7 : 2;
        for (int rr = r + 1; rr < r + 8 && k % 3 == 0; ++rr) s.tiles[rr][c0] = 8;
    }
    // A 20x10 block of tile 3 stands directly on the ground row at 180.
    for (int r = 170; r < 180; ++r)
        for (int c = 300; c < 320; ++c) s.tiles[r][c] = 3;
    // Columns 100–103 lie in block 5, which is solid ground, so these tile-4 cells sit on tile 1.
    for (int c = 100; c < 104; ++c) s.tiles[179][c] = 4;
    for (int r = 176; r < 180; ++r) s.tiles[r][440] = 5;
    // Runs last, so both edge columns are tile 1 on every row, whatever was placed there before.
    for (int r = 0; r < kStageRows; ++r) s.tiles[r][0] = s.tiles[r][kStageCols - 1] = 1;
}

// Captures the whole root window to /tmp/drevin_editor_<name>.png with the external import
// command. Its exit code is ignored, so a missing tool produces no image but does not fail the
// test.
void shoot(const std::string& name) {
    const std::string cmd = "import -window root /tmp/drevin_editor_" + name + ".png";
    [[maybe_unused]] const int rc = std::system(cmd.c_str());
}

}  // namespace

// A software renderer, with the logical size equal to the window size, so the editor's layout maps
// 1:1 onto the captured pixels.
TEST(EditorPanelsSheet, DISABLED_WritesScreenshotsOfThePanels) {
    SDL_Window* window = SDL_CreateWindow("Drevin", 0, 0, 1280, 720, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(r, nullptr);
    SDL_RenderSetLogicalSize(r, 1280, 720);
    {
        LevelEditor ed(r, window);
        buildSampleStage(ed.stage);
        // The cursor is placed at 600,400, inside the map area, and updateHover is run so the
        // frames show hover state.
        ed.mouseX = 600;
        ed.mouseY = 400;
        ed.updateHover();
        auto frame = [&](const std::string& name) {
            // Three render-and-present passes with 50 ms pauses, about 150 ms in all, while
            // pumping events so the window is mapped and painted before capture.
            for (int i = 0; i < 3; ++i) {  // let the window settle
                SDL_PumpEvents();
                ed.render();
                SDL_RenderPresent(r);
                SDL_Delay(50);
            }
            shoot(name);
        };
        for (int c = 0; c < 5; ++c) {
            ed.category = c;
            // Category 0 is shown at palette entry 1 and the others at entry 0; the frames are
            // saved as category0 to category4.
            ed.paletteIndex = c == 0 ? 1 : 0;
            frame("category" + std::to_string(c));
        }
        // The decorations scrolled part-way, a row half under the tabs, with
        // move mode on, the demon on and the view zoomed out and scrolled.
        ed.category = 3;
        ed.paletteIndex = 12;
        ed.paletteScroll = 410;
        ed.moveMode = true;
        ed.stage.demonEnabled = true;
        ed.stage.shards.push_back({"SH3", 300, 100});
        ed.zoom = 3;
        ed.scrollX = 300;
        ed.scrollY = 10;
        ed.minimapDirty = true;
        frame("scrolled");
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
}

// Each sheet cell is 120x94: an 80 px icon (20 px at 4x) starting 2 px down, then the label 4 px
// under it.
TEST(EditorPanelsSheet, DISABLED_WritesDecorationIconsAt4x) {
    constexpr int kCols = 8, kCellW = 120, kCellH = 94, kScale = 4;
    testsupport::HeadlessWindow w{1280, 720};
    SDL_Renderer* r = w.renderer;
    const std::vector<PaletteEntry> entries = LevelEditor::buildDecorationPalette();
    std::vector<std::string> kinds;
    for (const PaletteEntry& e : entries) kinds.push_back(e.key);
    // An unknown key is added last so the sheet also shows what drawDecorationPreview draws for a
    // kind it does not know.
    kinds.push_back("no_such_kind");  // the fallback
    const int count = static_cast<int>(kinds.size());
    // Rounds up to whole rows. For example, 17 kinds gives (17+7)/8 = 3 rows, making a 960x282
    // sheet.
    const int rows = (count + kCols - 1) / kCols;
    const int width = kCols * kCellW, height = rows * kCellH;
    LevelEditor ed(r, w.window);

    // The icons at 1x, 20 px apart, each on the palette's swatch colour.
    SDL_Texture* small =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kCols * 20, rows * 20);
    SDL_SetRenderTarget(r, small);
    // The logical size matches the texture, so ui coordinates are texture pixels.
    SDL_RenderSetLogicalSize(r, kCols * 20, rows * 20);
    uiFillRect(r, 0, 0, kCols * 20, rows * 20, packColor(34, 18, 8));
    for (int i = 0; i < count; ++i) {
        const int x = (i % kCols) * 20, y = (i / kCols) * 20;
        // An 18x18 swatch inset 1 px in its 20x20 cell leaves a 1 px border of the background. The
        // icon starts 3 px in, so entry 9 is drawn at 23,23.
        uiFillRect(r, x + 1, y + 1, 18, 18, packColor(24, 16, 8));
        ed.drawDecorationPreview(kinds[static_cast<size_t>(i)], x + 3, y + 3);
    }

    // Each 20x20 cell at 4x, its name under it.
    SDL_Texture* sheet =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(r, sheet);
    SDL_RenderSetLogicalSize(r, width, height);
    uiFillRect(r, 0, 0, width, height, packColor(20, 10, 4));
    for (int i = 0; i < count; ++i) {
        const int cx = (i % kCols) * kCellW, cy = (i / kCols) * kCellH;
        const SDL_Rect src{(i % kCols) * 20, (i / kCols) * 20, 20, 20};
        // Centred across the cell: (120-80)/2 = 20, so the icon spans cx+20 to cx+100 and cy+2 to
        // cy+82. The label starts at cy+84 and is centred by its measured width.
        const SDL_Rect dst{cx + (kCellW - 20 * kScale) / 2, cy + 2, 20 * kScale, 20 * kScale};
        SDL_RenderCopy(r, small, &src, &dst);
        const std::string& name = kinds[static_cast<size_t>(i)];
        uiDrawText(r, name, cx + (kCellW - uiTextWidth(name)) / 2, cy + 20 * kScale + 4, uicolor::kText);
    }
    // Called while sheet is still the render target. The result is only asserted after the target
    // is reset and both textures are destroyed, so a failure does not skip the cleanup.
    const bool written = writeTargetSheet(r, width, height, "drevin_decoration_icons", 100);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(sheet);
    SDL_DestroyTexture(small);
    ASSERT_TRUE(written);
}

TEST(EditorPanelsSheet, DISABLED_WritesTheEditorsSymbolsLarge) {
    // Lines of the editor's own texts that use its symbols, at 1x on a small
    // target, then the enemy dialog's direction row; the sheet shows them
    // 6x and 4x.
    const char* const lines[] = {
        "\xE2\x86\x92 \xE2\x86\x90 \xE2\x86\x91 \xE2\x86\x93 \xE2\x86\x95 \xE2\x86\x94 \xC2\xB1 \xE2\x80\x94 | ~ - + = % [ ] * \\",
        "Zoom: 100%  [-] [+]",
        "(none \xE2\x80\x94 click Browse)",
        "DEMON TIMER 30s \xC2\xB1" "5s",
        "L/R:EDIT  L:DRAG R:MENU E:EDIT DEL:ERASE",
    };
    // With five lines, kTextH = 62. The sheet is max(250*6, 420*4) = 1680 wide and 62*6 + 40*4 =
    // 532 high.
    constexpr int kLines = static_cast<int>(std::size(lines));
    constexpr int kTextW = 250, kTextH = 12 * kLines + 2, kTextScale = 6;
    constexpr SDL_Rect kDirRow{440, 336, 420, 40};
    constexpr int kRowScale = 4;
    const int width = std::max(kTextW * kTextScale, kDirRow.w * kRowScale);
    const int height = kTextH * kTextScale + kDirRow.h * kRowScale;
    testsupport::HeadlessWindow w{1280, 720};
    SDL_Renderer* r = w.renderer;
    LevelEditor ed(r, w.window);

    // The 1x target is full-screen size because drawEnemyDialog draws at screen coordinates, and
    // kDirRow is cut from them.
    SDL_Texture* small = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1280, 720);
    SDL_SetRenderTarget(r, small);
    SDL_RenderSetLogicalSize(r, 1280, 720);
    uiFillRect(r, 0, 0, 1280, 720, packColor(34, 18, 8));
    // A default enemy at index 0 with fireballs on and direction 2 gives the dialog an enemy to
    // show with its fireball settings filled in.
    EnemySpawn enemy;
    ed.stage.enemies = {enemy};
    ed.enemyEditIndex = 0;
    ed.enemyFiresFireballs = true;
    ed.enemyFireballDirection = 2;
    ed.drawEnemyDialog();
    // The text block's area is filled again after the dialog is drawn, so the lines, at y = 2, 14
    // … 50, sit on a plain background.
    uiFillRect(r, 0, 0, kTextW, kTextH, packColor(34, 18, 8));
    for (int i = 0; i < kLines; ++i) uiDrawText(r, lines[i], 2, 2 + 12 * i, uicolor::kText);

    SDL_Texture* sheet = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetRenderTarget(r, sheet);
    SDL_RenderSetLogicalSize(r, width, height);
    uiFillRect(r, 0, 0, width, height, packColor(20, 10, 4));
    const SDL_Rect textSrc{0, 0, kTextW, kTextH};
    const SDL_Rect textDst{0, 0, kTextW * kTextScale, kTextH * kTextScale};
    SDL_RenderCopy(r, small, &textSrc, &textDst);
    // The direction row is placed directly below the 6x text block, at y = 372.
    const SDL_Rect rowDst{0, kTextH * kTextScale, kDirRow.w * kRowScale, kDirRow.h * kRowScale};
    SDL_RenderCopy(r, small, &kDirRow, &rowDst);
    const bool written = writeTargetSheet(r, width, height, "drevin_editor_symbols", 100);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(sheet);
    SDL_DestroyTexture(small);
    ASSERT_TRUE(written);
}
