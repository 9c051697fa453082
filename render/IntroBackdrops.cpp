#include <cmath>
#include <iterator>

#include "render/Intro.h"
#include "render/Renderer.h"

// The two places of the cut-scene: a rainy East London street at night, with
// the station KEL walks out of, and the hell cave where he wakes up.

using namespace intro;

namespace {

// x brought into 0..w-1, for props that scroll round the street.
int wrapX(int x, int w) { return ((x % w) + w) % w; }

// Runs `draw` at x and, when the prop of width `width` runs off the right
// edge, once more at x - w, so that it comes in again on the left.
template <typename Draw>
void drawWrapped(int x, int width, int w, Draw draw) {
    draw(x);
    if (x + width > w) draw(x - w);
}

// --- the street ---

constexpr int kHouseW = 52;

struct House {
    int x;        // left edge before scrolling
    int height;   // px above the kerb
    int chimney;  // chimney's offset from the left edge
    bool pitched; // a sloping roof; else a flat parapet
};
constexpr House kHouses[] = {
    {0, 62, 8, true},
    {62, 76, 36, false},
    {130, 56, 30, true},
    {194, 82, 10, false},
    {262, 66, 38, true},
};
static_assert(std::size(kHouses) == 5);

void drawHouse(SDL_Renderer* r, const House& house, int x, int ground) {
    const int top = ground - house.height;
    setColor(r, 12, 12, 24);
    fillRect(r, x + house.chimney, top - 12, 7, 12);
    fillRect(r, x + house.chimney - 1, top - 13, 9, 2);
    setColor(r, 16, 16, 32);
    fillRect(r, x, top, kHouseW, house.height);
    if (house.pitched) {
        // Slates rising in steps to a ridge a third of the way in.
        for (int row = 1; row <= 6; ++row) fillRect(r, x + 2 * row, top - row, kHouseW - 4 * row, 1);
    } else {
        setColor(r, 22, 22, 40);
        fillRect(r, x - 1, top, kHouseW + 2, 2);
    }
    // Four lit windows and a front door.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const int wx = x + 10 + 25 * col, wy = top + 12 + 18 * row;
            fillBlended(r, wx - 3, wy - 3, 13, 12, 255, 170, 51, 18);
            setColor(r, 255, 204, 102);
            fillRect(r, wx, wy, 7, 6);
            setColor(r, 16, 16, 32);
            drawVLine(r, wx + 3, wy, wy + 5);
        }
    setColor(r, 10, 10, 20);
    fillRect(r, x + 22, ground - 15, 8, 15);
}

void drawLamp(Renderer& renderer, int x, int h, int ground, float brightness) {
    SDL_Renderer* r = renderer.renderer;
    const int top = h - 100;
    setColor(r, 68, 68, 85);
    fillRect(r, x - 1, top, 3, ground - top);
    fillRect(r, x - 2, ground - 5, 5, 5);
    drawHLine(r, x, top, x + 16);
    drawLine(r, x + 1, top + 5, x + 6, top);  // the bracket under the arm
    setColor(r, 102, 102, 119);
    fillRect(r, x + 9, top + 1, 14, 10);
    setColor(r, 78, 78, 96);
    fillRect(r, x + 11, top - 1, 10, 2);

    const int cx = x + 16, cy = top + 10;  // the glass, facing down
    const bool lit = brightness > 0.05f;
    const float b = lit ? brightness : 0.0f;
    setColor(r, truncInt(255.0f * b) + 40, truncInt(255.0f * b) + 40, truncInt(204.0f * b) + 36);
    fillRect(r, x + 11, cy - 1, 10, 2);
    if (!lit) return;

    setBlend(r, true);
    // The halo: soft rings stacking up to a bright core.
    for (int ring = 0; ring < 5; ++ring)
        renderer.fillCircle(cx, cy, 16 - 3 * ring,
                            packColor(255, 240, 180, byteOf(truncInt(static_cast<float>(9 + 2 * ring) * b))));
    // The cone down to the pavement, widening as it falls, and its pool of light.
    const int coneTop = cy + 1;
    setColor(r, 255, 255, 204, truncInt(14.0f * b));
    for (int y = coneTop; y < ground; ++y) {
        const int half = 5 + (y - coneTop) * 20 / (ground - coneTop);
        drawHLine(r, cx - half, y, cx + half);
    }
    setColor(r, 255, 255, 204, truncInt(26.0f * b));
    for (int dy = 0; dy < 4; ++dy) {
        const int half = 28 - 6 * dy;
        drawHLine(r, cx - half, ground + dy, cx + half);
    }
    setBlend(r, false);
}

