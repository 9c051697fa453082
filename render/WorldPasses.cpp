/*
 * Draws the world layers behind the player into a 320×180 target, each pass reading its FrameState
 * plus the renderer's clock and sprite table. drawBackground paints a banded sky, a crag ridge and
 * a pulsing horizon glow. drawSkyVeil and drawDemon darken the scene and draw over it in step with
 * the demon's glowLight. drawTiles and drawCollectibles place world rectangles through the camera
 * and skip what is culled or collected. drawDemonLight layers beams, an edge tint and eye glows by
 * lightIntensity. Each pass that turns on alpha blending turns it off again before returning, so
 * the renderer is left unblended for whatever draws next.
 */
#include <cmath>

#include "core/GameState.h"
#include "render/DemonSilhouette.h"
#include "render/Renderer.h"

// The renderer's passes behind the player: sky, the demon's veil and
// silhouette, the tiles, the pickups and the demon's light.

namespace {

// One flat sky colour, filled from its top row down to just above the seam it shares with the next
// band.
struct SkyBand {
    int top;  // logical px
    uint8_t r, g, b;
};

// Bands from the night-purple zenith down to the ember-lit horizon; the last
// row only closes the sixth band.
constexpr SkyBand kSkyBands[7] = {
    {0, 15, 0, 38},    {30, 38, 4, 45},    {60, 69, 7, 23},   {90, 91, 15, 7},
    {120, 130, 32, 0}, {150, 152, 45, 7}, {180, 91, 23, 0},
};

// Crest points in rising x; drawBackground joins each pair with a straight segment, and a pair
// whose x does not increase yields no columns.
constexpr SDL_Point kRidge[15] = {
    {10, 80},  {30, 55},  {50, 70},  {70, 45},  {90, 65},  {115, 38}, {140, 60}, {165, 42},
    {190, 68}, {215, 35}, {240, 58}, {265, 40}, {285, 62}, {310, 30}, {320, 55},
};

// One horizon glow layer: g is its green channel, with red fixed at 255, and alphaScale is the
// alpha it reaches at full pulse.
struct GlowRect {
    SDL_Rect rect;
    uint8_t g;
    float alphaScale;
};

// Five nested layers, each 8 px further in on both sides, lower and shorter than the last, with
// less green and a smaller alphaScale; where they overlap the middle builds up the most colour.
constexpr GlowRect kHorizonGlow[5] = {
    {{48, 107, 224, 20}, 100, 44.0f}, {{56, 109, 208, 17}, 92, 36.0f}, {{64, 111, 192, 14}, 84, 28.0f},
    {{72, 113, 176, 11}, 76, 20.0f},  {{80, 115, 160, 8}, 68, 12.0f},
};

// Keeps computed alphas from wrapping when narrowed to a byte: -5 gives 0 and 300 gives 255.
inline uint8_t clampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

}  // namespace

