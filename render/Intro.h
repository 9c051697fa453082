#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

class Renderer;

// The opening cut-scene: eight scenes of KEL's last walk home and his escape
// from the cell, drawn in logical 320x180 pixels from the loop's scene index,
// scene time and shake timer, and an animation clock handed in by the caller
// (the game passes the title screen's clock), so that a test or a picture
// strip can hold any moment still.

struct IntroFrame {
    int32_t scene = 0;   // 0..7; any other index draws only the skip box and dots
    float time = 0.0f;   // s into the scene
    float shake = 0.0f;  // s of ground shake left; scene 3 only
    float clock = 0.0f;  // s; animates walking, flames, flicker and glows
};

// One whole frame: the scene, its caption, the skip box and the progress dots.
void drawIntroFrame(Renderer& renderer, const IntroFrame& frame);

// The caption's opacity t s into a scene of `duration` s: it fades in over
// the first 0.4 s and out over the last 0.4 s.
float introCaptionAlpha(float t, float duration);

struct IntroRgb {
    int r = 0, g = 0, b = 0;
};

enum class ClawSide { Left, Right };

// Thin forms of SDL's calls in integer logical pixels. Colour parts outside
// 0..255 are clamped, so a computed alpha never wraps round.
namespace intro {

// Toward zero: every position and alpha of the cut-scene is cut this way.
inline int truncInt(float v) { return static_cast<int>(v); }
inline uint8_t byteOf(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
inline void setColor(SDL_Renderer* r, int red, int green, int blue, int alpha = 255) {
    SDL_SetRenderDrawColor(r, byteOf(red), byteOf(green), byteOf(blue), byteOf(alpha));
}
inline void setBlend(SDL_Renderer* r, bool on) {
    SDL_SetRenderDrawBlendMode(r, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}
inline void fillRect(SDL_Renderer* r, int x, int y, int w, int h) {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(r, &rect);
}
inline void drawHLine(SDL_Renderer* r, int x1, int y, int x2) { SDL_RenderDrawLine(r, x1, y, x2, y); }
inline void drawVLine(SDL_Renderer* r, int x, int y1, int y2) { SDL_RenderDrawLine(r, x, y1, x, y2); }
inline void drawLine(SDL_Renderer* r, int x1, int y1, int x2, int y2) { SDL_RenderDrawLine(r, x1, y1, x2, y2); }
inline void drawPoint(SDL_Renderer* r, int x, int y) { SDL_RenderDrawPoint(r, x, y); }

// One translucent rectangle: blending on for it and off again after.
inline void fillBlended(SDL_Renderer* r, int x, int y, int w, int h, int red, int green, int blue, int alpha) {
    setBlend(r, true);
    setColor(r, red, green, blue, alpha);
    fillRect(r, x, y, w, h);
    setBlend(r, false);
}

}  // namespace intro

// --- Intro.cpp: sprites, caption and end card ---

// A 10x18 hero sprite at twice its size into (x, y, 20, 36); a null texture draws nothing.
void drawIntroSprite(SDL_Renderer* r, SDL_Texture* texture, int x, int y, bool flip);
// The same sprite cut off at row `bottom`: only what lies above the ground shows.
void drawIntroSpriteSinking(SDL_Renderer* r, SDL_Texture* texture, int x, int y, int bottom, bool flip);
// Two centred lines, the second 10 px under the first; alpha 0..1.
void drawIntroCaption(Renderer& renderer, const std::string& line1, const std::string& line2, int y, float alpha);
// The closing title card over a w x h screen, f from 0 to 1.
void drawIntroEndCard(Renderer& renderer, int w, int h, float f);

// --- IntroProps.cpp: the props of the street and the cell ---

// Opaque rows from `top` to `bottom`, each from x to x + w - 1.
void fillVerticalGradient(SDL_Renderer* r, int x, int y, int w, int h, IntroRgb top, IntroRgb bottom);
// A dark figure watching from the end of the street; strength 0..1.
void drawIntroShadow(SDL_Renderer* r, int x, int y, float strength);
// The demon, frame B for the second half of each phase unit, with glowing eyes
// when it is opaque enough; nothing unless both frames exist.
void drawIntroDemon(SDL_Renderer* r, SDL_Texture* frameA, SDL_Texture* frameB, int x, int y, int scale, bool flip,
                    float phase, int alpha);
// The swirling tear in the pavement centred on (x, y), squashed to 0.4 in height.
void drawIntroRift(SDL_Renderer* r, int x, int y, float radius, float phase);
// A pit with four clawed arms reaching out of its top edge at y; reach 0..1 deepens the pit.
void drawIntroClaws(SDL_Renderer* r, int x, int y, float reach, ClawSide side);
// The cell door hinged at x, h tall; opening 0 shut to 1 swung edge-on.
void drawIntroDoor(SDL_Renderer* r, int x, int y, int h, float opening);
// The cell's bars across the left 72 px, with the fire's glow on the floor.
void drawIntroCellBars(SDL_Renderer* r, int w, int h, float clock);

// --- IntroBackdrops.cpp: the street and the hell cave ---

// The rainy street; `scroll` pans the houses, lamps and car, `flicker` 0..1
// is the middle lamp's brightness.
void drawIntroStreetBackdrop(Renderer& renderer, int w, int h, float scroll, float flicker);
// The station KEL leaves in the first scene, its right edge at ox + 100.
void drawIntroStationFront(Renderer& renderer, int ox);
void drawIntroHellBackdrop(SDL_Renderer* r, int w, int h, float clock);
