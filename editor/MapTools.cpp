#include "editor/LevelEditor.h"

#include "core/StageIds.h"

// Cells under the mouse, painting, placement and the property dialogs'
// commits. The placement and commits are still to be written: the functions
// below only keep the editor building until they are.

bool LevelEditor::inBounds(int col, int row) {
    return col >= 0 && col < kStageCols && row >= 0 && row < kStageRows;
}

bool LevelEditor::isInMapArea(int x, int y) const {
    return x >= MAP_X && x <= MAP_X + MAP_W_PX - 1 && y >= MAP_Y && y < STATUS_Y;
}

bool LevelEditor::screenToCell(int x, int y, int& col, int& row) const {
    col = (x - MAP_X + scrollX) / zoom;
    row = (y - MAP_Y + scrollY) / zoom;
    return inBounds(col, row);
}

// --- not yet written: placement and commits ---
void LevelEditor::paintTile(int, int, uint8_t) {}
void LevelEditor::placeAt(int, int) {}
std::string LevelEditor::nextScrollId() const { return ::nextScrollId(stage); }
std::string LevelEditor::nextShardId() const { return ::nextShardId(stage); }
void LevelEditor::commitScroll() {}
void LevelEditor::commitShard() {}
void LevelEditor::commitMovingPlatform() {}
void LevelEditor::commitEnemy() {}
void LevelEditor::commitDemonTrigger() {}
void LevelEditor::commitStageProps() {}
void LevelEditor::openStageSettings() {
    focus = 0;
    dialog = DIALOG_STAGE_SETTINGS;
}
void LevelEditor::beginStroke() { strokeSnapshotTaken = false; }
void LevelEditor::snapshotOnce() {
    if (strokeSnapshotTaken) return;
    pushUndo();
    strokeSnapshotTaken = true;
}
void LevelEditor::strokeTile(int, int, uint8_t) {}
void LevelEditor::eraseAt(int, int) {}
