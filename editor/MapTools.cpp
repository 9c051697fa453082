#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Enemies.h"
#include "core/StageIds.h"
#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"

// Cells under the mouse, painting and placement. One user action is one
// undo step: a press starts the action (`beginStroke`) and its first real
// change takes the step (`snapshotOnce`), so a stroke over many cells, or a
// click on a cell that already holds the tile, costs one step or none.

namespace {

constexpr int kDemonTriggerOffsetX = 50;  // px right of the clicked cell
constexpr int kDemonTriggerOffsetY = 90;  // px below it

const char* tileKindName(uint8_t code) {
    constexpr const char* kNames[] = {"AIR", "SOLID", "PLATFORM", "COVER", "CRATE", "EXIT", "LAVA"};
    return code < std::size(kNames) ? kNames[code] : "OTHER";
}

std::string cellText(int col, int row) {
    return " at col=" + std::to_string(col) + " row=" + std::to_string(row);
}

}  // namespace

bool LevelEditor::inBounds(int col, int row) {
    return col >= 0 && col < kStageCols && row >= 0 && row < kStageRows;
}

bool LevelEditor::isInMapArea(int x, int y) const {
    return x >= MAP_X && x <= MAP_X + MAP_W_PX - 1 && y >= MAP_Y && y < STATUS_Y;
}

bool LevelEditor::isInMapView(int x, int y) const {
    return x >= MAP_X && x < MAP_X + HSCROLL_TRACK && y >= MAP_Y && y < MAP_Y + VSCROLL_TRACK;
}

bool LevelEditor::isOnScrollbars(int x, int y) const { return isInMapArea(x, y) && !isInMapView(x, y); }

bool LevelEditor::screenToCell(int x, int y, int& col, int& row) const {
    col = (x - MAP_X + scrollX) / zoom;
    row = (y - MAP_Y + scrollY) / zoom;
    return inBounds(col, row);
}

std::string LevelEditor::nextScrollId() const { return ::nextScrollId(stage); }
std::string LevelEditor::nextShardId() const { return ::nextShardId(stage); }

void LevelEditor::paintTile(int col, int row, uint8_t code) {
    if (!inBounds(col, row) || stage.tiles[row][col] == code) return;
    stage.tiles[row][col] = code;
    dirty = true;
    minimapDirty = true;
    logUX(std::string("TILE placed: ") + tileKindName(code) + cellText(col, row));
}

void LevelEditor::beginStroke() {
    strokeSnapshotTaken = false;
    strokeAtPress = true;
}

void LevelEditor::endStroke() {
    strokeSnapshotTaken = false;
    strokeAtPress = false;
}

void LevelEditor::snapshotOnce() {
    if (strokeSnapshotTaken) return;
    pushUndo();
    strokeSnapshotTaken = true;
}

// The press's own cell is logged; the cells a held button passes over are not.
void LevelEditor::strokeTile(int col, int row, uint8_t code) {
    const bool press = std::exchange(strokeAtPress, false);
    if (!inBounds(col, row) || stage.tiles[row][col] == code) return;
    snapshotOnce();
    if (press) {
        paintTile(col, row, code);
        return;
    }
    stage.tiles[row][col] = code;
    dirty = true;
    minimapDirty = true;
}

void LevelEditor::eraseAt(int col, int row) {
    const bool press = strokeAtPress;
    strokeTile(col, row, 0);
    if (press) logUX("ERASE tile" + cellText(col, row));
}

// Pixel by pixel along the path, so that no cell it crosses is skipped
// however far the mouse went between two events. Only the cells the view
// shows are touched: none hidden under the scrollbars or beyond the map.
void LevelEditor::strokeLine(int x0, int y0, int x1, int y1, uint8_t code, bool erase) {
    const int dx = x1 - x0, dy = y1 - y0;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    int lastCol = -1, lastRow = -1;
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const int x = x0 + static_cast<int>(std::lround(dx * t));
        const int y = y0 + static_cast<int>(std::lround(dy * t));
        int col = 0, row = 0;
        if (!isInMapView(x, y) || !screenToCell(x, y, col, row)) continue;
        if (col == lastCol && row == lastRow) continue;
        lastCol = col;
        lastRow = row;
        if (erase)
            eraseAt(col, row);
        else
            strokeTile(col, row, code);
    }
}