void drawCar(SDL_Renderer* r, int x, int ground) {
    setColor(r, 34, 34, 68);
    fillRect(r, x + 10, ground - 19, 24, 9);
    fillRect(r, x + 7, ground - 16, 30, 6);
    fillRect(r, x, ground - 10, 46, 9);
    setColor(r, 51, 68, 102);
    fillRect(r, x + 12, ground - 17, 9, 6);
    fillRect(r, x + 23, ground - 17, 9, 6);
    setColor(r, 46, 46, 84);
    drawHLine(r, x + 1, ground - 10, x + 44);
    setColor(r, 8, 8, 12);
    fillRect(r, x + 6, ground - 3, 8, 6);
    fillRect(r, x + 32, ground - 3, 8, 6);
    setColor(r, 60, 60, 72);
    fillRect(r, x + 9, ground - 1, 2, 2);
    setColor(r, 60, 60, 72);
    fillRect(r, x + 35, ground - 1, 2, 2);
    setColor(r, 255, 255, 204);
    fillRect(r, x + 44, ground - 8, 2, 2);
    setColor(r, 140, 20, 20);
    fillRect(r, x, ground - 8, 2, 2);
    // The headlight's beam spreading out ahead along the road.
    setBlend(r, true);
    setColor(r, 255, 255, 204, 20);
    for (int d = 0; d < 40; ++d) drawVLine(r, x + 46 + d, ground - 8 - d / 8, ground - 7 + d / 5);
    setBlend(r, false);
}

// --- the cave ---

struct Stalactite {
    int x, length;
};
constexpr Stalactite kStalactites[] = {
    {4, 18}, {30, 30}, {55, 12}, {80, 24}, {104, 36}, {131, 16},
    {155, 28}, {181, 10}, {205, 22}, {230, 34}, {256, 14},
};
static_assert(std::size(kStalactites) == 11);

void drawTorch(SDL_Renderer* r, int x, int y, float clock) {
    setColor(r, 50, 50, 60);
    fillRect(r, x - 2, y + 8, 9, 2);
    fillRect(r, x + 5, y + 6, 2, 6);
    setColor(r, 86, 52, 26);
    fillRect(r, x, y, 3, 14);
    // The flame leaps and sinks four times a second, its tip swaying.
    const float f = std::fmod(clock * 4.0f, 1.0f);
    const int lift = truncInt(std::fabs(f - 0.5f) * 8.0f);  // 0..4 px
    const int top = y - 8 - lift;
    setColor(r, 255, 102, 0);
    fillRect(r, x - 2, top + 2, 7, y - top - 1);
    setColor(r, 255, 170, 0);
    fillRect(r, x - 1, top + 3, 5, y - top - 4);
    setColor(r, 255, 238, 170);
    fillRect(r, x, top + 6, 3, y - top - 8);
    setColor(r, 255, 102, 0);
    fillRect(r, x + (f < 0.5f ? 0 : 2), top, 1, 2);
}

}  // namespace

