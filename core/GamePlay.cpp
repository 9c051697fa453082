#include "core/GameState.h"

// Placeholder until the gameplay step lands: only the countdown runs.
void GameState::updatePlaying(float dt) {
    stageClock += dt;
    if (countdownActive) updateCountdown(dt);
}

void GameState::restartStage() { loadStage(stageIndex); }
