#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/GameState.h"
#include "render/BackgroundThemes.h"
#include "render/RectBatch.h"
#include "render/WorldDraw.h"

// The stage's themed backdrop: the base colour, up to three procedural layers
// that scroll at their own parallax and animate on an 8-second cycle, and a
// tint over all of it.
//
// Shapes take their sizes from their screen x, so they change as they scroll
// by: the fringes and columns ripple while the camera moves. Each kind
// gathers the shapes of one colour into one batched fill; where shapes of
// different colours are reordered by that, they never share a pixel.

namespace {

constexpr int kViewW = 320, kViewH = 180;
constexpr uint64_t kCycleMs = 8000;

// First copy of a pattern of period `period` scrolled by `offset` px: in
// (-period, 0] for a positive offset. The remainder keeps the dividend's sign,
// so a negative offset starts the pattern right of 0.
int repeatStart(int offset, int period) {
    return -(offset % period);
}

// value mod period where it sets a size (remainder + base): a negative
// remainder that would make the size negative counts as 0.
int sizeRemainder(int value, int period, int base) {
    const int r = value % period;
    return r + base < 0 ? 0 : r;
}

uint8_t alphaOf(float a) {
    return static_cast<uint8_t>(a < 0.0f ? 0 : (a > 255.0f ? 255 : static_cast<int>(a)));
}

// What one layer is drawn from: its offsets in px, its colours and alpha, and
// u, the point of the 8-second cycle in 0..1.
struct LayerPen {
    SDL_Renderer* renderer;
    const BackgroundLayer& layer;
    int ox, oy;
    float u;
    float alpha() const { return static_cast<float>(layer.alpha); }

    void fill(RectBatch& batch, const ThemeRgb& c, uint8_t alpha) const {
        if (alpha == 0) {
            batch.rects.clear();
            return;
        }
        batch.flush(renderer, c.r, c.g, c.b, alpha);
    }
    void point(int x, int y, const ThemeRgb& c, uint8_t alpha) const {
        if (alpha == 0) return;
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, alpha);
        SDL_RenderDrawPoint(renderer, x, y);
    }
};

void drawWash(const LayerPen& p) {
    RectBatch b;
    b.add(0, 0, kViewW, kViewH);
    p.fill(b, p.layer.colour1, p.layer.alpha);
}

void drawStalactiteFringe(const LayerPen& p) {
    RectBatch b;
    for (int x = repeatStart(p.ox, 40); x < 360; x += 14) {
        const int r = sizeRemainder(7 * x, 15, 8);
        b.add(x, 0, 6, r + 8);
        b.add(x + 1, r + 8, 4, 3);
        b.add(x + 2, r + 10, 2, 2);
    }
    p.fill(b, p.layer.colour1, p.layer.alpha);
}

void drawRockColumns(const LayerPen& p) {
    RectBatch body, edge;
    for (int x = repeatStart(p.ox, 60); x < 380; x += 25) {
        const int w = sizeRemainder(3 * x, 10, 8) + 8;
        const int q = (5 * x % 180) / 3;
        body.add(x, 90 - q, w, q + 90);
        edge.add(x, 90 - q, w, 2);
    }
    p.fill(body, p.layer.colour1, p.layer.alpha);
    p.fill(edge, p.layer.colour2, static_cast<uint8_t>(p.layer.alpha * 2 / 3));
}

void drawHangingVines(const LayerPen& p) {
    RectBatch b;
    for (int x = repeatStart(p.ox, 80); x < 400; x += 35) {
        const float w = 0.1f * static_cast<float>(x) + 6.28f * p.u;
        // Each vine sways down in eight segments, each starting where the last ended.
        int sx = x;
        for (int k = 0; k < 8; ++k) {
            const int d = (k % 3) * 4 + static_cast<int>(3.0f * std::sin(static_cast<float>(k) + w));
            b.addLine(sx, 22 * k, sx - 4 + d, 22 * k + 22);
            b.addLine(sx + 1, 22 * k, sx - 3 + d, 22 * k + 22);
            sx = sx - 4 + d;
        }
        p.fill(b, p.layer.colour1, alphaOf((std::sin(w) * 0.5f + 0.5f) * p.alpha()));
    }
}

void drawStarField(const LayerPen& p) {
    // Fixed to the screen: the same forty points whatever the camera.
    for (uint32_t i = 0; i < 40; ++i) {
        const int x = static_cast<int>((1664525u * i + 1013904223u) % 320u);
        const int y = static_cast<int>(((22695477u * i + 1u) >> 8) % 180u);
        const uint8_t a =
            alphaOf((std::sin(static_cast<float>(i) + 6.28f * p.u) * 0.5f + 0.5f) * p.alpha());
        p.point(x, y, p.layer.colour1, a);
        if (i % 5 == 0) p.point(x + 1, y, p.layer.colour3, a);
    }
}

