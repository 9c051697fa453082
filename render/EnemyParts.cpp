/*
 * Draws enemies from tables of parts, and draws layered swaying shapes, through the EnemyPaint
 * helpers; both functions leave the blend mode at NONE for whatever is drawn next.
 */
#include "render/EnemyParts.h"

#include <cmath>

void paintEnemyParts(const EnemyPaint& p, std::span<const EnemyPart> parts) {
    for (const EnemyPart& q : parts) {
        // While A is set, each part takes its own offsets; a line's x, y, w, h are both of its
        // ends, so both ends move.
        const int x = q.x + (p.A ? q.ax : 0), y = q.y + (p.A ? q.ay : 0);
        const int w = q.w + (p.A ? q.aw : 0), h = q.h + (p.A ? q.ah : 0);
        int alpha = q.alpha + (p.A ? q.alphaA : 0);
        // The pulse adds on top: a Glow with amp 80 at pulse 0.5 gets alpha 0 + 40.
        if (q.pulseAlpha != 0) alpha += static_cast<int>(static_cast<float>(q.pulseAlpha) * p.pulse);
        const int r = q.typeColour ? p.R : q.r, g = q.typeColour ? p.G : q.g, b = q.typeColour ? p.B : q.b;
        switch (q.op) {
            case PartOp::Fill:
                enemySetColour(p, r, g, b, alpha);
                enemyFillRect(p, x, y, w, h);
                break;
            case PartOp::Line:
                enemySetColour(p, r, g, b, alpha);
                enemyLine(p, x, y, w, h);
                break;
            case PartOp::Eye: enemyEye(p, x, y, r, g, b); break;
            case PartOp::Outline: enemyOutline(p); break;
            case PartOp::Feet: enemyFeet(p, 0); break;
            case PartOp::HpBar: enemyHpBar(p); break;
            case PartOp::GlowFrame:
                enemySetColour(p, r, g, b, alpha);
                // x is the margin: margin 2 on a 10x12 body fills (-2, -2, 14, 16).
                enemyFillRect(p, -x, -x, p.W + 2 * x, p.H + 2 * x);
                break;
        }
    }
    // enemySetColour turns blending on for any translucent part, so this one reset covers the
    // whole list.
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
}

int paintSwayingLayers(const EnemyPaint& p, std::span<const SDL_Rect> layers, int r, int g, int b, int alpha0,
                       int alphaStep, float rate) {
    int firstSway = 0;
    for (size_t k = 0; k < layers.size(); ++k) {
        const float phase = rate * p.t + static_cast<float>(k);
        // Layer k's phase is k radians ahead, so the layers sway out of step; lround(1.5) is 2, so
        // the sway spans -2..2 px.
        const int sway = static_cast<int>(std::lround(1.5f * std::sin(phase)));
        if (k == 0) firstSway = sway;
        const SDL_Rect& layer = layers[k];
        enemySetColour(p, r, g, b, alpha0 - static_cast<int>(k) * alphaStep);
        enemyFillRect(p, layer.x + sway, layer.y, layer.w, layer.h);
    }
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
    // Zero when layers is empty.
    return firstSway;
}
