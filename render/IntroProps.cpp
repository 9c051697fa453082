#include <cmath>

#include "render/Intro.h"

// The cut-scene's props: the figure in the street, the demon, the rift and
// the claws that come out of it, and the cell's bars and door.

using namespace intro;

namespace {

constexpr float kTurn = 6.2832f;  // radians in a full circle

// A square of `size` px centred, less 1, on a point of the rift's squashed ellipse.
void ellipseSquare(SDL_Renderer* r, int x, int y, float radius, float angle, int size) {
    const int cx = x + truncInt(radius * std::cos(angle));
    const int cy = y + truncInt(0.4f * radius * std::sin(angle));
    fillRect(r, cx - 1, cy - 1, size, size);
}

}  // namespace

void fillVerticalGradient(SDL_Renderer* r, int x, int y, int w, int h, IntroRgb top, IntroRgb bottom) {
    for (int i = 0; i < h; ++i) {
        const float t = h > 1 ? static_cast<float>(i) / static_cast<float>(h - 1) : 0.0f;
        auto mix = [t](int a, int b) { return truncInt(static_cast<float>(a) + static_cast<float>(b - a) * t); };
        setColor(r, mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b));
        drawHLine(r, x, y + i, x + w - 1);
    }
}

void drawIntroShadow(SDL_Renderer* r, int x, int y, float strength) {
    setBlend(r, true);
    setColor(r, 0, 0, 0, truncInt(strength * 180.0f));
    fillRect(r, x - 4, y, 10, 22);
    fillRect(r, x - 2, y - 10, 8, 11);
    setColor(r, 204, 0, 0, truncInt(strength * 200.0f));
    drawPoint(r, x, y - 6);
    drawPoint(r, x + 3, y - 6);
    setBlend(r, false);
}

