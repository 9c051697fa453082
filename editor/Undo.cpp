#include "editor/LevelEditor.h"

#include <utility>

// Undo and redo keep whole stages: each step is the stage as it was before
// one user action, so any change (a tile, a deleted enemy, the settings) is
// undone the same way. A step is taken only for an action that changed the
// stage; the callers see to that (strokes, commits), and undo and redo drop
// any step that would change nothing.

namespace {

constexpr size_t kUndoDepth = 50;  // actions the undo stack keeps

using SnapshotStack = std::deque<std::unique_ptr<EditorSnapshot>>;

// Steps equal to the current stage would make undo look as if it did nothing.
void dropUnchanged(SnapshotStack& stack, const StageData& current) {
    while (!stack.empty() && stack.back()->stage == current) stack.pop_back();
}

void pushCapped(SnapshotStack& stack, std::unique_ptr<EditorSnapshot> snap) {
    stack.push_back(std::move(snap));
    if (stack.size() > kUndoDepth) stack.pop_front();
}

// A new action's step; it ends what could be redone.
void pushStep(SnapshotStack& undo, SnapshotStack& redo, StageData&& before) {
    pushCapped(undo, std::make_unique<EditorSnapshot>(EditorSnapshot{std::move(before)}));
    redo.clear();
}

// The step leaves `from` and the stage moves into it in exchange, so the
// other stack receives the state just left without a copy of the lists.
void stepBetween(StageData& stage, SnapshotStack& from, SnapshotStack& to) {
    std::unique_ptr<EditorSnapshot> snap = std::move(from.back());
    from.pop_back();
    std::swap(stage, snap->stage);
    pushCapped(to, std::move(snap));
}

}  // namespace

void LevelEditor::pushUndo() { pushStep(undoStack, redoStack, StageData(stage)); }

bool LevelEditor::pushUndoIfChanged(StageData&& before) {
    if (before == stage) return false;
    pushStep(undoStack, redoStack, std::move(before));
    return true;
}

void LevelEditor::undo() {
    dropUnchanged(undoStack, stage);
    if (undoStack.empty()) {
        setStatus("Nothing to undo", false);
        return;
    }
    stepBetween(stage, undoStack, redoStack);
    dirty = true;
    minimapDirty = true;
    onStageListsChanged();
    setStatus("Undo", true);
}

void LevelEditor::redo() {
    dropUnchanged(redoStack, stage);
    if (redoStack.empty()) {
        setStatus("Nothing to redo", false);
        return;
    }
    stepBetween(stage, redoStack, undoStack);
    dirty = true;
    minimapDirty = true;
    onStageListsChanged();
    setStatus("Redo", true);
}
