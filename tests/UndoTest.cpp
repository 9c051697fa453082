/*
 * Checks the level editor's undo and redo against a simple reference. UndoModel keeps every
 * whole-stage state the editor should be able to reach, plus a cursor. The random test drives the
 * editor with randomAction. It feeds the stage after each ordinary action to acted(), mirrors undo
 * and redo on the model, and then requires the stage and both stack sizes to agree after every
 * action. The other tests each pin one rule: the 50-step depth, restoring deleted objects, redo
 * ending on a new action, skipping steps that change nothing, a music choice as its own step, and
 * a new stage emptying both stacks.
 */
#include <gtest/gtest.h>

#include <random>

#include "editor/FilePrompt.h"
#include "tests/EditorBench.h"

using editortest::EditorBench;

namespace {

// The editor's undo checked against a plain list of whole-stage states: the
// state after each action that changed something, and where undo stands.
class UndoModel {
public:
    // The start state is the only entry and at_ is 0, so at first nothing is undoable or redoable.
    explicit UndoModel(const StageData& start) : states_{start} {}

    // Everything after the cursor (the redo states) is cut off before the new state is appended.
    // For example, states [A, B, C] with at_ 1 after one undo become [A, B, D] with at_ 2 when D
    // arrives, so C can no longer be redone. A state equal to the current one leaves the list
    // untouched, so an action that changed nothing costs no step.
    void acted(const StageData& after) {
        if (after == states_[at_]) return;  // no change: no step
        states_.resize(at_ + 1);
        states_.push_back(after);
        ++at_;
        // Past kDepth undo steps the oldest state falls off and the cursor shifts with it. After
        // 51 changing actions the list holds the 51 newest states, so undo stops at the state left
        // by the first action.
        if (states_.size() > kDepth + 1) {
            states_.erase(states_.begin());
            --at_;
        }
    }
    // The result tells the caller which status text the editor should have shown: "Undo" or
    // "Nothing to undo".
    bool undo() { return at_ > 0 ? (--at_, true) : false; }
    bool redo() { return at_ + 1 < states_.size() ? (++at_, true) : false; }

    const StageData& current() const { return states_[at_]; }
    // The number of states before the cursor, compared with the size of the editor's undo stack;
    // redoable() is the count after it, compared with the redo stack.
    size_t undoable() const { return at_; }
    size_t redoable() const { return states_.size() - 1 - at_; }

private:
    // Fixes the depth at 50 steps, matching the 50 undoable steps
    // FiftyOneActionsLeaveFiftyUndoable expects.
    static constexpr size_t kDepth = 50;
    std::vector<StageData> states_;
    size_t at_ = 0;
};

// One random user action of the kinds the editor offers, made the way the
// dispatcher and the dialogs make it. Returns which kind it was.
int randomAction(LevelEditor& ed, std::mt19937& rng) {
    // Returns a value in [0, n). n must be positive, which is why the shard and enemy cases return
    // early on an empty list.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    StageData& s = ed.stage;
    // Nine kinds, 0 to 8. Kinds 7 and 8 are undo and redo, which the caller checks against the
    // model instead of recording.
    const int kind = pick(9);
    switch (kind) {
        case 0: {  // a click with a tile entry, often on a cell that holds it already
            ed.category = 0;
            ed.paletteIndex = pick(3);
            ed.beginStroke();
            ed.placeAt(pick(4), pick(3));
            break;
        }
        case 1: {  // a held stroke of the left or right button
            ed.category = 0;
            ed.paletteIndex = 1;
            ed.beginStroke();
            const bool erase = pick(2) == 0;
            const int row = pick(3);
            // The stroke covers n + 1 cells, from 1 to 4, along one row. For example, a start
            // column of 2 with n of 3 touches columns 2, 3, 4 and 5. The whole stroke is one
            // action to the model, so the editor must record it as at most one step.
            for (int col = pick(4), n = pick(4); n >= 0; --n, ++col)
                erase ? ed.eraseAt(col, row) : ed.strokeTile(col, row, 1);
            break;
        }
        case 2: {  // placing an object
            // Each pair is a category and a palette index for the object palette.
            const int kinds[][2] = {{1, 0}, {2, 2}, {3, 5}, {4, 12}};
            const auto& k = kinds[pick(4)];
            ed.category = k[0];
            ed.paletteIndex = k[1];
            ed.beginStroke();
            ed.placeAt(pick(20), pick(20));
            // Closes any dialog the placement left open, so the next action runs with no dialog
            // up.
            ed.dialog = DIALOG_NONE;
            break;
        }
        case 3: {  // dragging a shard to another cell
            if (s.shards.empty()) break;
            ed.beginStroke();
            ShardDef& shard = s.shards[pick(static_cast<int>(s.shards.size()))];
            // Three moves of 10 each, with snapshotOnce before every move. The model sees a single
            // change for the whole drag, so only the first snapshotOnce in a stroke may add a
            // step.
            for (int step = 0; step < 3; ++step) {
                ed.snapshotOnce();
                shard.x += 10.0f;
            }
            break;
        }
        case 4: {  // the Stage Settings dialog, sometimes left as it was
            ed.openStageSettings();
            // Either edit may be skipped, or may set the value already there. The commit can then
            // leave the stage unchanged, and the editor must then add no step.
            if (pick(2) == 0) ed.stageNameText = "Stage " + std::to_string(pick(3));
            if (pick(2) == 0) ed.backgroundValue = pick(50);
            ed.commitStageProps();
            break;
        }
        case 5: {  // an enemy's options
            if (s.enemies.empty()) break;
            ed.enemyEditIndex = pick(static_cast<int>(s.enemies.size()));
            // A rate from 1 to 3, which can equal the enemy's current rate.
            ed.enemyFireballsPerSecond = 1 + pick(3);
            ed.commitEnemy();
            break;
        }
        case 6: {  // deleting an object: a step, then the object goes
            // Takes a step before erasing, as a delete does. Because of the || chain, only the
            // first non-empty list loses an object, and nothing happens when all four lists are
            // empty.
            auto erase = [&](auto& list) {
                if (list.empty()) return false;
                ed.pushUndo();
                list.erase(list.begin() + pick(static_cast<int>(list.size())));
                return true;
            };
            erase(s.enemies) || erase(s.decorations) || erase(s.demonTriggers) || erase(s.shards);
            break;
        }
        case 7: ed.undo(); break;
        case 8: ed.redo(); break;
    }
    return kind;
}

}  // namespace

