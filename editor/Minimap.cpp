/*
 * Draws the right panel's minimap. fillMinimapPixels samples the stage's tile grid down to
 * MINIMAP_W x MINIMAP_H bytes of red, green and blue. drawMinimap keeps one streaming texture
 * holding that picture and refills it only while minimapDirty is set. minimapViewRect places the
 * outline of the map view over it. minimapTexture, minimapW, minimapH and minimapDirty carry
 * drawMinimap's state from frame to frame.
 */
#include "editor/Minimap.h"

#include <algorithm>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

void fillMinimapPixels(const TileGrid& tiles, uint8_t* pixels, int pitch) {
    for (int r = 0; r < MINIMAP_H; ++r) {
        // Integer division floors, so pixel row r reads the first tile row of its band: were
        // kStageRows twice MINIMAP_H, row 5 would read tile row 10.
        const auto& row = tiles[static_cast<size_t>(r * kStageRows / MINIMAP_H)];
        uint8_t* out = pixels + static_cast<ptrdiff_t>(r) * pitch;
        for (int c = 0; c < MINIMAP_W; ++c, out += 3) {
            const uint32_t colour = tileColor(row[static_cast<size_t>(c * kStageCols / MINIMAP_W)]);
            out[0] = static_cast<uint8_t>(colorR(colour));
            out[1] = static_cast<uint8_t>(colorG(colour));
            out[2] = static_cast<uint8_t>(colorB(colour));
        }
    }
}

SDL_Rect minimapViewRect(int scrollX, int scrollY, int zoom) {
    // The minimap has half a pixel per tile.
    const float z = static_cast<float>(std::max(zoom, 1));
    // Example: scrollX 120 at zoom 6 is 20 tiles in, so the rectangle starts 10 px right of
    // MINIMAP_X. A zoom below 1 counts as 1, so the division is never by zero.
    return {static_cast<int>(static_cast<float>(scrollX) / z * 0.5f + MINIMAP_X),
            static_cast<int>(static_cast<float>(scrollY) / z * 0.5f + MINIMAP_Y),
            std::max(4, static_cast<int>(MAP_W_PX / z * 0.5f)),
            std::max(3, static_cast<int>(MAP_H_PX / z * 0.5f))};
}

void LevelEditor::drawMinimap() {
    // One streaming texture for the editor's life, written in place only when
    // the stage or the view changed.
    if (minimapTexture && (minimapW != MINIMAP_W || minimapH != MINIMAP_H)) {
        SDL_DestroyTexture(minimapTexture);
        minimapTexture = nullptr;
    }
    if (!minimapTexture) {
        minimapTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                           MINIMAP_W, MINIMAP_H);
        // Without a texture the panel shows no minimap; the next frame tries again.
        if (minimapTexture) {
            minimapW = MINIMAP_W;
            minimapH = MINIMAP_H;
            // A newly made texture holds no stage picture yet, so it is marked for a refill.
            minimapDirty = true;
        }
    }
    if (minimapDirty && minimapTexture) {
        void* pixels = nullptr;
        int pitch = 0;
        // A texture that will not lock keeps its old picture.
        if (SDL_LockTexture(minimapTexture, nullptr, &pixels, &pitch) == 0) {
            fillMinimapPixels(stage.tiles, static_cast<uint8_t*>(pixels), pitch);
            SDL_UnlockTexture(minimapTexture);
        }
        minimapDirty = false;
    }
    if (minimapTexture) {
        const SDL_Rect dst{MINIMAP_X, MINIMAP_Y, MINIMAP_W, MINIMAP_H};
        SDL_RenderCopy(renderer, minimapTexture, nullptr, &dst);
    }

    const SDL_Rect v = minimapViewRect(scrollX, scrollY, zoom);
    const uint32_t frame = packColor(255, 204, 68);
    uiDrawRectOutline(renderer, v.x, v.y, v.w, v.h, frame);
    uiDrawLine(renderer, v.x, v.y, v.x + 3, v.y, frame);
    uiDrawLine(renderer, v.x, v.y, v.x, v.y + 3, frame);
}
