// Placeholders until the enemies and hazards land: the playing step calls
// their updates in its order. Deleted when their owner arrives.
#include "core/GameState.h"

void GameState::updateEnemies(float) {}
void GameState::updateEnemyFireballs(float) {}
void GameState::updateLavaFireballs(float) {}
void GameState::updateLavaZones(float) {}
void GameState::updateMovingPlatforms(float) {}
