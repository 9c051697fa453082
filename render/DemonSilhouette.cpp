#include "render/DemonSilhouette.h"

#include <array>

// The silhouette is symmetric about x 160: most parts are listed once for the
// left side and drawn again mirrored (a rectangle's x becomes 320 - x - w, a
// line's x becomes 319 - x).

namespace {

enum class Kind : uint8_t { Rect, Line };

struct Part {
    Kind kind;
    bool mirrored;
    int x, y, w, h;  // a line runs from (x, y) to (w, h)
    uint8_t r, g, b;
};

constexpr Part R(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, bool mirror = true) {
    return {Kind::Rect, mirror, x, y, w, h, r, g, b};
}
constexpr Part L(int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    return {Kind::Line, true, x0, y0, x1, y1, r, g, b};
}

// Colours: palms (24,4,12), finger lines (51,10,24), claw tips (102,34,51);
// horns (51,10,10), (85,24,20), (68,16,16); head from (6,0,4) to (56,18,30).
constexpr Part kParts[] = {
    // Hands gripping the top corners: palm and knuckles, then four fingers
    // that hang down, bend inward at the middle joint and end in claws.
    R(28, -20, 48, 36, 24, 4, 12),
    R(26, 8, 54, 10, 24, 4, 12),
    R(27, 18, 7, 14, 24, 4, 12),
    R(29, 32, 6, 12, 24, 4, 12),
    R(39, 18, 7, 18, 24, 4, 12),
    R(41, 36, 6, 14, 24, 4, 12),
    R(51, 18, 7, 20, 24, 4, 12),
    R(52, 38, 6, 14, 24, 4, 12),
    R(63, 18, 7, 14, 24, 4, 12),
    R(62, 32, 6, 12, 24, 4, 12),
    R(72, 10, 10, 9, 24, 4, 12),   // thumb over the knuckles
    L(27, 10, 29, 44, 51, 10, 24),
    L(39, 10, 41, 50, 51, 10, 24),
    L(51, 10, 52, 52, 51, 10, 24),
    L(69, 10, 67, 44, 51, 10, 24),
    R(30, 44, 4, 4, 102, 34, 51),
    R(32, 48, 2, 3, 102, 34, 51),
    R(42, 50, 4, 4, 102, 34, 51),
    R(44, 54, 2, 3, 102, 34, 51),
    R(53, 52, 4, 4, 102, 34, 51),
    R(54, 56, 2, 3, 102, 34, 51),
    R(63, 44, 4, 4, 102, 34, 51),
    R(63, 48, 2, 3, 102, 34, 51),

    // Horns: from the temples, sweeping out and up off the top edge.
    R(78, 12, 18, 10, 51, 10, 10),
    R(68, 4, 16, 12, 51, 10, 10),
    R(60, -6, 13, 14, 85, 24, 20),
    R(56, -22, 10, 18, 85, 24, 20),
    R(55, -44, 8, 24, 68, 16, 16),
    R(56, -62, 6, 20, 68, 16, 16),
    R(58, -74, 4, 14, 68, 16, 16),
    R(80, 12, 14, 2, 85, 24, 20),  // lit upper edges
    R(70, 4, 12, 2, 85, 24, 20),

    // Head, dark at the rim to dull red at the crown.
    R(84, -40, 152, 100, 6, 0, 4, false),
    R(76, -20, 168, 68, 6, 0, 4, false),
    R(92, -36, 136, 86, 18, 4, 10, false),
    R(100, -30, 120, 70, 30, 8, 16, false),
    R(108, -24, 104, 56, 42, 12, 22, false),
    R(118, -18, 84, 30, 56, 18, 30, false),
    R(96, 36, 128, 24, 6, 0, 4, false),   // jaw
    R(112, 52, 96, 14, 6, 0, 4, false),   // chin
    R(86, 30, 10, 16, 18, 4, 10),         // cheekbones

    // Brow ridge over the sockets.
    R(104, 8, 48, 7, 56, 18, 30),
    R(150, 6, 20, 9, 56, 18, 30, false),
    R(104, 14, 4, 4, 42, 12, 22),

    // Eye sockets and mouth.
    R(110, 16, 28, 18, 6, 0, 4),
    R(104, 38, 112, 16, 6, 0, 4, false),

    // Teeth: broad pale upper teeth with darker fangs between them.
    R(110, 42, 10, 10, 102, 34, 51, false),
    R(124, 42, 10, 10, 102, 34, 51, false),
    R(138, 42, 10, 10, 102, 34, 51, false),
    R(152, 42, 10, 10, 102, 34, 51, false),
    R(166, 42, 10, 10, 102, 34, 51, false),
    R(180, 42, 10, 10, 102, 34, 51, false),
    R(194, 42, 10, 10, 102, 34, 51, false),
    R(208, 42, 10, 10, 102, 34, 51, false),
    R(116, 40, 8, 12, 56, 18, 30, false),
    R(130, 40, 8, 12, 56, 18, 30, false),
    R(144, 40, 8, 12, 56, 18, 30, false),
    R(158, 40, 8, 12, 56, 18, 30, false),
    R(172, 40, 8, 12, 56, 18, 30, false),
    R(186, 40, 8, 12, 56, 18, 30, false),
    R(200, 40, 8, 12, 56, 18, 30, false),
};

inline uint8_t scaled(int value, int level) { return static_cast<uint8_t>((value & 255) * level / 255); }

}  // namespace

void drawDemonSilhouette(SDL_Renderer* renderer, uint8_t level, float intensity) {
    for (const Part& p : kParts) {
        SDL_SetRenderDrawColor(renderer, p.r, p.g, p.b, level);
        for (int side = 0; side < (p.mirrored ? 2 : 1); ++side) {
            if (p.kind == Kind::Rect) {
                const SDL_Rect r{side ? 320 - p.x - p.w : p.x, p.y, p.w, p.h};
                SDL_RenderFillRect(renderer, &r);
            } else {
                SDL_RenderDrawLine(renderer, side ? 319 - p.x : p.x, p.y, side ? 319 - p.w : p.w, p.h);
            }
        }
    }
    if (intensity <= 0.0f) return;

    const SDL_Rect inner[2] = {{113, 18, 22, 14}, {185, 18, 22, 14}};
    struct Glow {
        uint8_t r, g, b;
        float strength;
    };
    constexpr Glow kGlow[3] = {{255, 34, 0, 160.0f}, {204, 0, 0, 200.0f}, {255, 68, 0, 255.0f}};
    for (const Glow& g : kGlow) {
        SDL_SetRenderDrawColor(renderer, g.r, g.g, g.b, scaled(static_cast<int>(intensity * g.strength), level));
        SDL_RenderFillRects(renderer, inner, 2);
    }
    // Slit pupils, then the hot glints beside them.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, static_cast<uint8_t>(level * 200 / 255));
    const SDL_Rect pupils[2] = {{122, 16, 6, 18}, {192, 16, 6, 18}};
    SDL_RenderFillRects(renderer, pupils, 2);
    SDL_SetRenderDrawColor(renderer, 255, 221, 170, level);
    const SDL_Rect glints[2] = {{116, 20, 3, 3}, {201, 20, 3, 3}};
    SDL_RenderFillRects(renderer, glints, 2);
    SDL_SetRenderDrawColor(renderer, 255, 255, 204, level);
    const SDL_Rect sparks[2] = {{117, 21, 1, 1}, {202, 21, 1, 1}};
    SDL_RenderFillRects(renderer, sparks, 2);
}
