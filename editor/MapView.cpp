#include <algorithm>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The map's contents. A first cut: the tiles in their editor colours and the
// scrollbars; the object markers and the hover cell join here.

void LevelEditor::drawMapTiles() {
    const int z = zoom;
    setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
    const int c0 = std::max(0, scrollX / z - 1), c1 = std::min(kStageCols, (scrollX + MAP_W_PX) / z + 2);
    const int r0 = std::max(0, scrollY / z - 1), r1 = std::min(kStageRows, (scrollY + MAP_H_PX) / z + 2);
    for (int row = r0; row < r1; ++row)
        for (int col = c0; col < c1; ++col) {
            const int t = stage.tiles[row][col];
            if (t == 0) continue;
            const uint32_t c = tileColor(t);
            const int r = colorR(c), g = colorG(c), b = colorB(c);
            const int x = MAP_X + col * z - scrollX, y = MAP_Y + row * z - scrollY;
            uiFillRect(renderer, x, y, z, z, c);
            if (z < 8) {
                uiDrawLine(renderer, x, y, x + z - 1, y,
                           packColor(std::min(r + 50, 255), std::min(g + 25, 255), std::min(b + 15, 255)));
                uiDrawLine(renderer, x, y + z - 1, x + z - 1, y + z - 1, packColor(5 * r / 8, 5 * g / 8, 5 * b / 8));
            } else {
                const uint32_t light = packColor(std::min(r + 70, 255), std::min(g + 35, 255), std::min(b + 20, 255));
                const uint32_t dark = packColor(r / 2, g / 2, b / 2);
                uiDrawLine(renderer, x, y, x + z - 1, y, light);
                uiDrawLine(renderer, x, y, x, y + z - 1, light);
                uiDrawLine(renderer, x + z - 1, y, x + z - 1, y + z - 1, dark);
                uiDrawLine(renderer, x, y + z - 1, x + z - 1, y + z - 1, dark);
            }
        }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void LevelEditor::drawMapObjects() {
    hoveredShard = hoveredScroll = hoveredPlatform = -1;
}

void LevelEditor::drawMapHover() {
    if (inBounds(hoverCol, hoverRow)) {
        setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
        uiDrawRectOutline(renderer, MAP_X + hoverCol * zoom - scrollX, MAP_Y + hoverRow * zoom - scrollY,
                          zoom, zoom, packColor(255, 204, 68));
    }
    drawScrollbars();
}
