#include "render/EnemyArtGeneric.h"

// The generic enemies' own drawings.

// Type 0: a capped mushroom walker.
void drawGoomba(const EnemyPaint& p) {
    const int W = p.W, H = p.H;
    enemySetColour(p, 170, 102, 34);
    enemyFillRect(p, 1, 5, W - 2, H - 5);
    enemySetColour(p, 204, 136, 51);
    enemyFillRect(p, 2, 6, W / 2 - 2, H - 8);
    enemySetColour(p, 238, 170, 85);
    enemyFillRect(p, W / 2 - 2, 7, W / 2 - 1, H - 9);
    enemySetColour(p, 102, 51, 0);
    enemyFillRect(p, 1, H - 4, 5, 4);
    enemyFillRect(p, W - 6, H - 4, 5, 4);
    enemySetColour(p, 136, 68, 17);
    enemyFillRect(p, 2, H - 3, 4, 2);
    enemyFillRect(p, W - 5, H - 3, 4, 2);
    enemySetColour(p, 85, 17, 0);
    enemyFillRect(p, 0, 0, W, 6);
    enemySetColour(p, 170, 34, 0);
    enemyFillRect(p, 1, 0, W - 2, 5);
    enemySetColour(p, 204, 68, 17);
    enemyFillRect(p, 2, 1, W / 2 - 2, 3);
    enemySetColour(p, 255, 102, 34);
    enemyFillRect(p, 2, 0, 3, 3);
    enemyFillRect(p, W - 5, 0, 3, 3);
    enemySetColour(p, 255, 153, 68);
    enemyFillRect(p, 3, 1, 2, 2);
    enemyFillRect(p, W - 4, 1, 2, 2);
    // One eye on the front: drawn at the right-facing front and mirrored with
    // the rest of the body, so the figure always looks the way it walks.
    enemySetColour(p, 255, 255, 255);
    enemyFillRect(p, W - 5, 6, 3, 3);
    enemySetColour(p, 34, 0, 0);
    enemyFillRect(p, W - 4, 7, 2, 2);
    enemySetColour(p, 255, 255, 255);
    enemyFillRect(p, W - 4, 7, 1, 1);
    enemyOutline(p);
}