void LevelEditor::placeAt(int col, int row) {
    const std::vector<PaletteEntry> palette = buildPalette(category);
    if (!validIndex(palette, paletteIndex)) return;
    const PaletteEntry& entry = palette[paletteIndex];
    beginStroke();  // a placement starts its own action, whatever came before

    if (entry.isTile) {
        strokeTile(col, row, entry.tileCode);
        logUX(entry.tileCode == 0 ? "ERASE" + cellText(col, row)
                                  : "TILE placed: " + entry.label + cellText(col, row));
        return;
    }
    strokeAtPress = false;
    const float x = static_cast<float>(col * kTileSize);
    const float y = static_cast<float>(row * kTileSize);
    const float half = kTileSize / 2.0f;

    if (entry.key == "scroll") {
        // Nothing is added until the dialog commits.
        scrollEditIndex = -1;
        pendingCol = col;
        pendingRow = row;
        scrollIdText = nextScrollId();
        scrollLine1Text.clear();
        scrollLine2Text.clear();
        scrollLine3Text.clear();
        focus = 0;
        dialog = DIALOG_SCROLL;
    } else if (entry.key == "mplat") {
        // The next map click sets point B; Esc keeps this default one.
        platformEditIndex = -1;
        pointAX = x;
        pointAY = y;
        pointBX = x + 3 * kTileSize;
        pointBY = y;
        platformSpeed = 30.0f;
        platformWidth = 3;
        // from the values, not literals: GCC 12 at -O3 warns falsely
        // (-Wrestrict) on assigning a one-character literal here
        speedText = std::to_string(static_cast<int>(platformSpeed));
        widthText = std::to_string(platformWidth);
        endpointPending = true;
        focus = 0;
        setStatus("Click map to set platform endpoint, or ESC to use defaults", true);
    } else if (entry.key == "stage_props") {
        openStageSettings();
    } else if (entry.key == "shard") {
        snapshotOnce();
        ShardDef& shard = stage.shards.emplace_back();
        shard.id = nextShardId();
        shard.x = x + half;
        shard.y = y + half;
        dirty = true;
        setStatus("Shard " + shard.id + " placed", true);
    } else if (entry.key == "enemy") {
        snapshotOnce();
        EnemySpawn& spawn = stage.enemies.emplace_back();  // the spawn defaults
        spawn.type = std::clamp(paletteIndex, 0, kEnemyTypeCount - 1);
        spawn.pattern = newEnemyPattern;
        spawn.x = x;
        spawn.y = y;
        dirty = true;
        setStatus(std::string("Placed ") + kEnemyTypes[spawn.type].name, true);
    } else if (entry.key == "demon_trigger") {
        snapshotOnce();
        DemonTrigger& trigger = stage.demonTriggers.emplace_back();  // mode 0, 30 s, level 1
        trigger.x = x + kDemonTriggerOffsetX;
        trigger.y = y + kDemonTriggerOffsetY;
        stage.demonEnabled = true;
        dirty = true;
        openTriggerEditor(static_cast<int>(stage.demonTriggers.size()) - 1);  // as a click on it would
        setStatus("Demon trigger placed \xE2\x80\x94 configure settings", true);
    } else {
        snapshotOnce();
        Decoration& deco = stage.decorations.emplace_back();  // behind the tiles
        deco.kind = entry.key;
        deco.x = x;
        deco.y = y;
        dirty = true;
        setStatus("Deco " + entry.key + " placed", true);
    }
}
