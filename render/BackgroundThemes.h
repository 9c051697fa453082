#pragma once

#include <cstdint>

// The forty stage background themes: ten hells with four stages each, row
// 4 * hell + stage. The stage file's BACKGROUND index chooses one.
constexpr int kBackgroundThemeCount = 40;

// "Infernal Caverns I" .. "Pandemonium IV"; an index outside 0..39 is clamped.
const char* backgroundThemeName(int index);

struct ThemeRgb {
    uint8_t r, g, b;
};

struct ThemeRgba {
    uint8_t r, g, b, a;
};

// One procedural layer of a theme. The kinds (0 wash, 1 stalactite fringe,
// 2 rock columns, 3 hanging vines, 4 star field, 5 strata, 6 heat shimmer,
// 7 colonnade, 8 bone wall, 9 drifting mist, 10 arcade, 11 chains, 12 fire
// columns, 13 ice teeth) are drawn in Backgrounds.cpp; a kind above 13 draws
// nothing. colour2 is a darker and colour3 a lighter shade of colour1.
struct BackgroundLayer {
    float parallaxX;  // horizontal offset = trunc(parallaxX * camera x)
    float parallaxY;  // vertical offset = trunc(parallaxY * camera y)
    uint32_t kind;
    ThemeRgb colour1, colour2, colour3;
    uint8_t alpha;
};

struct BackgroundTheme {
    const char* name;
    ThemeRgba tint;  // laid over the whole picture last
    BackgroundLayer layers[3];  // layer 0 is the wash in the base colour
    int32_t layerCount;
};

// Row `index` of the table, clamped to 0..39.
const BackgroundTheme& backgroundTheme(int index);
