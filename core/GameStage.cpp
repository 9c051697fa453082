#include "core/GameState.h"

// Placeholder until stage loading lands: only the countdown starts.
void GameState::loadStage(int index) {
    stageIndex = index;
    startCountdown();
}