TEST(Undo, RandomEditsMatchAListOfWholeStageStates) {
    // Six seeds of 300 actions each. SCOPED_TRACE tags any failure with its seed, and a failed
    // ASSERT ends the seed at the first mismatch.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EditorBench b;
        LevelEditor& ed = b.editor;
        UndoModel model(ed.stage);
        std::mt19937 rng(seed);
        for (int i = 0; i < 300; ++i) {
            const int kind = randomAction(ed, rng);
            if (kind == 7) {
                EXPECT_EQ(ed.statusText, model.undo() ? "Undo" : "Nothing to undo") << i;
            } else if (kind == 8) {
                EXPECT_EQ(ed.statusText, model.redo() ? "Redo" : "Nothing to redo") << i;
            } else {
                // Every other kind is recorded, including actions that changed nothing; acted()
                // drops those.
                model.acted(ed.stage);
            }
            // A stop at the first mismatch, since every later comparison would inherit it.
            ASSERT_EQ(ed.stage, model.current()) << "action " << i << " kind " << kind;
            ASSERT_EQ(ed.undoStack.size(), model.undoable()) << "action " << i << " kind " << kind;
            ASSERT_EQ(ed.redoStack.size(), model.redoable()) << "action " << i << " kind " << kind;
        }
    }
}

TEST(Undo, FiftyOneActionsLeaveFiftyUndoable) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(1, 0);  // shard
    // Each press in row 0 at a new column adds one shard, giving 51 changing actions.
    for (int i = 0; i < 51; ++i) b.press(i, 0);
    ASSERT_EQ(ed.stage.shards.size(), 51u);
    EXPECT_EQ(ed.undoStack.size(), 50u);
    for (int i = 0; i < 50; ++i) ed.undo();
    EXPECT_EQ(ed.statusText, "Undo");
    EXPECT_EQ(ed.stage.shards.size(), 1u);  // the stage before the first shard is gone
    ed.undo();
    EXPECT_EQ(ed.statusText, "Nothing to undo");
    // A refused undo also marks the status as not ok.
    EXPECT_FALSE(ed.statusOk);
    EXPECT_EQ(ed.stage.shards.size(), 1u);
    for (int i = 0; i < 50; ++i) ed.redo();
    EXPECT_EQ(ed.stage.shards.size(), 51u);
    ed.redo();
    EXPECT_EQ(ed.statusText, "Nothing to redo");
}

