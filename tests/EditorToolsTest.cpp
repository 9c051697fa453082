/*
 * Drives the level editor through EditorBench to check how screen pixels map to grid cells and how
 * each palette tool changes the stage. Most tests pick a palette category and row with select,
 * click a cell with press, then check the stage data, the dirty flags, the undo stack, the status
 * text and the captured log lines. The expectations fix the rules a change must keep: a click that
 * alters nothing adds no undo step, a drag stroke adds one step at its first change, and the
 * scroll, moving-platform and stage-settings entries only open a dialog when pressed.
 */
#include <gtest/gtest.h>

#include "core/Enemies.h"
#include "tests/EditorBench.h"

using editortest::countLines;
using editortest::EditorBench;
using editortest::logTexts;

namespace {

// Joined into the expected demon-trigger status line between its two phrases.
const std::string kDash = "\xE2\x80\x94";

// Builds a scroll with only its id set, so a test can seed the stage with existing ids and check
// which id the scroll tool proposes next.
ScrollDef scrollWithId(const std::string& id) {
    ScrollDef s;
    s.id = id;
    return s;
}

}  // namespace

// The expectations fit col = (x - 222 + scrollX) / zoom and row = (y - 50 + scrollY) / zoom: at
// zoom 6, (222, 50) gives 60 / 6 = 10 and 12 / 6 = 2, and (228, 56) gives 66 / 6 = 11 and 18 / 6 =
// 3.
TEST(EditorTools, ScreenCellsAndTheMapArea) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.zoom = 6;
    ed.scrollX = 60;
    ed.scrollY = 12;
    int col = 0, row = 0;
    EXPECT_TRUE(ed.screenToCell(222, 50, col, row));
    EXPECT_EQ(col, 10);
    EXPECT_EQ(row, 2);
    ed.screenToCell(227, 55, col, row);  // 5 px into the cell: still the same one
    EXPECT_EQ(col, 10);
    EXPECT_EQ(row, 2);
    ed.screenToCell(228, 56, col, row);
    EXPECT_EQ(col, 11);
    EXPECT_EQ(row, 3);

    // The grid is 448 columns by 218 rows, so 447 and 217 are the last valid indices and any
    // negative index is out.
    struct Cell {
        int col, row;
        bool in;
    } cells[] = {{0, 0, true}, {447, 217, true}, {448, 0, false}, {0, 218, false}, {-1, 5, false}, {5, -1, false}};
    for (const Cell& c : cells) EXPECT_EQ(LevelEditor::inBounds(c.col, c.row), c.in) << c.col << "," << c.row;

    // The map area spans x 222 to 1037 and y 50 to 699 inclusive; each case sits on or just past
    // one edge.
    struct Point {
        int x, y;
        bool in;
    } points[] = {{222, 50, true}, {1037, 699, true}, {221, 300, false}, {1038, 300, false},
                  {500, 49, false}, {500, 700, false}};
    for (const Point& p : points) EXPECT_EQ(ed.isInMapArea(p.x, p.y), p.in) << p.x << "," << p.y;
}

