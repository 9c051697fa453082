#pragma once

#include <SDL.h>

#include <cstdlib>

#include "core/StageData.h"
#include "editor/EditorLayout.h"

// Where the stage's objects lie on the editor's screen. The overlay that
// draws them and the clicks that pick them share these rules, so that what is
// highlighted under the mouse is what a click takes.

// The map drawn at `zoom` px per 10-px tile, scrolled by (scrollX, scrollY)
// px of the zoomed map; positions truncate toward zero.
struct MapProjection {
    int zoom = 6;
    int scrollX = 0, scrollY = 0;

    // Relative to the map's top-left corner.
    int relX(float wx) const { return static_cast<int>(wx / 10.0f * static_cast<float>(zoom)) - scrollX; }
    int relY(float wy) const { return static_cast<int>(wy / 10.0f * static_cast<float>(zoom)) - scrollY; }
    SDL_Point screen(float wx, float wy) const { return {MAP_X + relX(wx), MAP_Y + relY(wy)}; }
};

// |a - b| <= reach on both axes.
inline bool within(SDL_Point a, int bx, int by, int reach) {
    return std::abs(a.x - bx) <= reach && std::abs(a.y - by) <= reach;
}

// A moving platform: its two ends, the middle of its path where the bar is
// drawn, the bar's width and half-width (px).
struct PlatformMarks {
    SDL_Point a{}, b{}, mid{};
    int w = 0, hw = 0;
};

inline PlatformMarks platformMarks(const MapProjection& v, const MovingPlatformDef& p) {
    PlatformMarks m;
    m.a = v.screen(p.x0, p.y0);
    m.b = v.screen(p.x1, p.y1);
    m.mid = v.screen((p.x0 + p.x1) / 2.0f, (p.y0 + p.y1) / 2.0f);
    m.w = v.zoom * p.widthTiles;
    m.hw = m.w / 2;
    return m;
}

// The bar, with 4 px to spare at either end and 5 above and below.
inline bool onPlatformBar(const PlatformMarks& m, int x, int y) {
    return std::abs(x - m.mid.x) < m.hw + 4 && std::abs(y - m.mid.y) <= 5;
}

// A demon trigger's zone: 50 world px either side of it, 90 above and below.
inline SDL_Rect triggerZone(const MapProjection& v, const DemonTrigger& t) {
    return {MAP_X + v.relX(t.x - 50.0f), MAP_Y + v.relY(t.y - 90.0f), 10 * v.zoom, 18 * v.zoom};
}

// A scroll's marker as the mouse finds it: 10 px wide, from 4 px above its
// point to 16 below.
inline bool onScrollMarker(SDL_Point c, int x, int y) {
    return x >= c.x - 5 && x < c.x + 5 && y >= c.y - 4 && y < c.y + 16;
}