void Renderer::drawBackground(const FrameState&) {
    for (int b = 0; b < 6; ++b) {
        const SkyBand& band = kSkyBands[b];
        const SkyBand& next = kSkyBands[b + 1];
        // The fill stops one row short of the next band's top, leaving that row for the dithered
        // seam. Band 0 fills rows 0 to 28 (height 30 - 0 - 1 = 29) and its seam is row 29. The
        // entry with top 180 only closes band 5, whose seam is row 179.
        fillRect(0, band.top, 320, next.top - band.top - 1, packColor(band.r, band.g, band.b));
        // Dithered seam: alternate pixels of this band and the next.
        const int seam = next.top - 1;
        // 160 even and 160 odd x values together cover the full 320-px width of the seam row.
        SDL_Point even[160], odd[160];
        for (int i = 0; i < 160; ++i) {
            even[i] = {2 * i, seam};
            odd[i] = {2 * i + 1, seam};
        }
        SDL_SetRenderDrawColor(renderer, band.r, band.g, band.b, 255);
        SDL_RenderDrawPoints(renderer, even, 160);
        SDL_SetRenderDrawColor(renderer, next.r, next.g, next.b, 255);
        SDL_RenderDrawPoints(renderer, odd, 160);
    }

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Ridge of far crags: one column from the crest down to y 110 inclusive
    // for each x, sent as one batch.
    SDL_Rect columns[320];
    int count = 0;
    for (int i = 0; i + 1 < 15; ++i) {
        const SDL_Point a = kRidge[i], b = kRidge[i + 1];
        // Columns run from x 10 to 319, because the last point's x of 320 only ends a segment, so
        // 310 of the 320 slots are filled.
        for (int x = a.x; x < b.x && count < 320; ++x) {
            // Linear interpolation truncated toward zero: between (10,80) and (30,55), x 20 gives
            // 80 + int(-12.5) = 68, which makes a column 43 px tall down to y 110.
            const int y = a.y + static_cast<int>(static_cast<float>(x - a.x) / static_cast<float>(b.x - a.x) *
                                                 static_cast<float>(b.y - a.y));
            columns[count++] = {x, y, 1, 110 - y + 1};
        }
    }
    // Alpha 180 lets the sky show faintly through the crags.
    SDL_SetRenderDrawColor(renderer, 48, 8, 32, 180);
    SDL_RenderFillRects(renderer, columns, count);
    // p swings between 0.2 and 1.0 with clock, so the largest glow layer's alpha runs from 8 to
    // 44.
    const float p = std::sin(clock * 0.8f) * 0.4f + 0.6f;
    for (const GlowRect& g : kHorizonGlow) {
        SDL_SetRenderDrawColor(renderer, 255, g.g, 0, clampByte(static_cast<int>(p * g.alphaScale)));
        SDL_RenderFillRect(renderer, &g.rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

// The demon's presence darkens the backdrop, whichever one is drawn.
void Renderer::drawSkyVeil(const FrameState& frame) {
    // A missing demon counts as level 0, which skips the veil.
    const int figure = frame.demon ? frame.demon->glowLight : 0;
    if (figure == 0) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Black over the whole screen at 18% of glowLight: a glowLight of 255 gives alpha 45, since
    // 45.9 is truncated.
    fillRect(0, 0, 320, 180, packColor(0, 0, 0, clampByte(static_cast<int>(figure * 0.18f))));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawDemon(const FrameState& frame) {
    if (!frame.demon || frame.demon->glowLight == 0) return;
    const int level = frame.demon->glowLight;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Eight rectangles centred on x 160. Each is 6 px wider per side than the last and reaches
    // from y -35-4i down to 44+4i. Alpha is (40-5i)*level/255 with integer division: at level 255
    // it runs from 40 for the smallest to 5 for the largest, so the overlaps darken toward the
    // middle. At level 100 the innermost gets 4000/255 = 15.
    for (int i = 0; i < 8; ++i)
        fillRect(70 - 6 * i, -35 - 4 * i, 180 + 12 * i, 80 + 8 * i,
                 packColor(24, 0, 8, clampByte((40 - 5 * i) * level / 255)));
    // The silhouette goes over the haze while blending is still on.
    drawDemonSilhouette(renderer, static_cast<uint8_t>(level), frame.demon->lightIntensity);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawTiles(const FrameState& frame) {
    if (!frame.game || !frame.camera) return;
    const Camera& cam = *frame.camera;
    // int(clock*2) flips between even and odd every half second, so the lava alternates between
    // two sprites.
    SDL_Texture* lava = sprites[kSpriteLavaA + (static_cast<int>(clock * 2.0f) & 1)];
    // pulse runs from 0.4 to 1.0 and tints only the kind-5 tiles.
    const float pulse = std::sin(clock * 4.0f) * 0.3f + 0.7f;
    for (const TypedRect& tile : frame.game->tileMap.typedRects) {
        const Vec2 s = cam.worldToScreenPoint(tile.rect.x, tile.rect.y);
        // Culls tiles whose screen rectangle lies wholly outside 320×180; tiles that are partly
        // visible are still drawn.
        if (s.x + tile.rect.w < 0.0f || s.x > 320.0f || s.y + tile.rect.h < 0.0f || s.y > 180.0f) continue;
        // Kind 0 and any kind above 8 draw nothing.
        if (tile.kind == 0 || tile.kind > 8) continue;
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        const int w = static_cast<int>(tile.rect.w), h = static_cast<int>(tile.rect.h);
        switch (tile.kind) {
            case 1: drawTexture(renderer, sprites[kSpriteStone], x, y, w, h); break;
            case 3: drawTexture(renderer, sprites[kSpriteCover], x, y, w, h); break;
            case 4: drawTexture(renderer, sprites[kSpriteCrate], x, y, w, h); break;
            case 6: drawTexture(renderer, lava, x, y, w, h); break;
            case 2:
            case 7:
                drawTexture(renderer, sprites[kSpritePlank], x, y, w, h);
                // Kind 7 is a plank with two grey 2×3 marks set 1 px in from each side.
                if (tile.kind == 7) {
                    fillRect(x + 1, y + 2, 2, 3, packColor(136, 136, 136));
                    fillRect(x + w - 3, y + 2, 2, 3, packColor(136, 136, 136));
                }
                break;
            case 5:
                // The colour mod is set on the shared exit texture and reset to white afterwards,
                // so later draws of that texture are not tinted. At pulse 1 the tint is (204, 68,
                // 255). Nothing is drawn if the sprite is null.
                if (SDL_Texture* exit = sprites[kSpriteExit]) {
                    SDL_SetTextureColorMod(exit, static_cast<uint8_t>(pulse * 204), static_cast<uint8_t>(pulse * 68),
                                           static_cast<uint8_t>(pulse * 255));
                    drawTexture(renderer, exit, x, y, w, h);
                    SDL_SetTextureColorMod(exit, 255, 255, 255);
                }
                break;
            case 8:
                SDL_SetRenderDrawColor(renderer, 120, 68, 24, 255);
                // Kind 8 is a single 1-px line down the tile's middle column, from y to y+h-1.
                SDL_RenderDrawLine(renderer, x + w / 2, y, x + w / 2, y + h - 1);
                break;
            default: break;
        }
    }
}

void Renderer::drawCollectibles(const FrameState& frame) {
    if (!frame.collectibles || !frame.camera) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // int(clock*2.5) flips every 0.4 s, switching between the two shard frames.
    SDL_Texture* sparkle = sprites[kSpriteShardA + (static_cast<int>(clock * 2.5f) & 1)];
    for (const Collectible& item : frame.collectibles->items) {
        if (item.collected) continue;
        // Shifting by 3 centres the 6×6 sprite on the item, and bobOffset moves it up or down.
        const Vec2 p = frame.camera->worldToScreenPoint(item.x - 3.0f, item.y - 3.0f + item.bobOffset);
        const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        if (item.kind == 0) {
            // Alpha runs from 0.1 to 0.7 of 180, that is 18 to 126. item.x shifts the phase, so
            // shards at different x pulse out of step.
            const float a = (std::sin(clock * 4.0f + item.x * 0.1f) * 0.3f + 0.4f) * 180.0f;
            // A 12×12 halo extending 3 px beyond the 6×6 sprite on each side.
            fillRect(px - 3, py - 3, 12, 12, packColor(255, 221, 68, clampByte(static_cast<int>(a))));
            drawTexture(renderer, sparkle, px, py, 6, 6);
        } else if (item.kind == 1) {
            // Kind 1 is a red 4×4 body with a lighter band over its top and one white highlight
            // point. Any other kind draws nothing.
            fillRect(px + 1, py + 1, 4, 4, packColor(255, 32, 32, 240));
            fillRect(px + 1, py, 4, 2, packColor(255, 96, 96, 255));
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 160);
            SDL_RenderDrawPoint(renderer, px + 2, py + 1);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawDemonLight(const FrameState& frame) {
    if (!frame.demon || !frame.demon->beamActive) return;
    const float I = frame.demon->lightIntensity;
    const float bx = frame.demon->beamX;
    const float bw = frame.demon->beamWidth;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    if (I > 0.3f) {
        const int base = static_cast<int>((I - 0.3f) / 0.7f * 80.0f);
        for (int i = 0; i < 12; ++i) {
            // A strip whose alpha works out at or below zero is left out.
            const int a = base - 6 * i;
            if (a <= 0) continue;
            const uint32_t c = packColor(255, 0, 0, clampByte(a));
            // Strip i covers columns 0..i and 319-i..319, so the outermost columns collect every
            // strip drawn. At I 0.65, base = int(0.35/0.7*80) = 40, so strips 0 to 6 are drawn and
            // strip 7 (alpha -2) is skipped.
            fillRect(0, 0, i + 1, 180, c);
            fillRect(319 - i, 0, i + 1, 180, c);
        }
    }

    struct Eye {
        float a0, a1;  // apex edges, px
        int ex;        // eye point x
        // Shifts where the second ray lands: one px right of bx for the first eye, one px left for
        // the second.
        int rayOffset;
    };
    // Each beam opens from a 3-px apex at y 25 to bx ± 2·beamWidth at the bottom of the screen.
    const Eye eyes[2] = {{124.5f, 127.5f, 126, 1}, {193.5f, 196.5f, 195, -1}};
    for (const Eye& eye : eyes) {
        for (int y = 25; y <= 179; ++y) {
            // s rises from 0 at y 25 to 154/155 at y 179, interpolating each edge from its apex
            // value toward its beam edge.
            const float s = static_cast<float>(y - 25) / 155.0f;
            const float L = (bx - 2.0f * bw - eye.a0) * s + eye.a0;
            const float R = (bx + 2.0f * bw - eye.a1) * s + eye.a1;
            const float alpha = (0.18f - 0.08f * s) * I;
            if (alpha > 0.0f) {
                SDL_SetRenderDrawColor(renderer, 255, 34, 0, clampByte(static_cast<int>(alpha * 255.0f)));
                SDL_RenderDrawLine(renderer, static_cast<int>(L) - 4, y, static_cast<int>(R) + 4, y);
            }
        }
        for (int y = 25; y <= 179; ++y) {
            const float s = static_cast<float>(y - 25) / 155.0f;
            const float L = (bx - 2.0f * bw - eye.a0) * s + eye.a0;
            const float R = (bx + 2.0f * bw - eye.a1) * s + eye.a1;
            // The core pass is drawn over the halo; at I 1 its alpha falls from 140 at the apex to
            // about 63.
            const float alpha = (0.55f - 0.3f * s) * I;
            SDL_SetRenderDrawColor(renderer, 255, 85, 0, clampByte(static_cast<int>(alpha * 255.0f)));
            SDL_RenderDrawLine(renderer, static_cast<int>(L), y, static_cast<int>(R), y);
        }
        // Two thin rays run from the eye point to the bottom edge near bx, a warmer one first and
        // then a paler, fainter one.
        SDL_SetRenderDrawColor(renderer, 255, 204, 68, clampByte(static_cast<int>(I * 140.0f)));
        SDL_RenderDrawLine(renderer, eye.ex, 25, static_cast<int>(bx), 180);
        SDL_SetRenderDrawColor(renderer, 255, 255, 170, clampByte(static_cast<int>(I * 80.0f)));
        SDL_RenderDrawLine(renderer, eye.ex, 25, static_cast<int>(bx) + eye.rayOffset, 180);
    }

    // Three column fills: a faint band 5·bw wide centred on bx, a stronger band 2.5·bw wide
    // centred on bx, and an opaque strip bw wide starting at bx.
    fillRect(static_cast<int>(bx - 2.5f * bw), 0, static_cast<int>(5.0f * bw), 180, packColor(255, 68, 0, 20));
    fillRect(static_cast<int>(bx - 1.25f * bw), 0, static_cast<int>(2.5f * bw), 180, packColor(255, 32, 0, 144));
    fillRect(static_cast<int>(bx), 0, static_cast<int>(bw), 180, packColor(255, 68, 68, 255));
    // A sawtooth alpha from 200 to 254 that restarts every 200 ms of SDL_GetTicks, independent of
    // clock.
    const float flicker = static_cast<float>(SDL_GetTicks() % 200) / 200.0f * 55.0f + 200.0f;
    SDL_SetRenderDrawColor(renderer, 255, 255, 136, clampByte(static_cast<int>(flicker)));
    SDL_RenderDrawLine(renderer, static_cast<int>(bx - 3.0f * bw), 0, static_cast<int>(bx + 3.0f * bw), 0);

    // The largest, faintest pool is drawn first (i 8: alpha 8, 86×22) and the smallest, strongest
    // last (i 0: alpha 80, 6×6). Pool i spans x from bx-5i to bx+5i+5 and rows 170-i to 175+i.
    for (int i = 8; i >= 0; --i)
        fillRect(static_cast<int>(bx - 5.0f * static_cast<float>(i)), 170 - i, 10 * i + 6, 2 * i + 6,
                 packColor(255, 102, 0, clampByte(80 - 9 * i)));

    if (I > 0.5f) {
        const auto e = static_cast<uint8_t>(static_cast<int>((I - 0.5f) * 2.0f * 220.0f));
        // Per eye, the largest rectangle (i 10, alpha e) is drawn first, down to the smallest (i
        // 1, alpha e/10).
        for (int i = 10; i >= 1; --i) {
            const uint32_t c = packColor(255, 68, 0, clampByte(e * i / 10));
            fillRect(126 - i, 25 - i / 2, 2 * i + 4, i + 4, c);
            fillRect(195 - i, 25 - i / 2, 2 * i + 4, i + 4, c);
        }
        // A bright 6×4 core per eye at 0.8·e, which is 176 at I 1.
        const uint32_t core = packColor(255, 255, 204, clampByte(static_cast<int>(e * 0.8f)));
        fillRect(124, 24, 6, 4, core);
        fillRect(193, 24, 6, 4, core);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}
