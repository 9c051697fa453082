#pragma once

#include <SDL.h>

struct GameState;

// The world's things in their busiest view, shared by the world-frame
// benchmarks: 30 enemies (some vanishing, some arriving through portals, some
// that cannot be stomped), lava zones in full flow, fireballs, the boss, the
// portal, scrolls and a screen of decorations in both layers, with the hint
// popup open, on a view full of tiles. Leaves the game playing with the
// camera at (1000, 500).
void fillBusyWorld(GameState& g);

// The demon mid-sweep: its figure over the sky, its beam and its red light.
void demonScanning(GameState& g);

// The background theme whose drawing takes the most SDL calls at the game's
// camera, first of equals.
int busiestBackgroundTheme(GameState& g);
