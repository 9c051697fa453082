#include <cmath>

#include "render/EnemyPaint.h"

// The hell enemies' own drawings.

// Type 79: nested squares cycling through every hue around a white core.
void drawTotalEntropy(const EnemyPaint& p) {
    for (int k = 0; k < 5; ++k) {
        const float a = 1.25f * static_cast<float>(k) + 8.0f * p.t;
        enemySetColour(p, static_cast<int>(127.0f * std::sin(a) + 128.0f),
                       static_cast<int>(127.0f * std::cos(a + 2.0f) + 128.0f),
                       static_cast<int>(127.0f * std::sin(a + 4.0f) + 128.0f), 120 - 20 * k);
        const int s = 2 * (p.W / 2 - k);
        enemyFillRect(p, k, p.H / 2 - s / 2, s, s);
        SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
    }
    enemySetColour(p, 255, 255, 255);
    enemyFillRect(p, p.W / 2 - 2, p.H / 2 - 2, 4, 4);
}
