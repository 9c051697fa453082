#pragma once

// The game's one shared sequence for enemy turns, fireball directions, timed
// demon triggers and lava fireballs. Range 0..32767 and a fixed start state,
// so every run of the game draws the same numbers in the same order.

constexpr int kGameRandMax = 32767;

int gameRand();
// Puts the sequence back at its start state (tests and replays).
void gameRandReset();
