#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

struct BackgroundLayer;
struct Enemy;

// Drawing pieces of the world frame that stand on their own, so that the game,
// the editor's previews, tests and the contact sheet can call them with their
// own clock and position. The GameState drawers feed them the live state.

// --- screen-fixed layout ---

// The status strip covers the view's bottom 20 rows (Overlays.cpp); a line of
// small text that shares the screen with it (the stage card's continues, the
// pause menu's footer) sits just above it: 7 px glyphs and a 1 px gap.
constexpr int kStatusStripTop = 160;
constexpr int kAboveStripTextY = kStatusStripTop - 8;

// --- background themes (Backgrounds.cpp) ---

// Draws background theme `index` (clamped to 0..39) over the whole target for
// a camera at (cameraX, cameraY): the clear to its base colour, its layers and
// its tint. `ms` is the wall clock in milliseconds; it is 64 bits wide so
// that the 8-second cycle never jumps when a 32-bit tick count would wrap.
void drawBackgroundTheme(SDL_Renderer* renderer, int index, float cameraX, float cameraY, uint64_t ms);

// One layer of a theme, blended over what the target holds.
void drawBackgroundLayer(SDL_Renderer* renderer, const BackgroundLayer& layer, float cameraX, float cameraY,
                         uint64_t ms);

// --- decorations (Decorations.cpp) ---

// Draws one decoration of `kind` with its anchor at screen point (ox, oy);
// `ms` is the wall clock in milliseconds for the animated kinds. The name must
// match exactly; an unknown name draws nothing and returns false.
bool drawDecorationKind(SDL_Renderer* renderer, const std::string& kind, int ox, int oy, uint32_t ms);

// The green glow over a decoration that hides the player.
void drawCoverGlow(SDL_Renderer* renderer, const std::string& kind, int ox, int oy);

// Every decoration of `layer` (1 behind the tiles, 0 in front) whose anchor is
// in view; `hidden` is the index of the one hiding the player, or -1.
void drawDecorations(SDL_Renderer* renderer, const std::vector<Decoration>& decorations, uint8_t layer,
                     float cameraX, float cameraY, int hidden, uint32_t ms);

// --- enemies (EnemyFrame.cpp) ---

// Draws one enemy with its effects; `t` is the wall clock in seconds.
void drawEnemy(SDL_Renderer* renderer, const Enemy& enemy, float cameraX, float cameraY, float t);
