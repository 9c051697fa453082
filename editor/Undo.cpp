#include "editor/LevelEditor.h"

namespace {

constexpr size_t kUndoDepth = 50;  // snapshots kept on the undo stack

std::unique_ptr<EditorSnapshot> snapshotOf(const StageData& s) {
    auto snap = std::make_unique<EditorSnapshot>();
    snap->tiles = s.tiles;
    snap->shards = s.shards;
    snap->scrolls = s.scrolls;
    snap->decorations = s.decorations;
    return snap;
}

void restore(StageData& s, const EditorSnapshot& snap) {
    s.tiles = snap.tiles;
    s.shards = snap.shards;
    s.scrolls = snap.scrolls;
    s.decorations = snap.decorations;
}

}  // namespace

void LevelEditor::pushUndo() {
    undoStack.push_back(snapshotOf(stage));
    if (undoStack.size() > kUndoDepth) undoStack.pop_front();
    redoStack.clear();
}

void LevelEditor::undo() {
    if (undoStack.empty()) {
        setStatus("Nothing to undo", false);
        return;
    }
    redoStack.push_back(snapshotOf(stage));
    restore(stage, *undoStack.back());
    undoStack.pop_back();
    dirty = true;
    minimapDirty = true;
    setStatus("Undo", true);
}

void LevelEditor::redo() {
    if (redoStack.empty()) {
        setStatus("Nothing to redo", false);
        return;
    }
    undoStack.push_back(snapshotOf(stage));
    restore(stage, *redoStack.back());
    redoStack.pop_back();
    dirty = true;
    minimapDirty = true;
    setStatus("Redo", true);
}