// Each non-air row of palette category 0 gets a fresh bench, so undo and log counts start from
// zero for every row.
TEST(EditorTools, EveryTileRowPaintsItsCodeAndLogsIt) {
    // Rows 3 and 8 paint codes 7 and 8, which paintTile logs as OTHER while the palette logs ROPE
    // PLT and ROPE; the other rows' two names match.
    struct Row {
        int index;
        uint8_t code;
        const char* kind;   // paintTile's name of the code
        const char* label;  // the palette's
    } rows[] = {{1, 1, "SOLID", "SOLID"}, {2, 2, "PLATFORM", "PLATFORM"}, {3, 7, "OTHER", "ROPE PLT"},
                {4, 3, "COVER", "COVER"}, {5, 4, "CRATE", "CRATE"},       {6, 5, "EXIT", "EXIT"},
                {7, 6, "LAVA", "LAVA"},   {8, 8, "OTHER", "ROPE"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EditorBench b;
        LevelEditor& ed = b.editor;
        b.select(0, r.index);
        b.press(12, 34);
        // tiles is indexed [row][col], so the click at column 12, row 34 lands in tiles[34][12].
        EXPECT_EQ(ed.stage.tiles[34][12], r.code);
        EXPECT_TRUE(ed.dirty);
        EXPECT_TRUE(ed.minimapDirty);
        EXPECT_EQ(ed.undoStack.size(), 1u);
        const auto log = logTexts();
        // paintTile names the kind, placement the palette row: one line each.
        const std::string kindLine = std::string("[UX]   TILE placed: ") + r.kind + " at col=12 row=34";
        const std::string labelLine = std::string("[UX]   TILE placed: ") + r.label + " at col=12 row=34";
        // When both names agree the two lines are identical, so one placement counts as two
        // matching lines.
        if (kindLine == labelLine) {
            EXPECT_EQ(countLines(log, kindLine), 2);
        } else {
            EXPECT_EQ(countLines(log, kindLine), 1);
            EXPECT_EQ(countLines(log, labelLine), 1);
        }

        // AIR erases it again.
        b.select(0, 0);
        // Row 0 is AIR: painting it over the tile is a second undo step and logs an ERASE line
        // instead of a placement.
        b.press(12, 34);
        EXPECT_EQ(ed.stage.tiles[34][12], 0);
        EXPECT_EQ(ed.undoStack.size(), 2u);
        EXPECT_EQ(countLines(logTexts(), "[UX]   ERASE at col=12 row=34"), 1);
    }
}

// Repainting a cell with the code it already holds must leave the undo stack and the dirty flag
// untouched, though the click is still logged.
TEST(EditorTools, ACellThatAlreadyHoldsTheTileIsNoChange) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);
    b.press(3, 4);
    // Cleared by hand so the second click can be seen not to set it again.
    ed.dirty = false;
    b.press(3, 4);
    EXPECT_EQ(ed.undoStack.size(), 1u);  // no second step
    EXPECT_FALSE(ed.dirty);
    // The count of three comes from two clicks, of which only the first changes the cell.
    EXPECT_EQ(countLines(logTexts(), "[UX]   TILE placed: SOLID at col=3 row=4"), 3);  // two clicks, one change

    // Cells outside the 448 by 218 grid are ignored: no change, no log line, no dirty flag.
    ed.paintTile(448, 0, 1);  // outside the grid: nothing, no line
    ed.paintTile(0, -1, 1);
    EXPECT_EQ(countLines(logTexts(), "[UX]   TILE placed: SOLID at col=448 row=0"), 0);
    EXPECT_FALSE(ed.dirty);
}

// A stroke records one undo snapshot when it first changes a cell, so the press on an already
// solid cell opens no step and columns 3 to 7 share the step taken at column 3.
TEST(EditorTools, AStrokeIsOneUndoStepTakenAtItsFirstChange) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.tiles[0][2] = 1;
    b.select(0, 1);
    b.press(2, 0);  // already solid: no step yet
    EXPECT_TRUE(ed.undoStack.empty());
    for (int col = 3; col < 8; ++col) ed.strokeTile(col, 0, 1);
    ed.strokeTile(500, 0, 1);  // off the grid
    EXPECT_EQ(ed.undoStack.size(), 1u);
    // Cells painted by strokeTile while the button is held write no log line.
    EXPECT_EQ(countLines(logTexts(), "[UX]   TILE placed: SOLID at col=3 row=0"), 0);  // held strokes are quiet

    // The right button's stroke: the press is logged, the cells passed over are not.
    ed.beginStroke();
    // eraseAt after beginStroke mirrors the right button: only the first erase, column 3, is
    // logged, as both an ERASE and an AIR placement line; column 9 is already air and changes
    // nothing.
    ed.eraseAt(3, 0);
    ed.eraseAt(4, 0);
    ed.eraseAt(9, 0);  // air already
    EXPECT_EQ(ed.undoStack.size(), 2u);
    const auto log = logTexts();
    EXPECT_EQ(countLines(log, "[UX]   ERASE tile at col=3 row=0"), 1);
    EXPECT_EQ(countLines(log, "[UX]   TILE placed: AIR at col=3 row=0"), 1);
    EXPECT_EQ(countLines(log, "[UX]   ERASE tile at col=4 row=0"), 0);

    // The first undo reverts the erase stroke as a whole, so columns 3 to 7 come back together
    // with column 2, which was solid before any stroke.
    ed.undo();
    for (int col = 2; col < 8; ++col) EXPECT_EQ(ed.stage.tiles[0][col], 1) << col;
    // The second undo reverts the paint stroke to its state before the first change: column 3 is
    // air again and the pre-set column 2 stays solid.
    ed.undo();
    EXPECT_EQ(ed.stage.tiles[0][3], 0);
    EXPECT_EQ(ed.stage.tiles[0][2], 1);

    // A stroke that changes nothing takes no step.
    ed.redoStack.clear();
    ed.beginStroke();
    // Both cells are air, so the stroke changes nothing and the undo stack, emptied by the two
    // undos, stays empty.
    ed.eraseAt(100, 100);
    ed.eraseAt(101, 100);
    EXPECT_EQ(ed.undoStack.size(), 0u);
}