void drawIntroStreetBackdrop(Renderer& renderer, int w, int h, float scroll, float flicker) {
    SDL_Renderer* r = renderer.renderer;
    const int ground = h - 36;
    fillVerticalGradient(r, 0, 0, w, ground, {8, 8, 24}, {2, 2, 8});

    const int houseShift = truncInt(scroll * 0.3f);
    for (const House& house : kHouses)
        drawWrapped(wrapX(house.x - houseShift, w), kHouseW, w, [&](int x) { drawHouse(r, house, x, ground); });

    fillVerticalGradient(r, 0, ground, w, 36, {40, 40, 48}, {26, 26, 34});
    setColor(r, 85, 85, 102);
    drawHLine(r, 0, ground, w - 1);
    setColor(r, 32, 32, 40);
    for (int x = 0; x < w; x += 66) drawHLine(r, x, h - 20, x + 39);

    constexpr int kLampX[] = {40, 160, 280};
    const int lampShift = truncInt(scroll * 0.7f);
    for (int i = 0; i < 3; ++i) {
        const float brightness = i == 1 ? flicker : 1.0f;
        drawWrapped(wrapX(kLampX[i] - lampShift, w), 24, w,
                    [&](int x) { drawLamp(renderer, x, h, ground, brightness); });
    }

    const int carX = wrapX(truncInt(200.0f - scroll * 0.8f), w);
    drawWrapped(carX, 86, w, [&](int x) { drawCar(r, x, ground + 4); });

    setBlend(r, true);
    setColor(r, 136, 153, 204, 30);
    for (int i = 0; i < 20; ++i) {
        const int x = (17 * i + 42) % w;
        const float fall = std::fmod(0.37f * static_cast<float>(i) + scroll * 0.05f, 1.0f);
        const int y = truncInt(fall * static_cast<float>(h + 20)) - 20;
        drawLine(r, x, y, x - 2, y + 9);
    }
    setBlend(r, false);
}

void drawIntroStationFront(Renderer& renderer, int ox) {
    SDL_Renderer* r = renderer.renderer;
    // The hall, kept below the caption: a brick front under a cornice, tall
    // arched windows, a clock and the lit entrance KEL has just come out of.
    setColor(r, 38, 30, 40);
    fillRect(r, ox - 40, 60, 140, 52);
    setColor(r, 58, 50, 64);
    fillRect(r, ox - 42, 56, 144, 4);
    setColor(r, 80, 72, 88);
    drawHLine(r, ox - 42, 56, ox + 101);
    setColor(r, 30, 24, 32);
    for (int y = 66; y < 112; y += 6) drawHLine(r, ox - 40, y, ox + 99);
    for (int i = 0; i < 3; ++i) {
        const int wx = ox - 16 + 20 * i;
        setColor(r, 26, 22, 30);
        fillRect(r, wx - 1, 67, 12, 24);
        setColor(r, 96, 82, 56);
        fillRect(r, wx, 70, 10, 20);
        fillRect(r, wx + 2, 68, 6, 2);
        setColor(r, 38, 30, 40);
        drawVLine(r, wx + 5, 68, 89);
        drawHLine(r, wx, 79, wx + 9);
    }
    renderer.fillCircle(ox + 50, 80, 7, packColor(58, 50, 64));
    renderer.fillCircle(ox + 50, 80, 5, packColor(214, 206, 180));
    setColor(r, 30, 24, 32);
    drawVLine(r, ox + 50, 76, 80);
    drawHLine(r, ox + 50, 80, ox + 53);

    setColor(r, 24, 18, 20);
    fillRect(r, ox + 66, 74, 30, 38);
    setColor(r, 150, 118, 70);
    fillRect(r, ox + 69, 77, 24, 35);
    setColor(r, 196, 160, 96);
    fillRect(r, ox + 72, 80, 18, 32);
    setColor(r, 70, 70, 86);
    fillRect(r, ox + 60, 70, 42, 4);
    setColor(r, 210, 190, 130);
    drawHLine(r, ox + 62, 74, ox + 99);

    // The forecourt the stairs lead down from, with the name board on its face.
    setColor(r, 52, 52, 64);
    fillRect(r, ox - 40, 112, 140, 32);
    setColor(r, 42, 42, 54);
    for (int k = 0; k < 4; ++k) fillRect(r, ox + 100 + 8 * k, 115 + 6 * k, 18, 29 - 6 * k);
    setColor(r, 102, 102, 119);
    drawHLine(r, ox - 40, 112, ox + 99);
    fillBlended(r, ox + 64, 112, 36, 3, 255, 204, 120, 50);  // the doorway's light on the flags
    for (int k = 0; k < 4; ++k) {
        const int sx = ox + 100 + 8 * k, sy = 112 + 6 * k;
        setColor(r, 68, 68, 85);
        fillRect(r, sx, sy, 18, 3);
        setColor(r, 102, 102, 119);
        drawHLine(r, sx, sy, sx + 17);
    }
    setColor(r, 120, 120, 140);
    drawLine(r, ox + 102, 100, ox + 138, 118);
    drawVLine(r, ox + 102, 100, 111);
    drawVLine(r, ox + 120, 109, 123);
    drawVLine(r, ox + 138, 118, 129);

    setColor(r, 34, 51, 102);
    fillRect(r, ox + 49, 127, 59, 11);
    setColor(r, 68, 85, 136);
    const SDL_Rect board{ox + 49, 127, 59, 11};
    SDL_RenderDrawRect(r, &board);
    setBlend(r, true);
    renderer.renderText("STRATFORD", ox + 52, 130, packColor(221, 221, 255, 220), 1);
    setBlend(r, false);
}

