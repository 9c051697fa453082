#include "core/GameState.h"

// Placeholder until progress and the save file land.
void GameState::startNewGame() {
    continues = difficulty.continues;
    loadStage(0);
}