void drawIntroDemon(SDL_Renderer* r, SDL_Texture* frameA, SDL_Texture* frameB, int x, int y, int scale, bool flip,
                    float phase, int alpha) {
    if (!frameA || !frameB) return;
    SDL_Texture* frame = std::fmod(phase, 1.0f) > 0.5f ? frameB : frameA;
    SDL_SetTextureAlphaMod(frame, byteOf(alpha));
    const SDL_Rect dst{x, y, 20 * scale, 32 * scale};
    SDL_RenderCopyEx(r, frame, nullptr, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureAlphaMod(frame, 255);
    if (alpha <= 60) return;

    const float w = static_cast<float>(20 * scale);
    const int e1 = truncInt(static_cast<float>(x) + w * (flip ? 0.44f : 0.25f));
    const int e2 = truncInt(static_cast<float>(x) + w * (flip ? 0.75f : 0.56f));
    const int ey = truncInt(static_cast<float>(y) + static_cast<float>(32 * scale) * 0.235f);
    setBlend(r, true);
    setColor(r, 255, 0, 0, truncInt(static_cast<float>(alpha) * 0.4f));
    fillRect(r, e1 - 2, ey - 2, 8, 6);
    fillRect(r, e2 - 2, ey - 2, 8, 6);
    setColor(r, 255, 170, 0, truncInt(static_cast<float>(alpha) * 0.7f));
    fillRect(r, e1, ey, 4, 3);
    fillRect(r, e2, ey, 4, 3);
    setBlend(r, false);
}

void drawIntroRift(SDL_Renderer* r, int x, int y, float radius, float phase) {
    setBlend(r, true);
    // The burning edge: six rings fading outward.
    for (int k = 0; k < 6; ++k) {
        setColor(r, 255, 85, 0, 90 - 15 * k);
        const float ring = radius + 8.0f - static_cast<float>(k);
        for (int j = 0; j < 28; ++j) ellipseSquare(r, x, y, ring, kTurn * static_cast<float>(j) / 28.0f, 3);
    }
    // The swirl inside, darker and more violet toward the middle.
    const int rings = truncInt(radius);
    for (int q = 0; q < rings; q += 2) {
        const float u = static_cast<float>(q) / radius;
        const int c = truncInt(36.0f * u + 26.0f);
        setColor(r, c / 2, 0, c, 150 - truncInt(50.0f * u));
        for (int j = 0; j < 16; ++j)
            ellipseSquare(r, x, y, static_cast<float>(q), kTurn * static_cast<float>(j) / 16.0f + phase, 2);
    }
    // Sparks running round the rim at half the swirl's speed.
    setColor(r, 255, 204, 68, 65);
    for (int j = 0; j < 20; ++j) {
        const float angle = kTurn * static_cast<float>(j) / 20.0f + phase / 2.0f;
        drawPoint(r, x + truncInt(radius * std::cos(angle)), y + truncInt(0.4f * radius * std::sin(angle)));
    }
    setBlend(r, false);
}

void drawIntroClaws(SDL_Renderer* r, int x, int y, float reach, ClawSide side) {
    constexpr int kPitW = 12;
    const bool right = side == ClawSide::Right;
    // Columns are laid out for the left-hand pit; the right-hand one is its mirror.
    auto col = [&](int ox, int w) { return right ? x + kPitW - ox - w : x + ox; };

    const int depth = truncInt(60.0f * reach) + 10;
    setColor(r, 22, 6, 10);
    fillRect(r, x, y, kPitW, depth);
    setColor(r, 40, 12, 20);
    drawVLine(r, col(0, 1), y, y + depth - 1);
    setColor(r, 10, 2, 5);
    drawVLine(r, col(kPitW - 1, 1), y, y + depth - 1);
    setColor(r, 30, 8, 14);
    for (int d = 8; d < depth; d += 8) drawHLine(r, x + 1, y + d, x + kPitW - 2);

    // Four arms climbing out of the pit: the forearms stay dark against it and
    // the claws rise over its edge, each hooking in toward the rift, where KEL
    // stands.
    struct Arm {
        int ox;    // forearm's column in the pit
        int rise;  // px the forearm's top stands above y
        int hook;  // claw's shift from the forearm, toward the rift
    };
    constexpr Arm kArms[] = {{0, 6, 0}, {3, 2, 1}, {6, 0, 1}, {9, 5, 1}};
    const int inward = right ? -1 : 1;
    for (const Arm& arm : kArms) {
        const int top = y - arm.rise;
        setColor(r, 24, 4, 8);
        fillRect(r, col(arm.ox, 3), top, 3, 17);
        setColor(r, 40, 10, 18);
        drawVLine(r, col(arm.ox, 1), top, top + 16);
        const int clawX = col(arm.ox + arm.hook, 2);
        setColor(r, 68, 0, 12);
        fillRect(r, clawX, top - 8, 2, 8);
        // The tip curls over toward KEL.
        const int tipX = right ? clawX : clawX + 1;
        setColor(r, 153, 17, 34);
        drawPoint(r, tipX, top - 9);
        drawPoint(r, tipX + inward, top - 9);
    }
}

void drawIntroDoor(SDL_Renderer* r, int x, int y, int h, float opening) {
    auto hinges = [&] {
        fillRect(r, x - 1, y + 4, 4, 5);
        fillRect(r, x - 1, y + h / 2 + 2, 4, 5);
    };
    setColor(r, 102, 102, 119);
    hinges();
    // Seen from the side as it swings: 12 px wide when shut, 2 when edge-on.
    const int dw = std::max(truncInt(std::cos(opening * 80.0f * 3.14159265f / 180.0f) * 12.0f), 2);
    if (opening > 0.05f) fillBlended(r, x, y, dw + 4, h, 0, 0, 0, 60);
    const float k = 1.0f - 0.5f * opening;  // the door darkens as it turns from the fire
    const int panel = truncInt(85.0f * k), frame = truncInt(119.0f * k);
    setColor(r, panel, panel, panel + 17);
    fillRect(r, x, y, dw, h);
    if (dw > 3) {
        setColor(r, frame, frame, frame + 34);
        fillRect(r, x, y + h / 2 - 2, dw, 3);
        fillRect(r, x - 1 + dw / 2, y, 2, h);
        const int light = truncInt(150.0f * k);
        setColor(r, light, light, light + 30);
        drawVLine(r, x, y, y + h - 1);
        setColor(r, 24, 24, 32);
        drawVLine(r, x + dw - 1, y, y + h - 1);
    }
    setColor(r, 136, 136, 153);
    hinges();
    if (opening < 0.5f && dw >= 6) {
        setColor(r, 170, 136, 68);
        fillRect(r, x - 5 + dw, y + h / 2 - 4, 4, 7);
        setColor(r, 204, 170, 102);
        drawPoint(r, x - 4 + dw, y + h / 2 - 3);
    }
}

void drawIntroCellBars(SDL_Renderer* r, int /*w*/, int h, float clock) {
    for (int x = 8; x <= 56; x += 12) {
        setColor(r, 51, 51, 68);
        fillRect(r, x, 0, 4, h);
        setColor(r, 85, 85, 102);
        drawVLine(r, x, 0, h - 1);
    }
    setColor(r, 68, 68, 85);
    fillRect(r, 0, h / 2, 72, 5);
    setColor(r, 102, 102, 119);
    drawHLine(r, 0, h / 2, 71);
    const float glow = std::sin(clock * 3.0f) * 0.5f + 0.5f;
    fillBlended(r, 0, h - 50, 72, 50, 255, 68, 0, truncInt(glow * 25.0f));
}
