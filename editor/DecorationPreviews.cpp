#include "editor/LevelEditor.h"

// The palette's decoration icons. Not yet written: nothing is drawn.

void LevelEditor::drawDecorationPreview(const std::string&, int, int) {}
