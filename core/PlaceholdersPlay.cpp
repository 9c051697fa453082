// Placeholders until the gameplay step and the tutorial hints
// land. Deleted as each owner arrives.
#include "core/GameState.h"

void GameState::stageComplete() {}

void GameState::buildStageZones(int) { stageZones.clear(); }

void GameState::buildTutorialHints(int) { hintScrolls.clear(); }