TEST(EditorTools, ItemsTriggersDecorationsAndEnemiesArePlacedAtTheCell) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    // The expected id SC08 follows the highest existing number, SC07, not the count of two
    // scrolls.
    ed.stage.scrolls = {scrollWithId("SC01"), scrollWithId("SC07")};

    // Shard: at the cell's centre, named by the shard rule, one step.
    b.select(1, 0);
    // Cells are 10 units square: cell (7, 9) gives the centre (7*10 + 5, 9*10 + 5) = (75, 95);
    // shard ids count up as SH1, SH2.
    b.press(7, 9);
    ASSERT_EQ(ed.stage.shards.size(), 1u);
    EXPECT_EQ(ed.stage.shards[0].id, "SH1");
    EXPECT_FLOAT_EQ(ed.stage.shards[0].x, 75.0f);
    EXPECT_FLOAT_EQ(ed.stage.shards[0].y, 95.0f);
    EXPECT_EQ(ed.statusText, "Shard SH1 placed");
    EXPECT_EQ(ed.undoStack.size(), 1u);
    b.press(8, 9);
    EXPECT_EQ(ed.stage.shards[1].id, "SH2");
    EXPECT_EQ(ed.undoStack.size(), 2u);

    // Scroll: only the dialog opens; the commit adds it.
    ed.scrollEditIndex = 0;  // left over from an earlier edit
    b.select(1, 1);
    b.press(4, 5);
    EXPECT_EQ(ed.dialog, DIALOG_SCROLL);
    EXPECT_EQ(ed.scrollIdText, "SC08");
    EXPECT_EQ(ed.pendingCol, 4);
    EXPECT_EQ(ed.pendingRow, 5);
    EXPECT_EQ(ed.stage.scrolls.size(), 2u);
    EXPECT_EQ(ed.undoStack.size(), 2u);
    ed.scrollLine1Text = "Mind the lava";
    // The commit, not the press, adds the scroll at the pending cell's corner (4*10, 5*10) = (40,
    // 50) and pushes the undo step.
    EXPECT_TRUE(ed.commitScroll());
    ASSERT_EQ(ed.stage.scrolls.size(), 3u);  // a new scroll, not an edit of scroll 0
    EXPECT_EQ(ed.stage.scrolls[2].id, "SC08");
    EXPECT_EQ(ed.stage.scrolls[2].line1, "Mind the lava");
    EXPECT_FLOAT_EQ(ed.stage.scrolls[2].x, 40.0f);
    EXPECT_FLOAT_EQ(ed.stage.scrolls[2].y, 50.0f);
    EXPECT_EQ(ed.statusText, "Scroll SC08 placed");
    EXPECT_EQ(ed.undoStack.size(), 3u);
    ed.dialog = DIALOG_NONE;

    // Demon trigger: 50 px right and 90 px below the cell, demon on, dialog
    // open on the new trigger whatever an earlier dialog left in its buffers.
    ed.triggerMode = 1;
    ed.triggerRandom = true;
    ed.triggerLevel = 4;
    ed.secondsText = "12";
    ed.focus = 1;
    b.select(2, 2);
    b.press(10, 20);
    ASSERT_EQ(ed.stage.demonTriggers.size(), 1u);
    const DemonTrigger& t = ed.stage.demonTriggers[0];
    // The trigger sits at (10*10 + 50, 20*10 + 90) = (150, 290); placing it also switches the
    // stage's demon on.
    EXPECT_FLOAT_EQ(t.x, 150.0f);
    EXPECT_FLOAT_EQ(t.y, 290.0f);
    EXPECT_EQ(t.mode, 0);
    EXPECT_FLOAT_EQ(t.seconds, 30.0f);
    EXPECT_FALSE(t.random);
    EXPECT_EQ(t.level, 1);
    EXPECT_TRUE(ed.stage.demonEnabled);
    EXPECT_EQ(ed.dialog, DIALOG_DEMON_TRIGGER);
    EXPECT_EQ(ed.triggerEditIndex, 0);
    EXPECT_EQ(ed.secondsText, "30");
    EXPECT_EQ(ed.triggerMode, 0);
    EXPECT_FALSE(ed.triggerRandom);
    EXPECT_EQ(ed.triggerLevel, 1);
    EXPECT_EQ(ed.focus, 0);
    EXPECT_EQ(ed.statusText, "Demon trigger placed " + kDash + " configure settings");
    EXPECT_EQ(ed.undoStack.size(), 4u);
    ed.dialog = DIALOG_NONE;

    // Decoration: behind the tiles at the cell's corner; row 53 is the lava glow.
    b.select(3, 53);
    // Decoration row 53 is bg_lava_glow, placed at the corner (60, 20) and flagged behind the
    // tiles.
    b.press(6, 2);
    ASSERT_EQ(ed.stage.decorations.size(), 1u);
    EXPECT_EQ(ed.stage.decorations[0].kind, "bg_lava_glow");
    EXPECT_FLOAT_EQ(ed.stage.decorations[0].x, 60.0f);
    EXPECT_FLOAT_EQ(ed.stage.decorations[0].y, 20.0f);
    EXPECT_TRUE(ed.stage.decorations[0].behindTiles);
    EXPECT_EQ(ed.statusText, "Deco bg_lava_glow placed");

    // Enemy: the row is the type; the spawn defaults; the cell's corner.
    b.select(4, 45);
    // The enemy row is used as the type directly; cell (30, 40) gives the corner (300, 400), with
    // pattern 0 and range 80 as defaults.
    b.press(30, 40);
    ASSERT_EQ(ed.stage.enemies.size(), 1u);
    const EnemySpawn& e = ed.stage.enemies[0];
    EXPECT_EQ(e.type, 45);
    EXPECT_EQ(e.pattern, 0);
    EXPECT_FLOAT_EQ(e.x, 300.0f);
    EXPECT_FLOAT_EQ(e.y, 400.0f);
    EXPECT_FLOAT_EQ(e.range, 80.0f);
    EXPECT_EQ(e, EnemySpawn({45, 0, 300.0f, 400.0f}));
    EXPECT_EQ(ed.statusText, std::string("Placed ") + kEnemyTypes[45].name);
    // Six steps: two shards, the committed scroll, the trigger, the decoration and the enemy.
    EXPECT_EQ(ed.undoStack.size(), 6u);

    // A row outside the list places nothing.
    const StageData before = ed.stage;
    // Row 2 of the items category and row -1 of the enemy category match no entry, so the stage
    // still equals the copy and no step is added.
    b.select(1, 2);
    b.press(1, 1);
    b.select(4, -1);
    b.press(1, 1);
    EXPECT_EQ(ed.stage, before);
    EXPECT_EQ(ed.undoStack.size(), 6u);
}