void drawIntroHellBackdrop(SDL_Renderer* r, int w, int h, float clock) {
    fillVerticalGradient(r, 0, 0, w, h, {12, 4, 2}, {24, 8, 4});
    // Stalactites narrowing in three steps to a point, a drop forming under each.
    for (const Stalactite& s : kStalactites) {
        const int a = s.length * 2 / 5, b = s.length * 3 / 4;
        setColor(r, 20, 8, 4);
        fillRect(r, s.x, 0, 10, a);
        fillRect(r, s.x + 2, a, 6, b - a);
        fillRect(r, s.x + 4, b, 2, s.length - b);
        setColor(r, 34, 10, 5);
        fillRect(r, s.x + 4, s.length + 2, 2, 2);
    }
    fillVerticalGradient(r, 0, h - 30, w, 30, {34, 16, 6}, {20, 8, 4});
    setColor(r, 136, 32, 0);
    drawHLine(r, 60, h - 30, w - 60);

    const float g = std::sin(clock * 3.0f) * 0.5f + 0.5f;
    fillBlended(r, 0, h - 60, w, 60, 255, 68, 0, truncInt(40.0f * g));
    fillBlended(r, 55, h - 30, w - 110, 5, 255, 68, 0, truncInt(60.0f * g));

    // The stone wall on the right: courses every 12 px, joints every 18 px,
    // staggered from course to course.
    setColor(r, 26, 12, 6);
    fillRect(r, w - 40, 0, 40, h);
    for (int course = 0; course * 12 < h; ++course) {
        const int y = course * 12;
        setColor(r, 36, 16, 8);
        drawHLine(r, w - 40, y, w - 1);
        setColor(r, 16, 6, 3);
        for (int x = w - 40 + (course % 2) * 9; x < w; x += 18) drawVLine(r, x, y + 1, y + 11);
    }

    drawTorch(r, w - 28, h / 2 - 20, clock);
    fillBlended(r, w - 46, h / 2 - 40, 44, 44, 255, 136, 0, 45);

    setColor(r, 68, 85, 136);
    fillRect(r, w - 55, 60 + truncInt(std::fmod(clock * 0.8f, 1.0f) * static_cast<float>(h - 90)), 1, 2);
}
