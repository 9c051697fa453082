#include "editor/LevelEditor.h"

// The palette's categories. Not yet written: every list is empty until the
// palette is built.

std::vector<PaletteEntry> LevelEditor::buildPalette(int category) {
    switch (category) {
        case 1: return buildItemPalette();
        case 2: return buildTriggerPalette();
        case 3: return buildDecorationPalette();
        case 4: return buildEnemyPalette();
        default: return buildTilePalette();
    }
}

std::vector<PaletteEntry> LevelEditor::buildTilePalette() { return {}; }
std::vector<PaletteEntry> LevelEditor::buildItemPalette() { return {}; }
std::vector<PaletteEntry> LevelEditor::buildTriggerPalette() { return {}; }
std::vector<PaletteEntry> LevelEditor::buildDecorationPalette() { return {}; }
std::vector<PaletteEntry> LevelEditor::buildEnemyPalette() { return {}; }
