#include "editor/LevelEditor.h"

// The property dialogs. Not yet written: Esc closes whatever is open and
// nothing is drawn.

void LevelEditor::handleDialogEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) dialog = DIALOG_NONE;
}

void LevelEditor::drawDialog() {}
void LevelEditor::drawScrollDialog() {}
void LevelEditor::drawShardDialog() {}
void LevelEditor::drawStageSettingsDialog() {}
void LevelEditor::drawMovingPlatformDialog() {}
void LevelEditor::drawDemonTriggerDialog() {}
void LevelEditor::drawEnemyDialog() {}
