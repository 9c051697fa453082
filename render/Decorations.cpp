/*
 * Draws the stage's props for one layer each frame. renderDecorations finds the cover index when
 * the player is hidden and passes the SDL tick count. drawDecorations keeps only props on the
 * requested layer whose anchor lies near the screen, and drawDecorationKind looks each kind up,
 * draws its part list and then any animated extra chosen by the special tag. A Pen carries the
 * renderer and the anchor, so each drawer works in anchor-relative pixels. The hidden prop then
 * gets a translucent glow over its extent.
 */
#include <cmath>

#include "core/Cover.h"
#include "core/GameState.h"
#include "render/DecorationShapes.h"
#include "render/WorldDraw.h"

// The stage's props: each kind is drawn by name from its list of parts
// (DecorationShapes.cpp); the few kinds whose parts move are finished here.

namespace {

constexpr float kPi = 3.14159265f;

// 0.5 + 0.5 sin(ms * rate): the pulse of the animated kinds.
float pulseAt(uint32_t ms, float rate) {
    // Ranges 0..1 with a period of 2π / rate ms; rate 0.004 gives about 1571 ms.
    return 0.5f + 0.5f * std::sin(static_cast<float>(ms) * rate);
}

uint8_t alphaByte(int a) {
    // Clamps to the byte range: 300 becomes 255 and -5 becomes 0.
    return static_cast<uint8_t>(a < 0 ? 0 : (a > 255 ? 255 : a));
}

struct Pen {
    SDL_Renderer* r;
    int ox, oy;

    // Translucent colours blend; opaque ones draw straight.
    void colour(uint8_t red, uint8_t green, uint8_t blue, uint8_t a) const {
        // SDL keeps this blend mode and colour until the next call, so every later fill or line
        // inherits them.
        SDL_SetRenderDrawBlendMode(r, a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, red, green, blue, a);
    }
    void fill(int x, int y, int w, int h) const {
        SDL_Rect rect{ox + x, oy + y, w, h};
        SDL_RenderFillRect(r, &rect);
    }
    void line(int x1, int y1, int x2, int y2) const { SDL_RenderDrawLine(r, ox + x1, oy + y1, ox + x2, oy + y2); }
    void point(int x, int y) const { SDL_RenderDrawPoint(r, ox + x, oy + y); }
};

// For example, kChain's nine fills of one colour become a single SDL_RenderFillRects call, while
// kRock's five colours become five calls.
void drawParts(const Pen& pen, const DecorationShape& shape, uint32_t ms) {
    // Runs of fills in one colour go to SDL as one batch.
    SDL_Rect batch[24];
    int n = 0;
    auto flush = [&] {
        if (n > 0) SDL_RenderFillRects(pen.r, batch, n);
        n = 0;
    };
    uint32_t current = 0;  // colour and alpha of the open batch
    for (uint16_t i = 0; i < shape.partCount; ++i) {
        const DecoPart& p = shape.parts[i];
        uint8_t a = p.a;
        // Pulsed alpha goes into the key, so pulsing parts batch together only when they produce
        // the same alpha.
        if (p.rate != 0.0f) a = alphaByte(static_cast<int>(p.amp * pulseAt(ms, p.rate) + p.base));
        const uint32_t key = (uint32_t(p.r) << 24) | (uint32_t(p.g) << 16) | (uint32_t(p.b) << 8) | a;
        // A line flushes the open batch first; that keeps fills drawn before it underneath it. The
        // batch is also flushed once it holds 24 rects.
        if (n > 0 && (key != current || p.op != DecoOp::Fill || n == 24)) flush();
        // Colour is set only when a new batch or line starts, since an open batch already has it.
        if (n == 0) pen.colour(p.r, p.g, p.b, a);
        current = key;
        if (p.op == DecoOp::Fill)
            batch[n++] = {pen.ox + p.x, pen.oy + p.y, p.w, p.h};
        else
            pen.line(p.x, p.y, p.w, p.h);
    }
    // The last run of fills is still pending after the loop.
    flush();
}

// Eight spokes 45° apart with radius 10, then rings of radius 3, 6 and 9, each drawn as 16 chords;
// int casts truncate toward zero.
void drawWeb(const Pen& pen) {
    pen.colour(221, 221, 238, 255);
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4.0f;
        pen.line(0, 0, static_cast<int>(10.0f * std::cos(a)), static_cast<int>(10.0f * std::sin(a)));
    }
    for (int radius : {3, 6, 9}) {
        for (int j = 0; j < 16; ++j) {
            const float a0 = static_cast<float>(j) * kPi / 8.0f;
            const float a1 = static_cast<float>(j + 1) * kPi / 8.0f;
            const float rf = static_cast<float>(radius);
            pen.line(static_cast<int>(rf * std::cos(a0)), static_cast<int>(rf * std::sin(a0)),
                     static_cast<int>(rf * std::cos(a1)), static_cast<int>(rf * std::sin(a1)));
        }
    }
}

