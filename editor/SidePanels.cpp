#include <cstdio>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The palette column and the right panel. A first cut: their frames, the
// category tabs and the stage's main facts; the palette list and the minimap
// join here.

namespace {

constexpr const char* kCategoryNames[] = {"Floor Tiles", "Items", "Triggers", "Decorations", "Enemies"};

}  // namespace

void LevelEditor::drawPalette() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, 0, 50, 220, 650, packColor(34, 18, 8));
    uiFillRect(renderer, 220, 50, 2, 650, packColor(85, 48, 24));
    for (int i = 0; i < 5; ++i) {
        const int x = i < 3 ? 73 * i : 110 * (i - 3);
        const int y = i < 3 ? 50 : 70;
        const int w = i < 3 ? (i == 2 ? 74 : 73) : 110;
        const bool current = i == category;
        uiFillRect(renderer, x, y, w, 20, current ? packColor(56, 32, 16) : packColor(46, 24, 12));
        const std::string name = kCategoryNames[i];
        uiDrawText(renderer, name, x + (w - uiTextWidth(name)) / 2, y + 6,
                   current ? packColor(255, 187, 68) : packColor(170, 128, 80));
    }
    uiFillRect(renderer, 0, 70, 220, 1, packColor(102, 60, 30));
    uiFillRect(renderer, 0, 90, 220, 1, packColor(153, 85, 34));
}

void LevelEditor::drawRightPanel() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, 1040, 50, 240, 650, packColor(34, 18, 8));
    uiFillRect(renderer, 1038, 50, 2, 650, packColor(85, 48, 24));
    uiFillRect(renderer, 1040, 50, 240, 1, packColor(102, 60, 30));
    char text[64];
    std::snprintf(text, sizeof text, "Zoom: %d%%", (zoom * 100 + 3) / 6);
    uiDrawText(renderer, text, 1048, 58, packColor(136, 204, 255));
    uiFillRect(renderer, 1044, 215, 232, 1, packColor(102, 60, 30));
    uiDrawText(renderer, "STAGE INFO", 1048, 221, packColor(255, 187, 68));
    InfoColumn info{renderer, 235};
    info.drawInfoLine("NAME:", stage.name.empty() ? "untitled" : stage.name,
                      stage.name.empty() ? uicolor::kLabel : uicolor::kText);
    info.drawInfoLine("MUSIC:", stage.music.empty() ? "none" : stage.music,
                      stage.music.empty() ? uicolor::kLabel : packColor(255, 204, 68));
    int tiles = 0;
    for (const auto& row : stage.tiles)
        for (uint8_t t : row) tiles += t != 0;
    info.drawInfoLine("TILES:", std::to_string(tiles) + " tiles", uicolor::kText);
}
