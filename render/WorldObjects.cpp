/*
 * Draws the stage objects that renderWorldFrame layers over the Renderer's passes: platforms, lava
 * flows, fireballs, the boss, the portal and hint scrolls. Each method turns world positions into
 * screen positions by subtracting the camera and paints with rectangles, lines, points and, for
 * the boss, textures, through the helpers at the top. Draw colour and blend mode are shared
 * renderer state: a method switches to blending only around its translucent parts and back to none
 * before returning, so the next drawer starts opaque. Pulses and spins come from each object's own
 * phase, life, timer or clock.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameState.h"

// The stage's moving things drawn over the tiles: platforms, lava flows,
// fireballs, the boss, the exit portal and the hint scrolls.

namespace {

// Spreads points evenly round a circle or ellipse in renderBoss and renderPortal.
constexpr float kTwoPi = 6.2832f;

// Truncates toward zero, then clamps to a byte: 300.7 gives 255, -12 gives 0, 119.9 gives 119.
uint8_t alphaByte(float a) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(a), 0, 255));
}

// Alpha defaults to opaque; it only shows while the blend mode is blend.
void colour(SDL_Renderer* r, uint8_t red, uint8_t green, uint8_t blue, uint8_t a = 255) {
    SDL_SetRenderDrawColor(r, red, green, blue, a);
}

void fill(SDL_Renderer* r, int x, int y, int w, int h) {
    SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(r, &rect);
}

void outline(SDL_Renderer* r, int x, int y, int w, int h) {
    SDL_Rect rect{x, y, w, h};
    SDL_RenderDrawRect(r, &rect);
}

// The same line drawn at every vertical offset of k0..k1: a thick stroke.
void thickLine(SDL_Renderer* r, int ax, int ay, int bx, int by, int k0, int k1) {
    // k0..k1 is inclusive, so -6..6 paints 13 one-pixel lines; a near-horizontal line becomes a
    // band 13 px tall, a steep one hardly thicker.
    for (int k = k0; k <= k1; ++k) SDL_RenderDrawLine(r, ax, ay + k, bx, by + k);
}

}  // namespace

void GameState::renderMovingPlatforms() {
    SDL_Renderer* r = renderer.renderer;
    for (const MovingPlatform& p : movingPlatforms) {
        const int sx = static_cast<int>(p.x - camera.x);
        const int sy = static_cast<int>(p.y - camera.y);
        // Ten pixels per tile: a 3-tile platform is 30 px wide and, like every platform, 10 px
        // tall.
        const int w = static_cast<int>(static_cast<float>(p.widthTiles) * 10.0f);
        colour(r, 187, 128, 34);
        fill(r, sx, sy, w, 10);
        colour(r, 238, 170, 68);
        // A light line on the top row and a dark one on the bottom row (sy + 9) over the base fill
        // give the platform its bevel.
        SDL_RenderDrawLine(r, sx, sy, sx + w - 1, sy);
        colour(r, 102, 64, 16);
        SDL_RenderDrawLine(r, sx, sy + 9, sx + w - 1, sy + 9);
        if (p.direction > 0.0f) {
            // An upward chevron on platforms heading toward their second point.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            colour(r, 255, 255, 255, 100);
            // The chevron is 5 px wide and 3 rows tall, centred on the platform just below its top
            // edge.
            const int c = sx + w / 2;
            SDL_RenderDrawLine(r, c - 2, sy + 3, c, sy + 1);
            SDL_RenderDrawLine(r, c, sy + 1, c + 2, sy + 3);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        }
    }
}

void GameState::renderLavaZones() {
    SDL_Renderer* r = renderer.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const LavaZoneState& z : lavaZones) {
        // A flow needs at least two points to have a segment; inactive flows are not drawn at all.
        if (!z.active || z.points.size() < 2) continue;
        float total = 0.0f;
        for (size_t i = 0; i + 1 < z.points.size(); ++i)
            total += std::hypot(z.points[i + 1].x - z.points[i].x, z.points[i + 1].y - z.points[i].y);
        // fill scales the path length into the length to draw, with a 1 px floor on the path.
        // Example: points (0,0), (30,0), (30,40) give total 70; fill 0.5 makes visible 35.
        const float visible = std::max(total, 1.0f) * z.fill;
        float drawn = 0.0f;
        // Stops once drawn reaches visible. In the example the first segment draws whole (drawn
        // becomes 30) and the second only 5 of its 40 px.
        for (size_t i = 0; i + 1 < z.points.size() && visible > drawn; ++i) {
            const LavaPoint& a = z.points[i];
            const LavaPoint& b = z.points[i + 1];
            const float s = std::hypot(b.x - a.x, b.y - a.y);
            // Two points on the same spot make no segment: nothing to draw, no division.
            if (!(s > 0.0f)) continue;
            // The share of this segment to draw, 1 for whole segments; for the example's second
            // segment min(40, 5) / 40 = 0.125, ending at (30, 5).
            const float f = std::min(s, visible - drawn) / s;
            const int ax = static_cast<int>(a.x - camera.x), ay = static_cast<int>(a.y - camera.y);
            const int bx = static_cast<int>(a.x + f * (b.x - a.x) - camera.x);
            const int by = static_cast<int>(a.y + f * (b.y - a.y) - camera.y);
            // u runs 0..1 with the distance drawn and the zone's phase, so the inner band's red
            // (200..250) and green (60..90) ripple along the path.
            const float u = std::sin(drawn * 0.05f + z.phase) * 0.5f + 0.5f;
            // Widest and faintest band first, then narrower and brighter ones over it, ending with
            // a 1 px bright centre line.
            colour(r, 255, 68, 0, 60);
            thickLine(r, ax, ay, bx, by, -6, 6);
            colour(r, 255, 34, 0, 220);
            thickLine(r, ax, ay, bx, by, -3, 3);
            colour(r, static_cast<uint8_t>(u * 50.0f + 200.0f), static_cast<uint8_t>(u * 30.0f + 60.0f), 0, 240);
            thickLine(r, ax, ay, bx, by, -2, 2);
            colour(r, 255, 204, 68, 200);
            SDL_RenderDrawLine(r, ax, ay, bx, by);
            // f * s * 0.125 truncates: a 5 px stub gets none, a 30 px segment gets 3.
            const int n = static_cast<int>(f * s * 0.125f);  // one bubble per 8 drawn px
            for (int j = 0; j < n; ++j) {
                // j / n spaces the bubbles from the segment start toward its drawn end; w sets
                // alpha 40..200 and bobs each 3x2 bubble's top between 4 px above the line and the
                // line.
                const float q = static_cast<float>(j) / static_cast<float>(n);
                const float w = std::sin(2.0f * z.phase + static_cast<float>(j) * 0.8f);
                colour(r, 255, 255, 136, alphaByte(w * 80.0f + 120.0f));
                const int qy = static_cast<int>(static_cast<float>(ay) + static_cast<float>(by - ay) * q);
                fill(r, static_cast<int>(static_cast<float>(ax) + static_cast<float>(bx - ax) * q) - 1,
                     static_cast<int>(static_cast<float>(qy) - 2.0f + 2.0f * w), 3, 2);
            }
            // Adds the full segment length; only the last drawn segment is partial, and the loop
            // ends right after it.
            drawn += s;
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

void GameState::renderEnemyFireballs() {
    SDL_Renderer* r = renderer.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const EnemyFireball& f : enemyFireballs) {
        // Size 0 and 1 pick radius 4 and 7; any other size gets 11.
        const float rad = f.size == 0 ? 4.0f : (f.size == 1 ? 7.0f : 11.0f);
        const float fx = f.x - camera.x, fy = f.y - camera.y;
        const float a = std::atan2(f.vy, f.vx);
        // The outer glow is a 4 x rad square with alpha pulsing 40..70 with the fireball's life;
        // body and core follow at 2 x rad and rad.
        colour(r, 255, 136, 0, alphaByte((std::sin(f.life * 8.0f) * 0.5f + 0.5f) * 30.0f + 40.0f));
        fill(r, static_cast<int>(fx - 2 * rad), static_cast<int>(fy - 2 * rad), static_cast<int>(4 * rad),
             static_cast<int>(4 * rad));
        colour(r, 255, 68, 0, 220);
        fill(r, static_cast<int>(fx - rad), static_cast<int>(fy - rad), static_cast<int>(2 * rad),
             static_cast<int>(2 * rad));
        colour(r, 255, 204, 68, 200);
        fill(r, static_cast<int>(fx - rad / 2), static_cast<int>(fy - rad / 2), static_cast<int>(rad),
             static_cast<int>(rad));
        // Three trail squares behind the fireball, opposite its velocity: 1.5, 3 and 4.5 radii
        // back, sized 0.75, 0.5 and 0.25 rad, alpha 110, 70 and 30. With rad 4 the last is 1 px.
        for (int i = 1; i <= 3; ++i) {
            const float fi = static_cast<float>(i);
            const float z = (1.0f - 0.25f * fi) * rad;
            colour(r, 255, 102, 0, static_cast<uint8_t>(150 - 40 * i));
            fill(r, static_cast<int>(fx - std::cos(a) * fi * rad * 1.5f - z / 2),
                 static_cast<int>(fy - std::sin(a) * fi * rad * 1.5f - z / 2), static_cast<int>(z),
                 static_cast<int>(z));
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

void GameState::renderBoss() {
    SDL_Renderer* r = renderer.renderer;
    // Waiting and gone bosses draw nothing, not even the fallback box.
    if (boss.state == BOSS_WAIT || boss.state == BOSS_GONE) return;
    // The fractional part of animClock picks the frame: above 0.5 shows frame 1, so the two frames
    // alternate every half unit of the clock.
    SDL_Texture* frame = boss.frames[std::fmod(boss.animClock, 1.0f) > 0.5f ? 1 : 0];
    const int sx = static_cast<int>(boss.x - camera.x);
    const int sy = static_cast<int>(boss.y - camera.y);
    const SDL_RendererFlip flip = boss.facingLeft ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

    // The defeat effect grows with defeatProgress f: a dotted disc of radius f x 40 round the
    // centre (36, 54) of the 72x108 box, a bright square inside it and the sprite shrinking to 1 -
    // 0.8f of its size.
    if (boss.state == BOSS_DEFEATED) {
        const float f = boss.defeatProgress;
        const int R = static_cast<int>(f * 40.0f);
        const int cx = sx + 36, cy = sy + 54;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        colour(r, 136, 0, 255, alphaByte(f * 180.0f));
        std::array<SDL_Point, 32> pts{};
        // One ring of 32 points per pixel of radius, outermost first, fills the disc; with R 0 (f
        // below 0.025) no ring is drawn.
        for (int rad = R; rad >= 1; --rad) {
            for (int j = 0; j < 32; ++j) {
                const float a = kTwoPi * static_cast<float>(j) / 32.0f;
                pts[static_cast<size_t>(j)] = {cx + static_cast<int>(std::cos(a) * static_cast<float>(rad)),
                                               cy + static_cast<int>(std::sin(a) * static_cast<float>(rad))};
            }
            SDL_RenderDrawPoints(r, pts.data(), 32);
        }
        colour(r, 255, 136, 255, alphaByte(f * 200.0f));
        fill(r, cx - R / 2, cy - R / 2, R, R);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // Example f = 0.5: R 20, k 0.6, a 43x64 sprite centred 10 px below the disc centre, so it
        // sinks as the disc grows. Below k 0.1 (f above 1.125) the sprite is left out.
        const float k = 1.0f - 0.8f * f;
        if (k >= 0.1f && frame) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            const int w = static_cast<int>(k * 72.0f), h = static_cast<int>(k * 108.0f);
            SDL_SetTextureAlphaMod(frame, 255);
            SDL_Rect dst{cx - w / 2, cy + R / 2 - h / 2, w, h};
            SDL_RenderCopyEx(r, frame, nullptr, &dst, 0.0, nullptr, flip);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        }
        return;
    }

    // Without a texture the boss is a plain purple 72x108 box, with no blink and no health bar.
    if (!frame) {
        colour(r, 102, 0, 170);
        fill(r, sx, sy, 72, 108);
        return;
    }
    // Hurt: blinks between faint and solid every 1/20 s of the hurt timer.
    const bool faint = boss.state == BOSS_HURT && (static_cast<int>(boss.timer * 20.0f) & 1) != 0;
    // Example: timer 0.07 gives 1, odd, so alpha 80; timer 0.12 gives 2, drawn solid.
    SDL_SetTextureAlphaMod(frame, faint ? 80 : 255);
    SDL_Rect dst{sx, sy, 72, 108};
    SDL_RenderCopyEx(r, frame, nullptr, &dst, 0.0, nullptr, flip);
    // Set back to 255 so the next draw of this texture starts solid.
    SDL_SetTextureAlphaMod(frame, 255);

    // The bar needs maxHp of at least 1, which also keeps the division below off zero.
    if ((boss.state == BOSS_ACTIVE || boss.state == BOSS_HURT) && boss.maxHp >= 1) {
        colour(r, 51, 0, 0);
        fill(r, sx, sy - 8, 72, 4);
        // hp over maxHp, clamped to 0..1, sets the red length over the 72 px dark bar: hp 3 of 8
        // gives 27 px.
        const float share = std::clamp(static_cast<float>(boss.hp) / static_cast<float>(boss.maxHp), 0.0f, 1.0f);
        colour(r, 255, 34, 34);
        fill(r, sx, sy - 8, static_cast<int>(share * 72.0f), 4);
        colour(r, 255, 136, 68);
        outline(r, sx, sy - 8, 72, 4);
        // Four characters at scale 1 advance 24 px, so x + 24 centres the label over the 72 px
        // bar, just above it.
        renderer.renderText("BOSS", sx + 24, sy - 16, 0xFF44AAFFu, 1);
    }
}

void GameState::renderPortal() {
    // portalState 0 hides the portal, 2 is open, and any other value draws the dimmer, slower
    // activating look.
    if (portalState == 0) return;
    SDL_Renderer* r = renderer.renderer;
    const int px = static_cast<int>(portalX - camera.x);
    const int py = static_cast<int>(portalY - camera.y);
    const bool open = portalState == 2;
    const float s = open ? portalSpin : portalSpin * 0.3f;  // an activating portal turns slowly
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // One buffer serves both dot sets: 24 dots per ellipse, then 32 for the inner ring.
    std::array<SDL_Rect, 32> dots{};
    // Seven dotted ellipses from radius 14 in to 2, flattened to 0.6 height. Alpha grows inward:
    // open, radius 14 gives 0 and radius 2 gives 68; activating, 0 and 20.
    for (int rad = 14; rad >= 2; rad -= 2) {
        const float v = open ? 2800.0f - 200.0f * static_cast<float>(rad) : 840.0f - 60.0f * static_cast<float>(rad);
        colour(r, 102, 0, 204, alphaByte(v / 14.0f * 0.4f));
        for (int j = 0; j < 24; ++j) {
            const float b = kTwoPi * static_cast<float>(j) / 24.0f + s;
            dots[static_cast<size_t>(j)] = {px - 1 + static_cast<int>(static_cast<float>(rad) * std::cos(b)),
                                            py - 1 + static_cast<int>(0.6f * static_cast<float>(rad) * std::sin(b)),
                                            2, 2};
        }
        SDL_RenderFillRects(r, dots.data(), 24);
    }
    colour(r, 153, 68, 255, open ? 200 : 60);
    for (int j = 0; j < 32; ++j) {
        // The inner 8 by 4.4 ring turns 1.5 times as fast as the outer ones.
        const float b = kTwoPi * static_cast<float>(j) / 32.0f + 1.5f * s;
        dots[static_cast<size_t>(j)] = {px + static_cast<int>(8.0f * std::cos(b)), py + static_cast<int>(4.4f * std::sin(b)),
                                        2, 2};
    }
    SDL_RenderFillRects(r, dots.data(), 32);
    if (open) {
        colour(r, 204, 136, 255, 180);
        fill(r, px - 2, py - 2, 4, 4);
        // Four sparks rise 20 px while drifting 4 px out, even ones left and odd ones right; their
        // phases sit 0.8 apart, and each fades out as it nears the top before wrapping back.
        for (int j = 0; j < 4; ++j) {
            const float q = std::fmod(portalSpin * 0.3f + 0.8f * static_cast<float>(j), 1.0f);
            colour(r, 170, 102, 255, alphaByte((1.0f - q) * 140.0f));
            const int dx = static_cast<int>(4.0f * q);
            fill(r, (j % 2 == 0) ? px - dx : px + dx, py - static_cast<int>(20.0f * q), 2, 2);
        }
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

void GameState::renderLavaFireballs() {
    SDL_Renderer* r = renderer.renderer;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const LavaFireball& f : lavaFireballs) {
        if (!f.active) continue;
        const int sx = static_cast<int>(f.x - camera.x), sy = static_cast<int>(f.y - camera.y);
        // Falling, it fades out over its life; rising, it burns at full strength.
        float strength = 1.0f;
        // A zero or negative duration gives strength 0 instead of a division by zero, so the
        // fireball draws fully transparent.
        if (f.vy > 0.0f) strength = f.duration > 0.0f ? 1.0f - f.elapsed / f.duration : 0.0f;
        const int A = static_cast<int>(std::clamp(strength, 0.0f, 1.0f) * 255.0f);
        // Seven rects shrinking from 16x8 to 4x2, each centred on the point; their alpha (A x m /
        // 30, 68 for the outermost at full strength) piles up toward the middle, and green drops 8
        // per step toward red.
        for (int k = 0; k <= 6; ++k) {
            const int m = 8 - k;
            colour(r, 255, static_cast<uint8_t>(166 - 8 * k), 0, static_cast<uint8_t>(A * m / 30));
            fill(r, sx - m, sy - m / 2, 2 * m, m);
        }
        // A 3x3 pale core and a 5x5 orange outline at 0.8 of the strength finish it.
        colour(r, 255, 255, 170, static_cast<uint8_t>(A));
        fill(r, sx - 1, sy - 1, 3, 3);
        colour(r, 255, 136, 0, static_cast<uint8_t>(static_cast<float>(A) * 0.8f));
        outline(r, sx - 2, sy - 2, 5, 5);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

void GameState::renderScrollPickups() {
    SDL_Renderer* r = renderer.renderer;
    // One pulse, 0..1 from the game clock, shared by every scroll, so all scrolls glow in step.
    const float p = std::sin(clock * 3.0f) * 0.5f + 0.5f;
    for (const HintScroll& s : hintScrolls) {
        if (s.collected) continue;
        const int sx = static_cast<int>(s.x - camera.x), sy = static_cast<int>(s.y - camera.y);
        // A halo of 18x22 with alpha 40..90 under the scroll; the body drawn next is opaque over
        // it.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        colour(r, 255, 204, 68, alphaByte(p * 50.0f + 40.0f));
        fill(r, sx - 9, sy - 11, 18, 22);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // Rollers first at the top, then the parchment, then the bottom roller.
        auto roller = [&](int y) {
            colour(r, 102, 68, 34);
            fill(r, sx - 7, y, 15, 3);
            colour(r, 136, 102, 51);
            fill(r, sx - 7, y, 15, 1);
            colour(r, 68, 40, 16);
            fill(r, sx - 7, y + 2, 15, 1);
            colour(r, 136, 85, 34);
            fill(r, sx - 8, y, 2, 3);
            fill(r, sx + 7, y, 2, 3);
            colour(r, 170, 119, 51);
            fill(r, sx - 8, y, 2, 1);
            fill(r, sx + 7, y, 2, 1);
        };
        roller(sy - 9);
        colour(r, 232, 212, 150);
        // The 13x13 sheet centred on the point, with a light band at its top, a darker band at its
        // bottom and edge lines at both sides.
        fill(r, sx - 6, sy - 6, 13, 13);
        colour(r, 240, 224, 176);
        fill(r, sx - 5, sy - 5, 11, 2);
        colour(r, 212, 188, 122);
        fill(r, sx - 6, sy + 5, 13, 2);
        colour(r, 200, 170, 102);
        fill(r, sx - 6, sy - 6, 1, 13);
        fill(r, sx + 6, sy - 6, 1, 13);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        colour(r, 204, 170, 102, 180);
        fill(r, sx - 6, sy, 13, 1);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // Five 1 px text lines of widths 8, 9, 7, 8 and 5, then a 2x3 red mark at the first line's
        // start.
        colour(r, 68, 40, 10);
        fill(r, sx - 4, sy - 4, 8, 1);
        fill(r, sx - 4, sy - 2, 9, 1);
        fill(r, sx - 4, sy, 7, 1);
        fill(r, sx - 4, sy + 2, 8, 1);
        fill(r, sx - 4, sy + 4, 5, 1);
        colour(r, 170, 68, 0);
        fill(r, sx - 4, sy - 4, 2, 3);
        roller(sy + 7);
        // The outline only shows near the top of the pulse: alpha runs from 0 at p 0.7 to 150 at p
        // 1, such as 75 at 0.85.
        if (p > 0.7f) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            colour(r, 255, 221, 102, alphaByte((p - 0.7f) / 0.3f * 150.0f));
            outline(r, sx - 8, sy - 10, 16, 20);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        }
    }
}