// The same eight stars on every patch: the generator starts at 42 each time.
void drawDarkSkyStars(const Pen& pen) {
    pen.colour(255, 255, 204, 255);
    uint32_t seed = 42;
    for (int i = 0; i < 8; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Offsets stay in -18..18 across and -17..17 down.
        pen.point(static_cast<int>((seed >> 16) % 37) - 18, static_cast<int>((seed >> 8) % 35) - 17);
    }
}

void drawEmberFloat(const Pen& pen, uint32_t ms) {
    // One turn every 2000 ms, with the six embers 60° apart.
    const float u = static_cast<float>(ms % 2000) / 2000.0f;
    const float b = 6.28f * u;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) / 6.0f * 6.28f + b;
        pen.colour(255, 136, 34, alphaByte(static_cast<int>(70.0f * std::sin(6.0f * u + a) + 180.0f)));
        const int x = static_cast<int>(6.0f * std::cos(a)) - 1;
        // Each truncated term lies in -3..3, so y spans -7..5. With the 3 px fill, that gives the
        // extent bottom of 8.
        const int y = -1 + static_cast<int>(3.0f * std::sin(b)) + static_cast<int>(3.0f * std::sin(0.7f * a));
        pen.fill(x, y, 3, 3);
    }
}

void drawLavaFall(const Pen& pen, uint32_t ms) {
    const int f = static_cast<int>(40.0 * ms / 1000.0) % 10;  // drops fall 40 px/s over a 10 px cycle
    pen.colour(255, 68, 0, 255);
    for (int i = 0; i < 5; ++i) pen.fill(i % 3 - 3, f - 20 + 5 * i, 5, 6);
    const int g = static_cast<int>(35.0 * ms / 1000.0) % 8;
    pen.colour(255, 136, 0, 255);
    // Sparks run 35 px/s over an 8 px cycle, with each spark starting 6 px above the next.
    for (int i = 0; i < 4; ++i) pen.fill(-2 + (i & 1), g + 6 * (i - 3), 3, 4);
    pen.colour(255, 34, 0, 80);
    // The translucent glow is drawn last and blends over the drops and sparks.
    pen.fill(-6, -22, 13, 24);
}

void drawMagmaBubble(const Pen& pen, uint32_t ms) {
    const float s = pulseAt(ms, 0.004f);
    // r ranges from 7 to 10; at r = 10 the fill covers -10..9.
    const int r = static_cast<int>(3.0f * s + 7.0f);
    pen.colour(255, 68, 0, 255);
    pen.fill(-r, -r, 2 * r, 2 * r);
    pen.colour(255, 136, 0, 255);
    pen.fill(2 - r, 2 - r, 2 * r - 4, 2 * r - 4);
    pen.colour(255, 204, 68, alphaByte(static_cast<int>(160.0f * s)));
    pen.fill(-3, -3, 6, 6);
}

void drawFurnaceSmoke(const Pen& pen, uint32_t ms) {
    pen.colour(136, 119, 102, 120);
    for (int i = 0; i < 5; ++i) {
        // The offset i gives each puff its own phase in the sway.
        const float sway = std::sin(static_cast<float>(i) + static_cast<float>(ms) / 1000.0f);
        pen.fill(-3 + static_cast<int>(5.0f * sway), -26 - 5 * i, 7, 6);
    }
}

