/*
 * Draws every enemy each frame. renderEnemies takes one time value in seconds and hands each enemy
 * to drawEnemy, which fills an EnemyPaint with screen position, size, type colour, hit points,
 * facing and animation state. An enemy that is vanishing, despawning or spawning gets only its
 * effect drawing; any other enemy that cannot be stomped first gets a shimmer around its danger
 * areas, then enemyArt picks the type's drawing from the generic table or one of the hell tables.
 * The enemySetColour, enemyFillRect, enemyLine and related helpers are what those drawings paint
 * with: they mirror local coordinates when the enemy faces left and set the blend mode from the
 * alpha they are given. drawEnemy and each effect end by switching blending off, so the next enemy
 * starts from the same renderer state.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "core/GameState.h"
#include "render/EnemyArtGeneric.h"
#include "render/EnemyArtHells.h"
#include "render/EnemyPaint.h"
#include "render/WorldDraw.h"

// Every enemy on screen: the per-enemy values, culling, the effects of
// vanishing, leaving and arriving, the shimmer of enemies that cannot be
// stomped, and the type's own drawing.

namespace {

// Close to two pi; used to spread points evenly round a circle.
constexpr float kTwoPi = 6.2832f;

// Stand-in colour for a type outside the table; never a table colour.
constexpr EnemyColour kUnknownTypeColour{128, 128, 128};

// Clamps before the cast, so a negative or oversized float gives 0 or 255 instead of wrapping; the
// fraction is truncated.
uint8_t alphaByte(float a) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(a), 0, 255));
}

// Each channel is cast straight to a byte here, so callers must already pass 0..255.
void setColour(SDL_Renderer* r, int red, int green, int blue, uint8_t a) {
    SDL_SetRenderDrawColor(r, static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), a);
}

// `n` points on the circle of radius `radius` around (cx, cy), in one call.
void circlePoints(SDL_Renderer* r, int cx, int cy, float radius, int n) {
    // The buffer holds 32 points, so n is capped to that; larger requests draw 32 points, not a
    // wrap-around.
    std::array<SDL_Point, 32> pts{};
    n = std::min(n, static_cast<int>(pts.size()));
    for (int k = 0; k < n; ++k) {
        // Point k sits at angle k/n of a turn; with n = 16 the points are 22.5 degrees apart.
        const float a = static_cast<float>(k) * kTwoPi / static_cast<float>(n);
        pts[static_cast<size_t>(k)] = {cx + static_cast<int>(std::cos(a) * radius),
                                       cy + static_cast<int>(std::sin(a) * radius)};
    }
    // One call draws all the points; offsets are truncated toward zero, so the circle is slightly
    // uneven at small radii.
    SDL_RenderDrawPoints(r, pts.data(), n);
}

void fillCentred(SDL_Renderer* r, int cx, int cy, int w, int h) {
    // Width and height are halved with integer division, so an odd size sits one pixel further
    // right and down.
    SDL_Rect rect{cx - w / 2, cy - h / 2, w, h};
    SDL_RenderFillRect(r, &rect);
}

// Killed: a purple vortex swallows the shrinking body.
void drawVanish(SDL_Renderer* r, const Enemy& e, const EnemyPaint& p) {
    // prog runs from 0 to 1 as vanishTimer reaches 1.5; g grows twice as fast and holds at 1 from
    // prog 0.5. At vanishTimer 0.375, prog is 0.25, g is 0.5 and the vortex radius rv is 11.
    const float prog = e.vanishTimer / 1.5f;
    const float g = std::min(2.0f * prog, 1.0f);
    const int rv = static_cast<int>(22.0f * g);
    const int cx = p.sx + p.W / 2, cy = p.sy + p.H / 2;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Rings are drawn from the rim inward, each fainter toward the centre in proportion to its
    // radius; with rv zero the loop draws nothing.
    for (int rad = rv; rad >= 1; --rad) {
        setColour(r, 102, 0, 204, alphaByte(static_cast<float>(rad) / static_cast<float>(rv) * 80.0f * g));
        circlePoints(r, cx, cy, static_cast<float>(rad), 16);
    }
    for (int k = 0; k < 6; ++k) {
        // Six spokes a sixth of a turn apart turn with prog; each has a fainter twin drawn half a
        // turn away.
        const float a = static_cast<float>(k) * 1.047f + 6.0f * prog;
        const float fr = static_cast<float>(rv);
        setColour(r, 255, 68, 255, alphaByte(160.0f * g));
        SDL_RenderDrawLine(r, cx, cy, cx + static_cast<int>(std::cos(a) * fr), cy + static_cast<int>(std::sin(a) * fr));
        setColour(r, 187, 0, 255, alphaByte(80.0f * g));
        SDL_RenderDrawLine(r, cx, cy, cx + static_cast<int>(std::cos(a + 3.14f) * fr),
                           cy + static_cast<int>(std::sin(a + 3.14f) * fr));
    }
    setColour(r, 204, 0, 255, alphaByte(200.0f * g));
    circlePoints(r, cx, cy, static_cast<float>(rv), 32);
    if (rv > 5) {
        setColour(r, 255, 136, 255, alphaByte(160.0f * g));
        circlePoints(r, cx, cy, static_cast<float>(rv - 4), 24);
    }
    if (g > 0.7f) {
        // The white core fades in over the last part of g, from alpha 0 at g 0.7 to 100 at g 1.
        setColour(r, 255, 255, 255, alphaByte((g - 0.7f) * 100.0f / 0.3f));
        fillCentred(r, cx, cy, 6, 6);
    }
    // The body shrinks to a tenth of its size by prog 1 while its alpha falls to zero; any side
    // under two pixels is drawn one pixel wide.
    const float k = std::max(0.0f, 1.0f - 0.9f * prog);
    int bw = static_cast<int>(k * e.width), bh = static_cast<int>(k * e.height);
    if (bw < 2) bw = 1;
    if (bh < 2) bh = 1;
    setColour(r, p.R, p.G, p.B, alphaByte((1.0f - prog) * 255.0f));
    // The body's bottom edge sits half the vortex radius below the centre, so it looks drawn down
    // into the vortex.
    SDL_Rect body{cx - bw / 2, cy + rv / 2 - bh, bw, bh};
    SDL_RenderFillRect(r, &body);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

// Leaving through a portal: a fiery burst at the portal's point.
void drawExplosion(SDL_Renderer* r, const Enemy& e, const EnemyPaint& p, float camX, float camY) {
    // despawnTimer is used as progress directly; g reaches 1 at about prog 0.29. At prog 0.1, g is
    // 0.35 and the burst radius re is 7.
    const float prog = e.despawnTimer;
    const float g = std::min(3.5f * prog, 1.0f);
    const int re = static_cast<int>(20.0f * g);
    // The burst is placed at the portal point, not at the enemy's own position.
    const int ex = static_cast<int>(e.portalX - camX) + p.W / 2;
    const int ey = static_cast<int>(e.portalY - camY) + p.H / 2;
    // The burst is skipped when its centre lies more than its radius outside the -4..324 by
    // -4..184 window.
    if (ex <= -4 - re || ex >= 324 + re || ey <= -4 - re || ey >= 184 + re) return;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Rings step by two pixels; red stays full while green and alpha fade toward the centre.
    for (int rad = re; rad >= 1; rad -= 2) {
        const float f = static_cast<float>(rad) / static_cast<float>(re);
        setColour(r, 255, static_cast<int>(68.0f * f), 0, alphaByte(90.0f * f * g));
        circlePoints(r, ex, ey, static_cast<float>(rad), 16);
    }
    setColour(r, 255, 136, 0, alphaByte(180.0f * g));
    for (int k = 0; k < 5; ++k) {
        // Five rays a fifth of a turn apart start three pixels out from the centre and turn
        // backward as prog rises.
        const float a = static_cast<float>(k) * 1.2566f - 5.0f * prog;
        SDL_RenderDrawLine(r, ex + static_cast<int>(3.0f * std::cos(a)), ey + static_cast<int>(3.0f * std::sin(a)),
                           ex + static_cast<int>(static_cast<float>(re) * std::cos(a)),
                           ey + static_cast<int>(static_cast<float>(re) * std::sin(a)));
    }
    setColour(r, 255, 204, 0, alphaByte(200.0f * g));
    circlePoints(r, ex, ey, static_cast<float>(re), 32);
    if (re > 4) {
        setColour(r, 255, 68, 0, alphaByte(160.0f * g));
        circlePoints(r, ex, ey, static_cast<float>(re - 4), 24);
    }
    // The body shrinks linearly to nothing at prog 1, its alpha falling from 220 along with it.
    const float k = std::max(0.0f, 1.0f - prog);
    int bw = static_cast<int>(k * e.width), bh = static_cast<int>(k * e.height);
    if (bw < 2) bw = 1;
    if (bh < 2) bh = 1;
    setColour(r, p.R, p.G, p.B, alphaByte(220.0f * k));
    fillCentred(r, ex, ey, bw, bh);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

// Arriving: a green portal opens and the body grows out of it. The Shadow
// also leaves a fading ring where it stood before its snap.
void drawSpawnPortal(SDL_Renderer* r, const Enemy& e, const EnemyPaint& p, float camX, float camY) {
    const float prog = e.spawnTimer;
    // The fading ring is drawn only when the portal point differs from the spawn point; it fades
    // out over the first half of the spawn, f reaching 0 at prog 0.5. At prog 0.25, f is 0.5 and
    // the ring radius rs is 7.
    if (e.type == 15 && e.portalX != e.spawnX) {
        const float f = std::max(0.0f, 1.0f - 2.0f * prog);
        const int rs = static_cast<int>(14.0f * f);
        const int ox = static_cast<int>(e.portalX - camX) + p.W / 2;
        if (rs > 0 && ox >= -19 && ox < 340) {
            const int oy = static_cast<int>(e.portalY - camY) + p.H / 2;
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            for (int rad = rs; rad >= 1; rad -= 2) {
                setColour(r, 255, 102, 0,
                          alphaByte(static_cast<float>(rad) / static_cast<float>(rs) * 120.0f * f));
                circlePoints(r, ox, oy, static_cast<float>(rad), 16);
            }
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        }
    }
    // Portal and body move in opposite directions: q shrinks the green portal while prog grows the
    // body. At prog 1 the portal radius is 0 and the body is full size at alpha 240.
    const float q = 1.0f - prog;
    const int rp = std::max(0, static_cast<int>(20.0f * q));
    const int cx = p.sx + p.W / 2, cy = p.sy + p.H / 2;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (rp > 0) {
        for (int rad = rp; rad >= 1; rad -= 2) {
            const float f = static_cast<float>(rad) / static_cast<float>(rp);
            setColour(r, 0, static_cast<int>(204.0f * f), static_cast<int>(136.0f * f), alphaByte(90.0f * f * q));
            circlePoints(r, cx, cy, static_cast<float>(rad), 16);
        }
        setColour(r, 68, 255, 170, alphaByte(160.0f * q));
        for (int k = 0; k < 5; ++k) {
            const float a = static_cast<float>(k) * 1.2566f - 5.0f * prog;
            SDL_RenderDrawLine(r, cx + static_cast<int>(2.0f * std::cos(a)), cy + static_cast<int>(2.0f * std::sin(a)),
                               cx + static_cast<int>(static_cast<float>(rp) * std::cos(a)),
                               cy + static_cast<int>(static_cast<float>(rp) * std::sin(a)));
        }
        setColour(r, 136, 255, 204, alphaByte(220.0f * q));
        circlePoints(r, cx, cy, static_cast<float>(rp), 32);
        if (rp > 4) {
            setColour(r, 0, 255, 136, alphaByte(180.0f * q));
            circlePoints(r, cx, cy, static_cast<float>(rp - 4), 24);
        }
    }
    // Both sides are kept at least one pixel, so the body shows from the first frame.
    int bw = static_cast<int>(prog * e.width);
    if (bw < 2) bw = 1;
    const int bh = std::max(static_cast<int>(prog * e.height), 1);
    setColour(r, p.R, p.G, p.B, alphaByte(240.0f * prog));
    fillCentred(r, cx, cy, bw, bh);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

// Danger areas of the enemies that cannot be stomped: where touching hurts.
// Local, unmirrored; a part that follows the facing gives both sides.
int dangerRects(int type, int W, int H, bool F, std::array<SDL_Rect, 5>& out) {
    // Rectangles are in unmirrored local coordinates because enemyImmuneOutline adds them to sx
    // directly; types 19 and 32 use F themselves to put their front part on the facing side. The
    // count returned never exceeds the five slots of out. Segmented types divide W with integer
    // division, so part of the width can go uncovered: for type 33 with W = 18 the four segments
    // start at 0, 4, 8 and 12, three pixels wide each.
    switch (type) {
        case 2: out[0] = {0, 4, W, H - 4}; return 1;
        case 16: out[0] = {1, 1, W - 2, H - 2}; out[1] = {W / 2 - 1, -6, 2, 8}; return 2;
        case 19: out[0] = {0, H / 3, W, H - H / 3}; out[1] = {F ? 0 : W - 6, H / 3 - 2, 6, H / 2}; return 2;
        case 22: out[0] = {0, H / 4, W, H / 2}; return 1;
        case 23: out[0] = {1, 3, W - 2, H - 4}; return 1;
        case 26: out[0] = {0, 2, W, H - 2}; out[1] = {0, 0, W, 3}; return 2;
        case 32: out[0] = {1, 0, W - 2, H - 1}; out[1] = {F ? 0 : W - 4, H / 3, 4, H / 2}; return 2;
        case 33:
            for (int k = 0; k < 4; ++k) out[static_cast<size_t>(k)] = {k * (W / 4), 1, W / 4 - 1, H - 2};
            return 4;
        // Side areas may reach outside the body, here five pixels to the left and to the right.
        case 34: out[0] = {2, 4, W - 4, H - 6}; out[1] = {-5, 2, 6, H - 4}; out[2] = {W - 1, 2, 6, H - 4}; return 3;
        case 37:
            for (int k = 0; k < 4; ++k) out[static_cast<size_t>(k)] = {k * (W / 4), H / 4, W / 4, H / 2};
            return 4;
        case 45: out[0] = {0, 1, W, H - 2}; return 1;
        case 52:
        case 66: out[0] = {0, H / 3, W, 2 * H / 3}; return 1;
        case 55:
            for (int k = 0; k < 5; ++k) out[static_cast<size_t>(k)] = {k * (W / 5), H / 4, W / 5 - 1, H / 2};
            return 5;
        case 63: out[0] = {0, H / 3, W, H - H / 3}; return 1;
        case 72: out[0] = {2, 4, W - 4, H - 6}; out[1] = {-5, 3, 6, H - 5}; out[2] = {W - 1, 3, 6, H - 5}; return 3;
        case 73: out[0] = {0, H / 3, W, H / 3 + 2}; out[1] = {0, 2 * H / 3 - 2, W, H / 3 + 2}; return 2;
        default: out[0] = {0, 0, W, H}; return 1;
    }
}

void drawImmuneShimmer(const EnemyPaint& p, int type) {
    SDL_Renderer* r = p.renderer;
    // s swings between 0 and 1 at 6 radians a second; the alpha a follows it between 120 and 220.
    const float s = 0.5f + 0.5f * std::sin(6.0f * p.t);
    const int a = static_cast<int>(100.0f * s + 120.0f);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::array<SDL_Rect, 5> rects{};
    const int n = dangerRects(type, p.W, p.H, p.F, rects);
    for (int i = 0; i < n; ++i) {
        const SDL_Rect& d = rects[static_cast<size_t>(i)];
        enemyImmuneOutline(p, d.x, d.y, d.w, d.h, s, a);
    }
    const int cx = p.sx + p.W / 2, cy = p.sy + p.H / 2;
    // The sparks orbit on an ellipse just outside the body; its horizontal radius breathes by up
    // to two pixels with s.
    const float rx = static_cast<float>(p.W / 2 + static_cast<int>(2.0f * s) + 4);
    const float ry = static_cast<float>(p.H / 2 + 4);
    for (int k = 0; k < 4; ++k) {
        // Four sparks a quarter turn apart circle at 4 radians a second, each trailed by a
        // half-bright dot 0.4 radians behind.
        const float ang = static_cast<float>(k) * 1.5708f + 4.0f * p.t;
        setColour(r, 255, 255, 255, alphaByte(static_cast<float>(a)));
        SDL_Rect spark{cx - 2 + static_cast<int>(std::cos(ang) * rx), cy - 2 + static_cast<int>(std::sin(ang) * ry), 4, 4};
        SDL_RenderFillRect(r, &spark);
        setColour(r, 170, 238, 255, alphaByte(static_cast<float>(a) * 0.5f));
        SDL_RenderDrawPoint(r, cx + static_cast<int>(std::cos(ang - 0.4f) * rx),
                            cy + static_cast<int>(std::sin(ang - 0.4f) * ry));
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

// The generic table must cover exactly the types below kFirstHellType, or enemyArt would index
// past it.
static_assert(std::tuple_size_v<GenericArt> == kFirstHellType);

// The hells' tables in type order, each taking up where the last ended.
constexpr const HellArt* kHellArt[] = {&kInfernalCavernsArt, &kLavaAbyssArt,     &kBoneCathedralArt, &kDemonCitadelArt,
                                       &kFrozenTormentArt,   &kPlagueMarshesArt, &kSoulFurnaceArt,   &kBloodWastesArt,
                                       &kVoidAbyssArt,       &kPandemoniumArt};
// Every hell table has the same length, so a type's hell and its slot follow from one division.
constexpr size_t kHellTypes = std::tuple_size_v<HellArt>;
// The hell tables together must end exactly at kEnemyTypeCount, which keeps enemyArt's indexing
// inside kHellArt.
static_assert(kFirstHellType + std::size(kHellArt) * kHellTypes == kEnemyTypeCount);

}  // namespace

void enemySetColour(const EnemyPaint& p, int r, int g, int b, int a) {
    // Any alpha below 255 turns blending on and 255 turns it off, so each call resets the blend
    // mode; a drawing wanting translucency must pass its alpha on every colour.
    const uint8_t alpha = static_cast<uint8_t>(std::clamp(a, 0, 255));
    SDL_SetRenderDrawBlendMode(p.renderer, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    setColour(p.renderer, std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), alpha);
}

void enemyFillRect(const EnemyPaint& p, int x, int y, int w, int h) {
    // When facing left, x is measured from the right edge: with W = 12, x = 2 and w = 3 the
    // rectangle covers columns 7..9, the mirror of 2..4.
    SDL_Rect rect{p.F ? p.sx + p.W - x - w : p.sx + x, p.sy + y, w, h};
    SDL_RenderFillRect(p.renderer, &rect);
}

void enemyLine(const EnemyPaint& p, int x1, int y1, int x2, int y2) {
    // Mirrored like one-pixel rectangles, so a line stays on the parts it joins.
    const int ax = p.F ? p.sx + p.W - 1 - x1 : p.sx + x1;
    const int bx = p.F ? p.sx + p.W - 1 - x2 : p.sx + x2;
    SDL_RenderDrawLine(p.renderer, ax, p.sy + y1, bx, p.sy + y2);
}

// A 4 by 3 eye in the given colour with a 2 by 2 pale highlight along its top.
void enemyEye(const EnemyPaint& p, int x, int y, int r, int g, int b) {
    enemySetColour(p, r, g, b);
    enemyFillRect(p, x, y, 4, 3);
    enemySetColour(p, 255, 255, 170);
    enemyFillRect(p, x + 1, y, 2, 2);
}

void enemyFeet(const EnemyPaint& p, int offset) {
    // Feet are two thirds of the body's brightness.
    enemySetColour(p, p.R * 2 / 3, p.G * 2 / 3, p.B * 2 / 3);
    // A swaps the feet one pixel inward or outward each half animation cycle; with W = 12 and
    // offset 0 the feet start at columns 2 and 10, then 4 and 8.
    enemyFillRect(p, p.W / 4 + offset + (p.A ? 1 : -1), p.H - 3, 2, 3);
    enemyFillRect(p, 3 * p.W / 4 + offset + (p.A ? -1 : 1), p.H - 3, 2, 3);
}

void enemyOutline(const EnemyPaint& p) {
    // The outline covers the whole box, so it needs no mirroring.
    enemySetColour(p, p.R / 3, p.G / 3, p.B / 3);
    SDL_Rect rect{p.sx, p.sy, p.W, p.H};
    SDL_RenderDrawRect(p.renderer, &rect);
}

void enemyHpBar(const EnemyPaint& p) {
    // No bar for an enemy with fewer than two hit points.
    if (p.hp < 2) return;
    enemySetColour(p, 34, 0, 0);
    enemyFillRect(p, -1, -4, p.W + 2, 3);
    enemySetColour(p, p.R, p.G, p.B);
    const int hp = std::min(p.hp, p.typeHp);
    // Hit points are capped at the type's maximum and the divisor kept at least one. With W = 10,
    // typeHp 5 and hp 3 the bar is 12 * 3 / 5 = 7 pixels of 12.
    enemyFillRect(p, -1, -4, (p.W + 2) * hp / std::max(p.typeHp, 1), 3);
}

void enemyImmuneOutline(const EnemyPaint& p, int x, int y, int w, int h, float s, int alpha) {
    SDL_Renderer* r = p.renderer;
    const int X = p.sx + x, Y = p.sy + y;
    // Three nested frames brighten inward, at a quarter, a half and all of alpha; integer division
    // rounds the outer two down.
    setColour(r, 68, 204, 255, alphaByte(static_cast<float>(alpha / 4)));
    SDL_Rect outer{X - 3, Y - 3, w + 6, h + 6};
    SDL_RenderDrawRect(r, &outer);
    setColour(r, 136, 238, 255, alphaByte(static_cast<float>(alpha / 2)));
    SDL_Rect mid{X - 2, Y - 2, w + 4, h + 4};
    SDL_RenderDrawRect(r, &mid);
    setColour(r, 204, 255, 255, alphaByte(static_cast<float>(alpha)));
    SDL_Rect inner{X - 1, Y - 1, w + 2, h + 2};
    SDL_RenderDrawRect(r, &inner);
    // A white flash fills the area only near the top of the swing, reaching alpha 60 at s = 1.
    if (s > 0.85f) {
        setColour(r, 255, 255, 255, alphaByte((s - 0.85f) * 60.0f / 0.15f));
        SDL_Rect fill{X, Y, w, h};
        SDL_RenderFillRect(r, &fill);
    }
}

EnemyArtFn enemyArt(int type) {
    // Types outside the table get no drawing, and drawEnemy falls back to drawFallbackFigure.
    if (type < 0 || type >= kEnemyTypeCount) return nullptr;
    if (type < kFirstHellType) return kGenericArt[static_cast<size_t>(type)];
    const size_t hellType = static_cast<size_t>(type - kFirstHellType);
    // The offset past the generic types picks the hell by division and the slot by remainder; for
    // an offset of 13 and six types per hell that is table 2, slot 1.
    return (*kHellArt[hellType / kHellTypes])[hellType % kHellTypes];
}

void drawFallbackFigure(const EnemyPaint& p) {
    enemySetColour(p, p.R, p.G, p.B);
    enemyFillRect(p, 0, 0, p.W, p.H);
    enemyOutline(p);
    // The eye sits on the front (right when facing right) and is mirrored
    // with the body, so the figure looks the way it moves.
    enemySetColour(p, 255, 255, 204);
    // Offsets from the right edge keep the eye at the front once enemyFillRect mirrors it.
    enemyFillRect(p, p.W - 5, 3, 3, 2);
    enemySetColour(p, 17, 0, 0);
    enemyFillRect(p, p.W - 4, 3, 1, 1);
    enemyFeet(p, 0);
}

void drawEnemy(SDL_Renderer* renderer, const Enemy& e, float cameraX, float cameraY, float t) {
    EnemyPaint p;
    p.renderer = renderer;
    p.sx = static_cast<int>(e.x - cameraX);
    p.sy = static_cast<int>(e.y - cameraY);
    p.W = static_cast<int>(e.width);
    p.H = static_cast<int>(e.height);

    // Effects are drawn at the portal or spawn point, so horizontal culling is skipped for them;
    // vertical culling always applies.
    const bool effect = e.vanishing || e.despawning || e.spawning;
    if (!effect && (p.sx + p.W < -4 || p.sx > 324)) return;
    if (p.sy + p.H < -4 || p.sy > 184) return;

    // The table is read only for a type inside it.
    const bool known = e.type >= 0 && e.type < kEnemyTypeCount;
    const EnemyColour c = known ? kEnemyTypes[e.type].colour : kUnknownTypeColour;
    p.R = c.r;
    p.G = c.g;
    p.B = c.b;
    p.typeHp = known ? std::max(kEnemyTypes[e.type].hp, 1) : 1;
    p.hp = e.hp;
    p.t = t;
    p.F = e.facingLeft;
    p.animClock = e.animPhase;
    // A is true for the second half of each animation cycle, so two-frame poses flip once per
    // cycle.
    p.A = std::fmod(e.animPhase, 1.0f) > 0.5f;

    // Effects take precedence in this order and return early, so an enemy in an effect gets no
    // shimmer or type drawing.
    if (e.vanishing) return drawVanish(renderer, e, p);
    if (e.despawning) return drawExplosion(renderer, e, p, cameraX, cameraY);
    if (e.spawning) return drawSpawnPortal(renderer, e, p, cameraX, cameraY);
    if (!e.stompable) drawImmuneShimmer(p, e.type);

    // pulse swings between 0 and 1 at 4 radians a second and is only set for the type drawings.
    p.pulse = 0.5f + 0.5f * std::sin(4.0f * t);
    // Every type in the table has its own drawing; a type outside it has no
    // hit points of its own to show, so the figure alone stands in.
    if (EnemyArtFn art = enemyArt(e.type))
        art(p);
    else
        drawFallbackFigure(p);
    // A type drawing may leave blending on; this resets it for whatever is drawn next.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void GameState::renderEnemies() {
    // All enemies share one time in seconds, so shimmers and pulses stay in step across the
    // screen.
    const float t = static_cast<float>(SDL_GetTicks()) * 0.001f;
    for (const Enemy& e : enemies) drawEnemy(renderer.renderer, e, camera.x, camera.y, t);
}