void drawStrata(const LayerPen& p) {
    RectBatch band, seam, cracks;
    for (int y = repeatStart(p.oy, 20); y < 200; y += 9) {
        band.add(0, y, kViewW, 4);
        seam.add(0, y + 4, kViewW, 1);
        for (int x = 0; x <= 300; x += 20) {
            const int r = (7 * x + 3 * y) % 5;
            cracks.addLine(x, y + r, x + 15, y + r + 1);
        }
    }
    p.fill(band, p.layer.colour1, p.layer.alpha);
    p.fill(seam, p.layer.colour2, static_cast<uint8_t>(p.layer.alpha / 2));
    p.fill(cracks, p.layer.colour2, alphaOf(0.4f * p.alpha()));
}

void drawHeatShimmer(const LayerPen& p) {
    RectBatch b;
    for (int y = 140; y < 180; ++y) {
        const float s = std::sin(0.2f * static_cast<float>(y) + 12.56f * p.u);
        b.addLine(0, y, kViewW, y);
        p.fill(b, p.layer.colour1,
               alphaOf((s * 0.5f + 0.5f) * static_cast<float>(y - 140) / 40.0f * p.alpha()));
    }
}

void drawColonnade(const LayerPen& p) {
    RectBatch stone, highlight;
    for (int x = repeatStart(p.ox, 90); x < 410; x += 80) {
        stone.add(x, 60, 12, 120);
        stone.add(x + 68, 60, 12, 120);
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 3.14159f / 8.0f;
            const int t = 60 - static_cast<int>(std::fabs(std::sin(a)) * 30.0f);
            stone.add(x + 40 - static_cast<int>(38.0f * std::cos(a)), t, 8, 64 - t);
        }
        highlight.add(x, 60, 2, 120);
    }
    p.fill(stone, p.layer.colour1, p.layer.alpha);
    p.fill(highlight, p.layer.colour2, static_cast<uint8_t>(p.layer.alpha / 2));
}

void drawBoneWall(const LayerPen& p) {
    RectBatch bone, knuckle;
    for (int x = repeatStart(p.ox, 32); x < 352; x += 32)
        for (int y = repeatStart(p.oy, 20); y < 200; y += 20) {
            bone.add(x + 4, y + 2, 4, 4);
            bone.add(x + 12, y + 2, 6, 2);
            bone.add(x + 20, y + 4, 4, 4);
            bone.addLine(x + 4, y + 8, x + 28, y + 8);
            bone.addLine(x + 4, y + 12, x + 20, y + 12);
            knuckle.add(x + 12, y + 6, 6, 6);
        }
    p.fill(bone, p.layer.colour1, p.layer.alpha);
    p.fill(knuckle, p.layer.colour3, alphaOf(0.8f * p.alpha()));
}

void drawDriftingMist(const LayerPen& p) {
    RectBatch b;
    for (int i = 0; i < 6; ++i) {
        const float fi = static_cast<float>(i);
        const float bb = 6.28f * p.u + 1.05f * fi;
        int cx = static_cast<int>((fi / 6.0f + 0.3f * p.u + 0.1f * std::sin(bb)) * 320.0f) % kViewW;
        if (cx < 0) cx += kViewW;
        const int cy = 22 * i + static_cast<int>(15.0f * std::sin(0.7f * bb));
        b.add(cx - 25, cy + 41, 50, 8);
        b.add(cx - 15, cy + 39, 30, 4);
        p.fill(b, p.layer.colour1, alphaOf((0.4f * std::sin(bb) + 0.4f) * p.alpha()));
    }
}

void drawArcade(const LayerPen& p) {
    RectBatch stone, brace;
    for (int x = repeatStart(p.ox, 70); x < 390; x += 55) {
        for (int k = 0; k < 6; ++k) {
            const float a = static_cast<float>(k) * 3.14159f / 6.0f;
            const int t = 60 - static_cast<int>(std::fabs(std::sin(a)) * 22.0f);
            stone.add(x + 28 - static_cast<int>(26.0f * std::cos(a)), t, 6, 64 - t);
        }
        stone.add(x + 25, 60, 6, 120);
        brace.addLine(x + 8, 120, x + 48, 136);
        brace.addLine(x + 48, 120, x + 8, 136);
    }
    p.fill(stone, p.layer.colour1, p.layer.alpha);
    p.fill(brace, p.layer.colour2, alphaOf(0.6f * p.alpha()));
}

void drawChains(const LayerPen& p) {
    RectBatch links, holes, bars;
    for (int x = repeatStart(p.ox, 18); x < 338; x += 18) {
        for (int y = 0; y <= 174; y += 6) {
            links.add(x, y, 3, 4);
            holes.add(x + 1, y + 2, 1, 1);
        }
        bars.add(x, 45, 18, 2);
    }
    p.fill(links, p.layer.colour1, p.layer.alpha);
    p.fill(holes, p.layer.colour2, static_cast<uint8_t>(p.layer.alpha / 2));
    p.fill(bars, p.layer.colour3, alphaOf(0.4f * p.alpha()));
}

