#include "editor/LevelEditor.h"

// The map's tiles, batched (MapTileBatch.h); the object markers and the hover
// cell are MapOverlay.cpp's.

void LevelEditor::drawMapTiles() {
    setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
    tileBatch.update(stage.tiles, zoom, scrollX, scrollY);
    tileBatch.draw(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
}