void drawFleshMound(const Pen& pen, uint32_t ms) {
    const float s = pulseAt(ms, 0.004f);
    // Height breathes between 10 and 13 px.
    const int h = static_cast<int>(3.0f * s + 10.0f);
    pen.colour(136, 34, 34, 255);
    pen.fill(-14, 0, 29, h);
    pen.colour(170, 51, 51, 255);
    pen.fill(-10, -4, 21, h);
    pen.colour(204, 68, 68, 255);
    pen.fill(-6, -6, 13, h);
    pen.colour(221, 85, 85, alphaByte(static_cast<int>(80.0f * s + 100.0f)));
    pen.fill(-3, -4, 7, 6);
    pen.colour(102, 0, 0, 255);
    pen.line(-10, 0, 0, 4);
    pen.line(2, 2, 12, 0);
    pen.line(-4, -2, 4, -4);
}

}  // namespace

bool drawDecorationKind(SDL_Renderer* renderer, const std::string& kind, int ox, int oy, uint32_t ms) {
    const DecorationShape* shape = findDecorationShape(kind);
    // An unknown kind draws nothing and reports false.
    if (!shape) return false;
    const Pen pen{renderer, ox, oy};
    drawParts(pen, *shape, ms);
    switch (shape->special) {
        case DecoSpecial::None: break;
        case DecoSpecial::Web: drawWeb(pen); break;
        case DecoSpecial::DarkSky: drawDarkSkyStars(pen); break;
        case DecoSpecial::EmberFloat: drawEmberFloat(pen, ms); break;
        case DecoSpecial::LavaFall: drawLavaFall(pen, ms); break;
        case DecoSpecial::MagmaBubble: drawMagmaBubble(pen, ms); break;
        case DecoSpecial::FurnacePipe: drawFurnaceSmoke(pen, ms); break;
        case DecoSpecial::FleshMound: drawFleshMound(pen, ms); break;
    }
    // Pen::colour may have left blending on, so it is reset here.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return true;
}

void drawCoverGlow(SDL_Renderer* renderer, const std::string& kind, int ox, int oy) {
    const DecorationShape* shape = findDecorationShape(kind);
    if (!shape) return;
    const DecoExtent& e = shape->extent;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 68, 255, 68, 70);
    // The extent's width and height; for rock, {-8, -9, 9, 2} gives a 17×11 rectangle.
    SDL_Rect rect{ox + e.x0, oy + e.y0, e.x1 - e.x0, e.y1 - e.y0};
    SDL_RenderFillRect(renderer, &rect);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void drawDecorations(SDL_Renderer* renderer, const std::vector<Decoration>& decorations, uint8_t layer,
                     float cameraX, float cameraY, int hidden, uint32_t ms) {
    for (size_t i = 0; i < decorations.size(); ++i) {
        const Decoration& d = decorations[i];
        // Layer 1 draws the props marked behindTiles, and layer 0 draws the rest.
        if ((d.behindTiles ? 1 : 0) != layer) continue;
        const int ox = static_cast<int>(d.x - cameraX);
        const int oy = static_cast<int>(d.y - cameraY);
        // Anchors beyond this box skip both the lookup and the drawing.
        if (ox < -32 || ox > 352 || oy < -32 || oy > 212) continue;
        // The glow needs a successful draw; a hidden value of -1 never equals an index.
        if (drawDecorationKind(renderer, d.kind, ox, oy, ms) && static_cast<int>(i) == hidden)
            drawCoverGlow(renderer, d.kind, ox, oy);
    }
}

void GameState::renderDecorations(uint8_t layer) {
    int hidden = -1;
    // The index is looked up only while the player is hidden.
    if (playerHidden) hidden = coverDecorationIndex(decorations, player.getBodyBox());
    drawDecorations(renderer.renderer, decorations, layer, camera.x, camera.y, hidden, SDL_GetTicks());
}