TEST(Undo, UndoBringsBackDeletedObjectsAndANewActionEndsRedo) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.enemies.push_back({12, 0, 40.0f, 50.0f});
    ed.stage.movingPlatforms.emplace_back();
    ed.stage.demonTriggers.push_back({150, 290});
    ed.stage.lavaZones.emplace_back();
    const StageData full = ed.stage;

    // Three snapshots for three deletions. The last snapshot covers both the triggers and the lava
    // zones, so the first undo brings back both.
    ed.pushUndo();
    ed.stage.enemies.clear();
    ed.pushUndo();
    ed.stage.movingPlatforms.clear();
    ed.pushUndo();
    ed.stage.demonTriggers.clear();
    ed.stage.lavaZones.clear();
    // Cleared so the next checks show that undo itself raises both flags.
    ed.dirty = false;
    ed.minimapDirty = false;

    ed.undo();
    EXPECT_TRUE(ed.dirty);
    EXPECT_TRUE(ed.minimapDirty);
    EXPECT_EQ(ed.statusText, "Undo");
    EXPECT_TRUE(ed.statusOk);
    ed.undo();
    ed.undo();
    EXPECT_EQ(ed.stage, full);
    ed.dirty = false;
    ed.minimapDirty = false;
    ed.redo();
    EXPECT_TRUE(ed.stage.enemies.empty());
    EXPECT_TRUE(ed.dirty);
    EXPECT_TRUE(ed.minimapDirty);
    EXPECT_EQ(ed.statusText, "Redo");
    // Three undos and one redo leave two steps to redo.
    EXPECT_EQ(ed.redoStack.size(), 2u);

    b.select(1, 0);
    // A new placement is a new step, and it must empty the redo stack.
    b.press(1, 1);
    EXPECT_TRUE(ed.redoStack.empty());
    ed.redo();
    EXPECT_EQ(ed.statusText, "Nothing to redo");
}

TEST(Undo, AStepThatWouldChangeNothingIsSkipped) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.pushUndo();  // a drag that never left its cell
    ed.undo();
    EXPECT_EQ(ed.statusText, "Nothing to undo");
    EXPECT_TRUE(ed.undoStack.empty());

    ed.stage.name = "A";
    // The stack holds snapshots A and B while the stage already reads B. Undo passes over B
    // because it equals the stage, restores A, and leaves the stack empty.
    ed.pushUndo();
    ed.stage.name = "B";
    ed.pushUndo();  // taken, then nothing changed
    ed.undo();
    EXPECT_EQ(ed.stage.name, "A");
    EXPECT_TRUE(ed.undoStack.empty());
}

TEST(Undo, OpenMusicIsAStepOfItsOwn) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.music = "old";
    b.select(1, 0);
    b.press(3, 4);  // a shard
    // The script answers the file prompt. The chosen path is stored as the bare name, with folder
    // and extension gone: "theme".
    setenv(kFilePromptScriptVar, "data/music/theme.mp3\n", 1);
    ed.browseMusic();
    unsetenv(kFilePromptScriptVar);
    ASSERT_EQ(ed.stage.music, "theme");
    // The undos come out in reverse: the music first, then the shard, and each leaves the other
    // untouched.
    ed.undo();
    EXPECT_EQ(ed.stage.music, "old");
    EXPECT_EQ(ed.stage.shards.size(), 1u);
    ed.undo();
    EXPECT_TRUE(ed.stage.shards.empty());
    EXPECT_EQ(ed.stage.music, "old");
    ed.redo();
    ed.redo();
    EXPECT_EQ(ed.stage.music, "theme");
    EXPECT_EQ(ed.stage.shards.size(), 1u);
}

TEST(Undo, NewStageEmptiesBothStacks) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(1, 0);
    b.press(1, 1);
    b.press(2, 1);
    ed.undo();
    ASSERT_FALSE(ed.undoStack.empty());
    ASSERT_FALSE(ed.redoStack.empty());
    // The toolbar action run here starts a new stage. DISCARD answers its question about the
    // unsaved changes.
    setenv(kFilePromptScriptVar, "DISCARD\n", 1);  // the unsaved changes
    ed.doToolbarAction(0);
    unsetenv(kFilePromptScriptVar);
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_TRUE(ed.redoStack.empty());
    ed.undo();
    EXPECT_EQ(ed.statusText, "Nothing to undo");
}
