/*
 * Sets up a 320 by 180 logical view and the sprite textures, gives small drawing helpers, and
 * draws each frame as a fixed series of passes. Later passes paint over earlier ones. Colours are
 * 32-bit words with red in the low byte and alpha in the high byte. The clock advances a fixed
 * 1/60 s per render call, so animation speed follows the call rate.
 */
#include "render/Renderer.h"

#include <cmath>
#include <vector>

#include "core/GameState.h"
#include "render/SpriteArt.h"

Renderer::Renderer(SDL_Window* win, SDL_Renderer* sdlRenderer) : window(win), renderer(sdlRenderer) {
    // Nearest-pixel scaling keeps the small sprites sharp when the logical view is scaled up; the
    // hint is set before any texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Without an SDL renderer, neither the logical size nor the sprites are set up.
    if (!renderer) return;
    SDL_RenderSetLogicalSize(renderer, 320, 180);
    sprites.create(renderer);
}

SDL_Texture* createArgbTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The pitch is 4 bytes per ARGB pixel. If texture creation fails, null is returned, and
        // drawTexture skips null.
        SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
    }
    return texture;
}

SDL_Texture* createMirroredArgbTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h) {
    std::vector<uint32_t> mirrored(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mirrored[static_cast<size_t>(y * w + x)] = pixels[static_cast<size_t>(y * w + (w - 1 - x))];
    return createArgbTexture(renderer, mirrored.data(), w, h);
}

void SpriteSet::create(SDL_Renderer* renderer) {
    for (int slot = 0; slot < kSpriteCount; ++slot) {
        // Slots from kSpriteHeroStandLeft up to kSpriteShardA are built by mirroring the picture 5
        // slots earlier.
        const bool mirrored = slot >= kSpriteHeroStandLeft && slot < kSpriteShardA;
        const SpritePicture picture = spritePicture(mirrored ? slot - 5 : slot);
        SDL_Texture* texture = nullptr;
        if (!picture.pixels.empty()) {
            texture = mirrored
                          ? createMirroredArgbTexture(renderer, picture.pixels.data(), picture.width, picture.height)
                          : createArgbTexture(renderer, picture.pixels.data(), picture.width, picture.height);
        }
        textures[static_cast<size_t>(slot)] = texture;
    }
    // ready is set after every slot is filled, even when some slots got no texture.
    ready = 1;
}

void Renderer::setDrawColor(uint32_t c) {
    SDL_SetRenderDrawColor(renderer, c & 255, (c >> 8) & 255, (c >> 16) & 255, c >> 24);
}

void Renderer::fillRect(int x, int y, int w, int h, uint32_t colour) {
    setDrawColor(colour);
    const SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer, &r);
}

void Renderer::fillWorldRect(const Camera& camera, const Rect& world, uint32_t colour) {
    const SDL_Rect r = camera.worldToScreen(world);
    fillRect(r.x, r.y, r.w, r.h, colour);
}

void Renderer::fillCircle(int cx, int cy, int r, uint32_t colour) {
    if (r < 0) return;
    setDrawColor(colour);
    // One row per dy, from cx - hw to cx + hw inclusive, sent as one batch.
    static std::vector<SDL_Rect> rows;
    rows.clear();
    for (int dy = -r; dy <= r; ++dy) {
        // hw is the truncated half-width: with r 2, the rows are 1, 3, 5, 3 and 1 px wide.
        const int hw = static_cast<int>(std::sqrt(static_cast<float>(r * r - dy * dy)));
        rows.push_back({cx - hw, cy + dy, 2 * hw + 1, 1});
    }
    SDL_RenderFillRects(renderer, rows.data(), static_cast<int>(rows.size()));
}

void Renderer::drawGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    // Shifts of 0, 8 and 16 give red, green and blue, matching setDrawColor; the gradient ignores
    // alpha and draws opaque.
    auto channel = [](uint32_t c, int shift) { return static_cast<float>((c >> shift) & 255); };
    for (int i = 0; i < h; ++i) {
        // A single row shows the top colour rather than dividing by zero.
        const float t = h > 1 ? static_cast<float>(i) / static_cast<float>(h - 1) : 0.0f;
        uint8_t rgb[3];
        for (int k = 0; k < 3; ++k) {
            const float a = channel(top, 8 * k), b = channel(bottom, 8 * k);
            rgb[k] = static_cast<uint8_t>(static_cast<int>(a + (b - a) * t));
        }
        SDL_SetRenderDrawColor(renderer, rgb[0], rgb[1], rgb[2], 255);
        SDL_RenderDrawLine(renderer, x, y + i, x + w, y + i);
    }
}

void Renderer::drawTexture(SDL_Renderer* sdlRenderer, SDL_Texture* texture, int x, int y, int w, int h) {
    if (!texture) return;
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(sdlRenderer, texture, nullptr, &dst);
}

void Renderer::render(const FrameState& frame) {
    // Advances once per call whether or not anything animates.
    clock += 1.0f / 60.0f;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The stage's themed background starts with a clear of its own and covers
    // the whole view, so the renderer's sky would only be drawn to be wiped:
    // it stands in only when there is no stage. The theme and the back-layer
    // decorations lie under everything else, and the demon's darkening goes
    // over whichever backdrop is drawn.
    if (frame.game)
        frame.game->renderBackground();
    else
        drawBackground(frame);
    drawSkyVeil(frame);
    if (frame.game) frame.game->renderDecorations(1);
    // The demon is drawn before the tiles, so the tiles cover it.
    drawDemon(frame);
    drawTiles(frame);
    drawCollectibles(frame);
    drawDemonLight(frame);
    drawPlayer(frame);
    drawTorchLight(frame);
    drawCoverZones(frame);
    // The screen-fixed passes come after the world passes. The overlay text comes after the fade
    // so the fade does not darken it.
    drawHud(frame);
    drawRedLightEdges(frame);
    drawFade(frame);
    drawOverlay(frame);
}
