#include "core/GameRandom.h"

#include <cstdint>

namespace {
constexpr uint32_t kStartState = 1;
uint32_t g_state = kStartState;
}

int gameRand() {
    // Linear congruential step; the top bits are the well-mixed ones.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

void gameRandReset() { g_state = kStartState; }