void drawFireColumns(const LayerPen& p) {
    const ThemeRgb& c1 = p.layer.colour1;
    // Neighbouring columns' glows just touch, so each ring of the glow can go
    // out for all columns at once.
    int starts[16];
    int n = 0;
    for (int x = repeatStart(p.ox, 50); x < 370 && n < static_cast<int>(std::size(starts)); x += 40) starts[n++] = x;
    RectBatch b;
    for (int s = 18; s >= 1; --s) {
        for (int i = 0; i < n; ++i) b.add(starts[i] - s, 180 - 3 * s, 2 * s + 4, 3 * s + 4);
        p.fill(b, {c1.r, c1.g, 0}, alphaOf(p.alpha() * static_cast<float>(s) / 18.0f * 0.4f));
    }
    RectBatch tips;
    for (int i = 0; i < n; ++i) {
        const int x = starts[i];
        const int h = static_cast<int>(10.0f * std::sin(0.15f * static_cast<float>(x) + 6.28f * p.u) + 72.0f);
        b.add(x + 1, 180 - h, 5, h);
        tips.add(x + 2, 180 - h, 3, 8);
    }
    p.fill(b, c1, p.layer.alpha);
    p.fill(tips, p.layer.colour3, alphaOf(0.8f * p.alpha()));
}

void drawIceTeeth(const LayerPen& p) {
    RectBatch ice, glints, spikeLines;
    for (int x = repeatStart(p.ox, 30); x < 350; x += 18) {
        const int r = sizeRemainder(5 * x, 20, 10);
        ice.add(x, 0, 5, r + 10);
        ice.add(x + 2, 0, 3, r + 18);
        glints.addLine(x + 1, 0, x + 1, (r + 10) / 2);
    }
    for (int x = 8 + repeatStart(p.ox, 30); x < 350; x += 18) {
        const int r = sizeRemainder(7 * x, 16, 8);
        ice.add(x, 172 - r, 5, r + 8);
        spikeLines.addLine(x + 2, 172 - r, x + 2, 180 - (r + 8) / 2);
    }
    p.fill(ice, p.layer.colour1, p.layer.alpha);
    p.fill(glints, p.layer.colour3, alphaOf(0.7f * p.alpha()));
    p.fill(spikeLines, p.layer.colour2, alphaOf(0.6f * p.alpha()));
}

using KindDrawer = void (*)(const LayerPen&);

// clang-format off
constexpr KindDrawer kKindDrawers[] = {
    drawWash,              // 0
    drawStalactiteFringe,  // 1
    drawRockColumns,       // 2
    drawHangingVines,      // 3
    drawStarField,         // 4
    drawStrata,            // 5
    drawHeatShimmer,       // 6
    drawColonnade,         // 7
    drawBoneWall,          // 8
    drawDriftingMist,      // 9
    drawArcade,            // 10
    drawChains,            // 11
    drawFireColumns,       // 12
    drawIceTeeth,          // 13
};
// clang-format on
static_assert(std::size(kKindDrawers) == 14);

}  // namespace

void drawBackgroundLayer(SDL_Renderer* renderer, const BackgroundLayer& layer, float cameraX, float cameraY,
                         uint64_t ms) {
    if (layer.kind >= std::size(kKindDrawers)) return;
    const LayerPen pen{renderer, layer, static_cast<int>(layer.parallaxX * cameraX),
                       static_cast<int>(layer.parallaxY * cameraY),
                       static_cast<float>(ms % kCycleMs) / static_cast<float>(kCycleMs)};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    kKindDrawers[layer.kind](pen);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void drawBackgroundTheme(SDL_Renderer* renderer, int index, float cameraX, float cameraY, uint64_t ms) {
    const BackgroundTheme& theme = backgroundTheme(index);
    const ThemeRgb& base = theme.layers[0].colour1;
    SDL_SetRenderDrawColor(renderer, base.r, base.g, base.b, 255);
    SDL_RenderClear(renderer);
    // Layer 0 is always the opaque wash in the base colour (the table checks
    // it), which would only blend the clear's own colour over the whole view
    // again: the clear stands for it.
    for (int i = 1; i < theme.layerCount; ++i) drawBackgroundLayer(renderer, theme.layers[i], cameraX, cameraY, ms);
    if (theme.tint.a > 0) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, theme.tint.r, theme.tint.g, theme.tint.b, theme.tint.a);
        const SDL_Rect view{0, 0, kViewW, kViewH};
        SDL_RenderFillRect(renderer, &view);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
}

void GameState::renderBackground() {
    drawBackgroundTheme(renderer.renderer, backgroundIndex, camera.x, camera.y, SDL_GetTicks64());
}
