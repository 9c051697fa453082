#include "core/GameState.h"

// Placeholder until progress and the save file land.
void GameState::startNewGame() {
    continues = difficulty.continues;
    loadStage(0);
}

// Placeholders until the save file lands: there is never a save.
std::string getSavePath() { return "duvezu_rede.riv"; }
bool saveExists() { return false; }
SaveData loadSave() { return SaveData{}; }