// The moving-platform entry arms an endpoint click instead of adding a platform: point A is the
// cell's corner (50, 60), point B sits 30 units right for the default width of 3, and the stale
// speed and edit index are reset.
TEST(EditorTools, MovingPlatformAndStageSettingsEntriesOnlyOpenTheirDialogs) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.platformEditIndex = 0;
    ed.platformSpeed = 99.0f;
    b.select(2, 1);
    b.press(5, 6);
    EXPECT_TRUE(ed.endpointPending);
    EXPECT_EQ(ed.platformEditIndex, -1);
    EXPECT_FLOAT_EQ(ed.pointAX, 50.0f);
    EXPECT_FLOAT_EQ(ed.pointAY, 60.0f);
    EXPECT_FLOAT_EQ(ed.pointBX, 80.0f);
    EXPECT_FLOAT_EQ(ed.pointBY, 60.0f);
    EXPECT_FLOAT_EQ(ed.platformSpeed, 30.0f);
    EXPECT_EQ(ed.speedText, "30");
    EXPECT_EQ(ed.platformWidth, 3);
    EXPECT_EQ(ed.widthText, "3");
    EXPECT_EQ(ed.statusText, "Click map to set platform endpoint, or ESC to use defaults");
    EXPECT_TRUE(ed.stage.movingPlatforms.empty());
    EXPECT_TRUE(ed.undoStack.empty());

    // The stage-settings dialog opens with the current name copied into its text field and records
    // no undo step.
    ed.stage.name = "Ash Road";
    b.select(2, 0);
    b.press(5, 6);
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    EXPECT_EQ(ed.stageNameText, "Ash Road");
    EXPECT_TRUE(ed.undoStack.empty());
}
