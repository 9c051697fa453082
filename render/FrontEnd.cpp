/*
 * Draws the screens around play: the splash in output pixels, and the animated title, main menu,
 * settings and pause screens on the 320x180 stage. The main and settings menus draw the title
 * screen beneath themselves, and all three menus go through drawMenuBox. The pause menu veils
 * whatever frame is already on the target.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameState.h"
#include "render/WorldDraw.h"

// The screens outside the stage. They only draw; cursors, actions and timers
// belong to the loop and the input handling.

namespace {

constexpr uint32_t kFooterColour = 0xFF223355;

// Keeps computed alphas inside 0..255 before they are packed into a colour.
inline uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void GameState::renderSplash() {
    SDL_Renderer* sdl = renderer.renderer;
    // The splash is drawn in output pixels; the loop restores 320x180 when it ends.
    SDL_RenderSetLogicalSize(sdl, 0, 0);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Without a logo the splash is plain black.
    if (!logoTexture) return;
    int outW = 1280, outH = 720;
    // Falls back to 1280x720 when the output size cannot be read, so the centring still has
    // numbers to work with.
    if (SDL_GetRendererOutputSize(sdl, &outW, &outH) != 0) {
        outW = 1280;
        outH = 720;
    }
    Renderer::drawTexture(sdl, logoTexture, (outW - logoWidth) / 2, (outH - logoHeight) / 2, logoWidth, logoHeight);
}

void GameState::renderTitleScreen() {
    SDL_Renderer* sdl = renderer.renderer;
    const float T = clock;
    renderer.fillRect(0, 0, 320, 180, packColor(58, 5, 10));

    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // The glow's alpha swings between 40 and 100, about once every 3.5 s.
    const int glow = static_cast<int>((std::sin(T * 1.8f) * 0.5f + 0.5f) * 60.0f + 40.0f);
    renderer.fillRect(0, 130, 320, 50, packColor(160, 48, 8, clampByte(glow)));
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);

    // Embers rising from the glow, each on its own phase of a 2.5 s climb.
    for (int i = 0; i < 8; ++i) {
        // f runs from 0 to 1 every 2.5 s; each ember is 0.37 of a cycle behind the one before it.
        const float f = std::fmod(T * 0.4f + static_cast<float>(i) * 0.37f, 1.0f);
        const int y = 180 - static_cast<int>(f * 180.0f * 1.2f);
        // y = 180 - 216 f, so y is 180 at f = 0 and above the top once f passes about 0.83; both
        // ends are skipped, and the alpha fades from 100 as the ember rises.
        if (y < 0 || y >= 180) continue;
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        renderer.fillRect(17 + 37 * i, y, 2, 2, packColor(255, 136, 34, clampByte(static_cast<int>((1.0f - f) * 100.0f))));
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    }

    // This dark copy, 2 px down and right of the title, is its drop shadow, so it must be drawn
    // first.
    renderer.renderText("DREVIN", 72, 47, 0xFF000033, 5);
    renderer.renderText("DREVIN", 70, 45, 0xFF2222FF, 5);
    renderer.renderText("A DESCENT INTO HELL", 103, 85, 0xFF2266CC, 1);
    // Blinks: shown while sin(3T) is positive, half of each 2.1 s cycle.
    if (std::sin(T * 3.0f) > 0.0f) renderer.renderText("PRESS ANY KEY", 121, 125, 0xFF3355AA, 1);
    renderer.renderText(kGameVersion, 301, 174, 0xFF112255, 0);
}

void GameState::renderMainMenu() {
    renderTitleScreen();
    // Read afresh every frame, so a save written meanwhile shows at once. A
    // missing or unreadable file reads as no record, quietly, so the read
    // alone answers whether there is a save. The row names the stage that
    // CONTINUE starts, not the highest one reached.
    std::string continueRow = "CONTINUE  (no save)";
    const SaveData record = loadSave(false);
    if (record.valid) {
        char text[48];
        // The stage number is 1-based: stage index 2 shows as 3. The 48-byte buffer truncates the
        // text rather than overflowing.
        std::snprintf(text, sizeof text, "CONTINUE  (%d:%d)", kPlayedLevel, continueStageIndex(record) + 1);
        continueRow = text;
    }
    drawMenuBox("MAIN MENU", {"NEW GAME", continueRow, "SETTINGS", "LEVEL EDITOR", "QUIT"}, menuSelection, 60, 45,
                220);
    renderer.renderText("UP/DOWN: NAVIGATE   ENTER: SELECT", 61, 160, kFooterColour, 1);
}

void GameState::renderSettings() {
    renderTitleScreen();
    static const char* const kDifficultyNames[3] = {"EASY", "MEDIUM", "HARD"};
    // Clamping keeps an out-of-range difficultyIndex inside the three names.
    const int difficultyRow = std::clamp(static_cast<int>(difficultyIndex), 0, 2);
    const std::vector<std::string> rows = {
        std::string("DIFFICULTY: ") + kDifficultyNames[difficultyRow],
        "MUSIC: " + std::to_string(musicVolumeSetting) + "%",
        std::string("DISPLAY: ") + (fullscreen ? "FULLSCREEN" : "WINDOWED"),
        std::string("LOG FILE: ") + (logEnabled ? "YES" : "NO"),
        "BACK",
    };
    drawMenuBox("SETTINGS", rows, menuSelection, 60, 45, 200);
    renderer.renderText("UP/DOWN: NAVIGATE   ENTER: CHANGE", 61, 160, kFooterColour, 1);
}

void GameState::renderPauseMenu() {
    SDL_Renderer* sdl = renderer.renderer;
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // Nothing is cleared first, so this 140-alpha veil darkens whatever was drawn earlier in the
    // frame.
    renderer.fillRect(0, 0, 320, 180, packColor(0, 0, 0, 140));
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    drawMenuBox("PAUSED", {"RESUME", "RESTART STAGE", "SETTINGS", "MAIN MENU"}, menuSelection, 60, 45, 200);
    // The stage's status strip stays visible under the pause veil.
    renderer.renderText("UP/DOWN: NAVIGATE   ENTER: SELECT", 61, kAboveStripTextY, kFooterColour, 1);
}

void GameState::drawMenuBox(const char* title, const std::vector<std::string>& items, int selected, int x, int y,
                            int w) {
    SDL_Renderer* sdl = renderer.renderer;
    // A null title gives an empty heading.
    const std::string heading = title ? title : "";
    const int n = static_cast<int>(items.size());
    // A width of 0 asks for a fit: 6 px per character at scale 1 plus 40, so a longest line of 12
    // characters gives 112.
    if (w == 0) {
        size_t longest = heading.size();
        for (const std::string& item : items) longest = std::max(longest, item.size());
        w = 6 * static_cast<int>(longest) + 40;
    }

    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    // The box sits 1 px outside (x, y, w) and is 14 px per row plus 36 tall: five rows make 106.
    const SDL_Rect box{x - 1, y - 1, w + 2, 14 * n + 36};
    renderer.fillRect(box.x, box.y, box.w, box.h, packColor(8, 0, 4, 230));
    SDL_SetRenderDrawColor(sdl, 170, 51, 0, 255);
    SDL_RenderDrawRect(sdl, &box);
    // The inner frame, 1 px inside, is translucent, which is why blending stays on until after it
    // is drawn.
    const SDL_Rect inner{x + 1, y + 1, w - 2, 14 * n + 32};
    SDL_SetRenderDrawColor(sdl, 68, 17, 0, 180);
    SDL_RenderDrawRect(sdl, &inner);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);

    // Centred by subtracting half its width, 3 px per character at scale 1.
    renderer.renderText(heading, x + w / 2 - 3 * static_cast<int>(heading.size()), y + 8, 0xFF2277FF, 1);
    SDL_SetRenderDrawColor(sdl, 85, 34, 0, 255);
    SDL_RenderDrawLine(sdl, x + 4, y + 20, x + w - 4, y + 20);

    for (int i = 0; i < n; ++i) {
        // Rows start 26 px down, below the divider at y + 20, and sit 14 px apart; the highlight
        // band starts 1 px above the text.
        const int rowTop = y + 26 + 14 * i;
        // A selected index outside 0..n-1 highlights no row.
        if (i == selected) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            renderer.fillRect(x + 2, y + 25 + 14 * i, w - 4, 14, packColor(170, 68, 0, 60));
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            renderer.renderText(">", x + 7, rowTop, packColor(255, 255, 102), 1);
            renderer.renderText(items[static_cast<size_t>(i)], x + 15, rowTop, packColor(255, 255, 102), 1);
        } else {
            renderer.renderText(items[static_cast<size_t>(i)], x + 15, rowTop, packColor(204, 153, 85), 1);
        }
    }
}
