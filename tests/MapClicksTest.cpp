/*
 * Drives a LevelEditor with synthetic mouse and key events and checks what the map area does with
 * them: which palette entry or object a press reaches, how held buttons paint and erase, how drags
 * and context menus behave, and how each change becomes one undo step. Each test builds its own
 * EditorBench, or a WindowedEditor where a real window is needed for file prompts or drawing.
 * Screen points are chosen from the geometry comment above, and the expected world values follow
 * from it. Every assertion reads editor fields directly: stage lists, dialog and drag flags, undo
 * and redo stacks, status text and log lines.
 */
#include <gtest/gtest.h>

#include <functional>

#include "editor/StageWriter.h"
#include "tests/EditorEvents.h"

using editortest::click;
using editortest::EditorBench;
using editortest::key;
using editortest::logTexts;
using editortest::motion;
using editortest::press;
using editortest::PromptScript;
using editortest::release;
using editortest::text;
using editortest::WindowedEditor;

// At zoom 6 and scroll (0, 0) cell (col, row) covers the screen from
// (222 + 6 col, 50 + 6 row), and a world point (wx, wy) lies at
// (222 + 0.6 wx, 50 + 0.6 wy).

namespace {

// (285 - 222) / 6 = 10.5 and (173 - 50) / 6 = 20.5, so the point sits mid-cell, and ±3 px stays in
// cell (10, 20); as a world point it is (105, 205).
constexpr int kX = 285, kY = 173;  // inside cell (10, 20)

// Gives a scroll fixed line texts so that dialog buffers loaded from it can be checked against
// "first" and "third".
ScrollDef scrollAt(const std::string& id, float x, float y) {
    ScrollDef s;
    s.id = id;
    s.line1 = "first";
    s.line2 = "second";
    s.line3 = "third";
    s.x = x;
    s.y = y;
    return s;
}

// Speed, width and id differ from what a fresh placement uses (30, 3), so the tests can tell an
// existing platform's values from new ones and check that a new id is this one plus 1.
MovingPlatformDef platform(float x0, float y0, float x1, float y1) {
    MovingPlatformDef p;
    p.x0 = x0;
    p.y0 = y0;
    p.x1 = x1;
    p.y1 = y1;
    p.speed = 42.7f;
    p.widthTiles = 5;
    p.id = 3;
    return p;
}

}  // namespace

TEST(MapClicks, LeftPressPlacesTheSelectedEntryOfEachCategory) {
    struct Case {
        int category, index;
        std::function<void(const LevelEditor&)> check;
    } cases[] = {
        {0, 1, [](const LevelEditor& ed) { EXPECT_EQ(ed.stage.tiles[20][10], 1); }},
        {1, 0, [](const LevelEditor& ed) {
             ASSERT_EQ(ed.stage.shards.size(), 1u);
             // A shard takes the press's world point unsnapped: (105, 205), not the cell corner
             // (100, 200).
             EXPECT_EQ(ed.stage.shards[0].x, 105.0f);
             EXPECT_EQ(ed.stage.shards[0].y, 205.0f);
         }},
        {1, 1, [](const LevelEditor& ed) {
             EXPECT_EQ(ed.dialog, DIALOG_SCROLL);
             EXPECT_EQ(ed.pendingCol, 10);
             EXPECT_FALSE(ed.leftHeld);  // the press that opened it paints nothing more
         }},
        {2, 2, [](const LevelEditor& ed) {
             ASSERT_EQ(ed.stage.demonTriggers.size(), 1u);
             EXPECT_EQ(ed.stage.demonTriggers[0].x, 150.0f);
             EXPECT_EQ(ed.dialog, DIALOG_DEMON_TRIGGER);
             EXPECT_FALSE(ed.leftHeld);
         }},
        {3, 0, [](const LevelEditor& ed) {
             ASSERT_EQ(ed.stage.decorations.size(), 1u);
             EXPECT_EQ(ed.stage.decorations[0].kind, "skull");
             // y 200 is row 20 times 10 world units, the top of the cell, while the press itself
             // was at world y 205.
             EXPECT_EQ(ed.stage.decorations[0].y, 200.0f);
         }},
        {4, 45, [](const LevelEditor& ed) {
             ASSERT_EQ(ed.stage.enemies.size(), 1u);
             // The enemy type equals the palette row chosen, 45 here and 79 for the list's last
             // row below.
             EXPECT_EQ(ed.stage.enemies[0].type, 45);
         }},
        {4, 79, [](const LevelEditor& ed) {  // the list's last row
             ASSERT_EQ(ed.stage.enemies.size(), 1u);
             EXPECT_EQ(ed.stage.enemies[0].type, 79);
         }},
    };
    // A fresh bench per case keeps one category's placement from showing up in the next case's
    // checks.
    for (const Case& c : cases) {
        EditorBench b;
        b.select(c.category, c.index);
        b.editor.handleEvent(press(kX, kY));
        SCOPED_TRACE(testing::Message() << "category " << c.category << " row " << c.index);
        c.check(b.editor);
    }
}

TEST(MapClicks, MovingPlatformTakesItsEndFromTheNextClick) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(2, 1);
    click(ed, kX, kY);
    ASSERT_TRUE(ed.endpointPending);
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    // 222 + 120 + 2 = 344 and 50 + 210 + 2 = 262 lie 2 px inside cell (20, 35), whose corner is
    // world (200, 350).
    click(ed, 222 + 6 * 20 + 2, 50 + 6 * 35 + 2);  // cell (20, 35): its top-left corner
    EXPECT_FALSE(ed.endpointPending);
    EXPECT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
    // Point A is snapped to the top-left corner of cell (10, 20), even though the press was at
    // world (105, 205).
    EXPECT_EQ(ed.pointAX, 100.0f);
    EXPECT_EQ(ed.pointAY, 200.0f);
    EXPECT_EQ(ed.pointBX, 200.0f);
    EXPECT_EQ(ed.pointBY, 350.0f);
    EXPECT_EQ(ed.statusText, "Set platform endpoint \xE2\x80\x94 edit in dialog");
    EXPECT_FALSE(ed.leftHeld);
}

// The wait for a platform's second point ends with its stage, however the
// next stage comes; a change of palette row or category does not end it.
TEST(MapClicks, APendingPlatformEndsWithItsStage) {
    struct Case {
        const char* what;
        std::function<void(LevelEditor&)> between;
        bool stillPending;
    } cases[] = {
        {"Ctrl+O", [](LevelEditor& ed) { ed.handleEvent(key(SDLK_o, KMOD_LCTRL)); }, false},
        {"OPEN button", [](LevelEditor& ed) { click(ed, 450, 20); }, false},
        {"Ctrl+N", [](LevelEditor& ed) { ed.handleEvent(key(SDLK_n, KMOD_LCTRL)); }, false},
        {"first tab", [](LevelEditor& ed) { click(ed, 40, 20); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowedEditor w;
        LevelEditor& ed = w.editor;
        // An empty stage file that the scripted prompt below names, so that Ctrl+O and the OPEN
        // button have a stage to load.
        ASSERT_TRUE(writeLevelFile(StageData{}, "data/other.dat"));
        PromptScript script("data/other.dat\n");
        ed.category = 2;
        ed.paletteIndex = 1;  // MOVING PLAT
        click(ed, kX, kY);    // point A at cell (10, 20)
        ASSERT_TRUE(ed.endpointPending);
        // Loading a file or starting a new stage must drop the pending point A; switching tabs
        // must keep it.
        c.between(ed);
        EXPECT_EQ(ed.endpointPending, c.stillPending);

        // When the wait was kept, this click completes the platform; otherwise it becomes point A
        // of a new placement at world (200, 350).
        click(ed, 222 + 6 * 20 + 2, 50 + 6 * 35 + 2);  // cell (20, 35)
        if (c.stillPending) {
            EXPECT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
            EXPECT_EQ(ed.pointAX, 100.0f);
            EXPECT_EQ(ed.pointBX, 200.0f);
            EXPECT_EQ(ed.pointBY, 350.0f);
        } else {  // the click starts a platform of the new stage's own
            EXPECT_EQ(ed.dialog, DIALOG_NONE);
            EXPECT_TRUE(ed.endpointPending);
            EXPECT_EQ(ed.pointAX, 200.0f);
            EXPECT_EQ(ed.pointAY, 350.0f);
        }
    }
}

// A platform's dialog opened while a placement waits for its second point
// fills the buffers that placement holds, so it ends the wait; closing that
// dialog unsaved leaves its platform as it was. The next clicks place a
// platform of their own.
TEST(MapClicks, AnotherPlatformsDialogEndsAWaitingPlacement) {
    // Its middle is world (200, 200), which maps to 222 + 120 = 342 and 50 + 120 = 170 on screen.
    const MovingPlatformDef first = platform(100.0f, 200.0f, 300.0f, 200.0f);
    constexpr int kBodyX = 342, kBodyY = 170;  // its middle, world (200, 200)
    auto bodyClick = [](LevelEditor& ed) { click(ed, kBodyX, kBodyY); };
    auto menuEdit = [](LevelEditor& ed) {
        click(ed, kBodyX, kBodyY, SDL_BUTTON_RIGHT);
        ASSERT_TRUE(ed.menuOpen);
        const SDL_Point menu = ed.contextMenuOrigin();
        // menu.y + 25 falls in the first row (a 20 px title, then rows 22 px high), which for a
        // platform's menu opens its dialog.
        click(ed, menu.x + 10, menu.y + 25);  // Edit
    };
    auto esc = [](LevelEditor& ed) { ed.handleEvent(key(SDLK_ESCAPE)); };
    auto cancel = [](LevelEditor& ed) { click(ed, 420, 465); };
    struct Case {
        const char* what;
        std::function<void(LevelEditor&)> open, close;
    } cases[] = {
        {"body click, Esc", bodyClick, esc},
        {"body click, CANCEL", bodyClick, cancel},
        {"menu Edit, Esc", menuEdit, esc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorBench b;
        LevelEditor& ed = b.editor;
        ed.stage.movingPlatforms = {first};
        b.select(2, 1);       // MOVING PLAT
        // (285, 293) is cell (10, 40), so the waiting point A is world (100, 400).
        click(ed, 285, 293);  // point A at cell (10, 40)
        ASSERT_TRUE(ed.endpointPending);

        c.open(ed);
        ASSERT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
        EXPECT_EQ(ed.platformEditIndex, 0);
        // pointAY now reads the existing platform's 200, not the waiting 400: the dialog has
        // overwritten the buffers of the placement.
        EXPECT_EQ(ed.pointAY, 200.0f);
        EXPECT_FALSE(ed.endpointPending);
        c.close(ed);
        EXPECT_EQ(ed.dialog, DIALOG_NONE);
        EXPECT_EQ(ed.platformEditIndex, -1);

        // 405 gives (405 - 222) / 6 = 30.5, so cell 30, world (300, 400); the click at 525 below
        // gives cell 50, world (500, 400).
        click(ed, 405, 293);  // cell (30, 40): a new first point, no dialog
        EXPECT_EQ(ed.dialog, DIALOG_NONE);
        EXPECT_TRUE(ed.endpointPending);
        click(ed, 525, 293);  // cell (50, 40)
        ASSERT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
        EXPECT_EQ(ed.platformEditIndex, -1);
        // Return saves the dialog; with platformEditIndex -1 the result is appended, not written
        // over platform 0.
        ed.handleEvent(key(SDLK_RETURN));

        ASSERT_EQ(ed.stage.movingPlatforms.size(), 2u);
        const MovingPlatformDef& kept = ed.stage.movingPlatforms[0];
        EXPECT_EQ(kept.x0, 100.0f);
        EXPECT_EQ(kept.y0, 200.0f);
        EXPECT_EQ(kept.x1, 300.0f);
        EXPECT_EQ(kept.y1, 200.0f);
        EXPECT_EQ(kept.speed, first.speed);
        EXPECT_EQ(kept.widthTiles, first.widthTiles);
        const MovingPlatformDef& added = ed.stage.movingPlatforms[1];
        EXPECT_EQ(added.x0, 300.0f);
        EXPECT_EQ(added.y0, 400.0f);
        EXPECT_EQ(added.x1, 500.0f);
        EXPECT_EQ(added.y1, 400.0f);
        // The appended platform's id is 4, one past the existing platform's id of 3.
        EXPECT_EQ(added.speed, 30.0f);  // the placement's own defaults
        EXPECT_EQ(added.widthTiles, 3);
        EXPECT_EQ(added.id, first.id + 1);
    }
}

TEST(MapClicks, RightPressErasesAndMiddlePressTakesNoUndoStep) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.tiles[20][10] = 3;
    // A right press erases at once, before any release, and logs the erase with the cell's column
    // and row.
    ed.handleEvent(press(kX, kY, SDL_BUTTON_RIGHT));
    EXPECT_EQ(ed.stage.tiles[20][10], 0);
    EXPECT_EQ(ed.undoStack.size(), 1u);
    EXPECT_EQ(logTexts().back(), "[UX]   ERASE tile at col=10 row=20");
    ed.handleEvent(release(kX, kY, SDL_BUTTON_RIGHT));
    // After the undo there is one redo step; the middle press below must leave it alone.
    ed.undo();
    ASSERT_EQ(ed.redoStack.size(), 1u);

    b.select(0, 1);
    // With SOLID selected, the middle button paints nothing at the press or along the drag, so
    // tile (20, 10) keeps the 3 that the undo restored.
    ed.handleEvent(press(kX, kY, SDL_BUTTON_MIDDLE));
    ed.handleEvent(motion(kX + 12, kY));
    ed.handleEvent(release(kX + 12, kY, SDL_BUTTON_MIDDLE));
    EXPECT_EQ(ed.stage.tiles[20][10], 3);
    EXPECT_EQ(ed.stage.tiles[20][12], 0);
    EXPECT_EQ(ed.redoStack.size(), 1u);  // no new step cleared it
    EXPECT_EQ(ed.undoStack.size(), 0u);
}

TEST(MapClicks, AHeldButtonPaintsOrErasesOneUndoStepPerStroke) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);  // SOLID
    ed.handleEvent(press(kX, kY));
    // Each motion moves 6 px, one cell, so the stroke covers columns 10 to 14.
    for (int i = 1; i <= 4; ++i) ed.handleEvent(motion(kX + 6 * i, kY));
    ed.handleEvent(release(kX + 24, kY));
    for (int col = 10; col <= 14; ++col) EXPECT_EQ(ed.stage.tiles[20][col], 1) << col;
    ed.handleEvent(motion(kX + 30, kY));  // released: no paint
    EXPECT_EQ(ed.stage.tiles[20][15], 0);
    EXPECT_EQ(ed.undoStack.size(), 1u);

    // A second stroke: right button, erasing two of the five.
    ed.handleEvent(press(kX + 6, kY, SDL_BUTTON_RIGHT));
    ed.handleEvent(motion(kX + 12, kY));
    ed.handleEvent(release(kX + 12, kY, SDL_BUTTON_RIGHT));
    EXPECT_EQ(ed.stage.tiles[20][11], 0);
    EXPECT_EQ(ed.stage.tiles[20][12], 0);
    EXPECT_EQ(ed.undoStack.size(), 2u);

    // The first Ctrl+Z undoes only the erase stroke; the second undoes the whole paint stroke.
    ed.handleEvent(key(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(ed.stage.tiles[20][11], 1);
    EXPECT_EQ(ed.stage.tiles[20][10], 1);
    ed.handleEvent(key(SDLK_z, KMOD_LCTRL));
    for (int col = 10; col <= 14; ++col) EXPECT_EQ(ed.stage.tiles[20][col], 0) << col;

    // A press that began outside the map never paints when dragged in.
    ed.handleEvent(press(100, 300));
    ed.handleEvent(motion(kX, kY));
    EXPECT_EQ(ed.stage.tiles[20][10], 0);
}

TEST(MapClicks, AFastStrokeFillsEveryCellOnItsPathAsOneUndoStep) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);  // SOLID
    // One motion event ten cells on, then one diagonal across five more.
    ed.handleEvent(press(kX, kY));
    // A single jump of 60 px, ten cells, to column 20 still fills every column from 10 to 20.
    ed.handleEvent(motion(kX + 60, kY));
    // kY + 30 is row 25, so this diagonal runs from (20, 20) to (25, 25), one cell per step.
    ed.handleEvent(motion(kX + 90, kY + 30));
    ed.handleEvent(release(kX + 90, kY + 30));
    for (int col = 10; col <= 20; ++col) EXPECT_EQ(ed.stage.tiles[20][col], 1) << col;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(ed.stage.tiles[20 + i][20 + i], 1) << i;
        EXPECT_EQ(ed.stage.tiles[20 + i][19 + i], 0) << i;  // a line, not a broad brush
        EXPECT_EQ(ed.stage.tiles[19 + i][20 + i], 0) << i;
    }
    EXPECT_EQ(ed.undoStack.size(), 1u);

    // The right button's stroke erases its whole path the same way.
    ed.handleEvent(press(kX + 6, kY, SDL_BUTTON_RIGHT));
    // From column 11 to (339 - 222) / 6 = 19.5, column 19: the erase stops short of columns 10 and
    // 20.
    ed.handleEvent(motion(kX + 54, kY));
    ed.handleEvent(release(kX + 54, kY, SDL_BUTTON_RIGHT));
    for (int col = 11; col <= 19; ++col) EXPECT_EQ(ed.stage.tiles[20][col], 0) << col;
    EXPECT_EQ(ed.stage.tiles[20][10], 1);
    EXPECT_EQ(ed.stage.tiles[20][20], 1);
    EXPECT_EQ(ed.undoStack.size(), 2u);
    ed.undo();
    for (int col = 10; col <= 20; ++col) EXPECT_EQ(ed.stage.tiles[20][col], 1) << col;
    ed.undo();
    EXPECT_EQ(filledCellCount(ed.stage.tiles), 0);

    // Dragged out over the vertical scrollbar and beyond, the stroke paints up
    // to the last column the view shows (133, x 1020..1023) and nothing hidden.
    ed.handleEvent(press(900, 300));  // cell (113, 41)
    ed.handleEvent(motion(1200, 300));
    ed.handleEvent(release(1200, 300));
    for (int col = 113; col <= 133; ++col) EXPECT_EQ(ed.stage.tiles[41][col], 1) << col;
    // Columns 113 to 133 make 21 tiles; nothing is painted past the visible edge.
    EXPECT_EQ(filledCellCount(ed.stage.tiles), 21);
}

TEST(MapClicks, UndoOrRedoUnderAHeldButtonEndsTheStroke) {
    struct Case {
        Uint8 button;
        SDL_Keycode step;  // with Ctrl
        const char* what;
    } cases[] = {
        {SDL_BUTTON_LEFT, SDLK_z, "paint, undo"},
        {SDL_BUTTON_RIGHT, SDLK_z, "erase, undo"},
        {SDL_BUTTON_LEFT, SDLK_y, "paint, redo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorBench b;
        LevelEditor& ed = b.editor;
        const bool erase = c.button == SDL_BUTTON_RIGHT;
        b.select(0, 1);  // SOLID
        if (erase) ed.stage.tiles[20].fill(1);
        const TileGrid before = ed.stage.tiles;
        if (c.step == SDLK_y) {
            // Something to redo, and a press on a cell that already holds the
            // tile, which changes nothing and so keeps it.
            click(ed, 222 + 6 * 40, 50 + 6 * 40);
            ed.undo();
            ed.stage.tiles[20][10] = 1;
        }
        ed.handleEvent(press(kX, kY, c.button));
        // The step is taken while the button is still down; the following motion and release must
        // then paint nothing.
        ed.handleEvent(key(c.step, KMOD_LCTRL));
        const TileGrid afterStep = ed.stage.tiles;
        const size_t steps = ed.undoStack.size();
        for (int i = 1; i <= 10; ++i) ed.handleEvent(motion(kX + 6 * i, kY));
        ed.handleEvent(release(kX + 60, kY, c.button));
        EXPECT_TRUE(ed.stage.tiles == afterStep);  // the button no longer paints
        EXPECT_EQ(ed.undoStack.size(), steps);

        // A new stroke is an undo step of its own.
        ed.handleEvent(press(kX, kY, c.button));
        ed.handleEvent(motion(kX + 60, kY));
        ed.handleEvent(release(kX + 60, kY, c.button));
        // Column 15 lies between the new stroke's ends at columns 10 and 20.
        EXPECT_EQ(ed.stage.tiles[20][15], erase ? 0 : 1);
        ed.handleEvent(key(SDLK_z, KMOD_LCTRL));
        EXPECT_EQ(ed.statusText, "Undo");
        EXPECT_TRUE(ed.stage.tiles == afterStep);
        if (c.step == SDLK_z) {
            // For the undo cases, afterStep is the grid from before the press, because Ctrl+Z took
            // back the press's own one-cell change.
            EXPECT_TRUE(ed.stage.tiles == before);
        }
    }
}

// Every held button's paint is an undo step of its own, whatever happened
// between its press and the paint: move mode switched off under it (by M,
// the MOVE ITEM button or a category tab), after an earlier click and after
// a file was opened or a new stage begun.
TEST(MapClicks, PaintUnderAButtonHeldFromMoveModeIsAStepOfItsOwn) {
    struct Case {
        const char* what;
        SDL_Keycode reset;  // with Ctrl; 0: none
        std::function<void(LevelEditor&)> leaveMoveMode;
    } cases[] = {
        {"M", 0, [](LevelEditor& ed) { ed.handleEvent(key(SDLK_m)); }},
        {"M after Ctrl+O", SDLK_o, [](LevelEditor& ed) { ed.handleEvent(key(SDLK_m)); }},
        {"M after Ctrl+N", SDLK_n, [](LevelEditor& ed) { ed.handleEvent(key(SDLK_m)); }},
        {"MOVE ITEM, right button", 0, [](LevelEditor& ed) { click(ed, 100, 680, SDL_BUTTON_RIGHT); }},
        {"first tab, right button", 0, [](LevelEditor& ed) { click(ed, 40, 20, SDL_BUTTON_RIGHT); }},
    };
    // y is 173, row 20; x(col) is 3 px inside the given column.
    const int y = 50 + 6 * 20 + 3;  // row 20
    auto x = [](int col) { return 222 + 6 * col + 3; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowedEditor w;
        LevelEditor& ed = w.editor;
        // Saved so that the Ctrl+O case can reload this solid row after the erase.
        for (int col = 5; col <= 30; ++col) ed.stage.tiles[20][col] = 1;
        ed.saveTo("data/row.dat");
        ed.category = 0;
        ed.paletteIndex = 0;  // AIR
        // With AIR selected, this click erases (20, 10) and makes the one undo step that the later
        // checks count from.
        click(ed, x(10), y);
        ASSERT_EQ(ed.stage.tiles[20][10], 0);
        ASSERT_EQ(ed.undoStack.size(), 1u);
        if (c.reset == SDLK_o) {
            PromptScript script("DISCARD\ndata/row.dat\n");
            ed.handleEvent(key(SDLK_o, KMOD_LCTRL));
            // The tile is back to 1, so the scripted answers dropped the erase and the saved row
            // was loaded.
            ASSERT_EQ(ed.stage.tiles[20][10], 1);
        } else if (c.reset == SDLK_n) {
            PromptScript script("DISCARD\n");
            ed.handleEvent(key(SDLK_n, KMOD_LCTRL));
            // The new stage is empty, so AIR would change nothing; SOLID makes the drag visible.
            ed.paletteIndex = 1;  // SOLID, so that the drag changes the empty stage
        }
        const TileGrid beforeDrag = ed.stage.tiles;
        const size_t steps = ed.undoStack.size();

        ed.handleEvent(key(SDLK_m));
        ASSERT_TRUE(ed.moveMode);
        // In move mode, this press at column 15 grabs no object.
        ed.handleEvent(press(x(15), y));  // nothing there to move
        c.leaveMoveMode(ed);
        ASSERT_FALSE(ed.moveMode);
        ed.handleEvent(motion(x(15), y));  // back from a panel's button
        ed.handleEvent(motion(x(20), y));
        ed.handleEvent(release(x(20), y));
        // Column 17 lies on the drag from column 15 to column 20, so it must differ: AIR erases a
        // solid tile, SOLID fills an empty one.
        EXPECT_NE(ed.stage.tiles[20][17], beforeDrag[20][17]);
        EXPECT_EQ(ed.undoStack.size(), steps + 1);

        ed.handleEvent(key(SDLK_z, KMOD_LCTRL));  // takes back the drag alone
        EXPECT_EQ(ed.statusText, "Undo");
        EXPECT_TRUE(ed.stage.tiles == beforeDrag);
    }
}

// A drag that the other button's release ended leaves its button held; what
// that button paints on is a step apart from the drag's.
TEST(MapClicks, PaintAfterADragEndedIsAStepApartFromTheDrag) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);  // SOLID
    ed.stage.scrolls = {scrollAt("SC01", 100.0f, 100.0f)};  // (282, 110)
    // The press is 1 px right of and below the scroll's point at (282, 110), so it grabs the
    // scroll.
    ed.handleEvent(press(283, 111));
    ed.handleEvent(motion(313, 123));
    // 30 px is 50 world units, and the value snaps to cell 15's corner, 150.
    ASSERT_EQ(ed.stage.scrolls[0].x, 150.0f);
    // The right button's press and release end the scroll drag while the left button is still
    // held.
    click(ed, 1000, 20, SDL_BUTTON_RIGHT);  // the top bar, off every button
    ASSERT_FALSE(ed.scrollDrag);
    ed.handleEvent(motion(kX, kY));
    ed.handleEvent(release(kX, kY));
    ASSERT_EQ(ed.stage.tiles[20][10], 1);
    // Two steps: the scroll move and the paint that followed it.
    EXPECT_EQ(ed.undoStack.size(), 2u);
    // Undoing only the paint leaves the scroll where the drag put it.
    ed.undo();
    EXPECT_EQ(filledCellCount(ed.stage.tiles), 0);
    EXPECT_EQ(ed.stage.scrolls[0].x, 150.0f);
}

TEST(MapClicks, ObjectsUnderThePressComeBeforeThePalette) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);  // SOLID: what a press reaching the palette would paint
    ed.stage.movingPlatforms = {platform(100.0f, 100.0f, 300.0f, 100.0f)};  // A (282,110), B (402,110), bar at 342
    ed.stage.scrolls = {scrollAt("SC01", 100.0f, 400.0f)};                  // (282, 290)
    ed.stage.shards = {{"SH1", 400.0f, 400.0f}};                           // (462, 290)
    DemonTrigger t;
    t.x = 1000.0f;
    t.y = 500.0f;  // zone (792, 296) 60 by 108
    t.mode = 1;
    t.seconds = 12.7f;
    t.random = true;
    t.level = 3;
    ed.stage.demonTriggers = {t};
    EnemySpawn e;
    e.x = 500.0f;
    e.y = 800.0f;  // (522, 530)
    e.fireballsPerSecond = 4;
    e.houndCycles = 7;
    ed.stage.enemies = {e};
    ed.stage.decorations = {{"torch", 700.0f, 800.0f, true}};  // (642, 530)

    struct Case {
        int x, y;
        Uint8 button;
        const char* what;
        std::function<bool(const LevelEditor&)> happened;
    } cases[] = {
        {284, 111, SDL_BUTTON_LEFT, "A handle", [](const LevelEditor& d) { return d.endpointDrag && d.endpointDragWhich == 1; }},
        {398, 106, SDL_BUTTON_LEFT, "B handle", [](const LevelEditor& d) { return d.endpointDrag && d.endpointDragWhich == 2; }},
        {360, 112, SDL_BUTTON_LEFT, "bar", [](const LevelEditor& d) {
             // A speed of 42.7 appears as "42": the text drops the fraction, it does not round.
             return d.dialog == DIALOG_MOVING_PLATFORM && d.platformEditIndex == 0 && d.focus == 0 &&
                    d.speedText == "42" && d.widthText == "5" && d.pointBX == 300.0f;
         }},
        {330, 108, SDL_BUTTON_RIGHT, "bar menu", [](const LevelEditor& d) { return d.menuOpen && d.menuKind == 2; }},
        {289, 301, SDL_BUTTON_LEFT, "scroll drag", [](const LevelEditor& d) { return d.scrollDrag && d.scrollDragIndex == 0; }},
        {283, 304, SDL_BUTTON_LEFT, "scroll's foot", [](const LevelEditor& d) { return d.scrollDrag; }},
        {278, 304, SDL_BUTTON_MIDDLE, "scroll's foot, middle", [](const LevelEditor& d) { return d.scrollDrag; }},
        {275, 279, SDL_BUTTON_RIGHT, "scroll menu", [](const LevelEditor& d) { return d.menuOpen && d.menuKind == 0; }},
        {468, 296, SDL_BUTTON_RIGHT, "shard menu", [](const LevelEditor& d) { return d.menuOpen && d.menuKind == 1; }},
        {792, 403, SDL_BUTTON_MIDDLE, "trigger", [](const LevelEditor& d) {
             // (792, 403) is the zone's bottom-left pixel, since 296 + 108 - 1 = 403; 12.7 seconds
             // appears as "12".
             return d.dialog == DIALOG_DEMON_TRIGGER && d.triggerEditIndex == 0 && d.triggerMode == 1 &&
                    d.triggerRandom && d.triggerLevel == 3 && d.secondsText == "12";
         }},
        {532, 520, SDL_BUTTON_RIGHT, "enemy", [](const LevelEditor& d) {
             // A right press on an enemy opens its dialog directly rather than a menu.
             return d.dialog == DIALOG_ENEMY && d.enemyEditIndex == 0 && d.enemyFireballsPerSecond == 4 &&
                    d.enemyHoundCycles == 7;
         }},
        {649, 523, SDL_BUTTON_RIGHT, "decoration menu", [](const LevelEditor& d) { return d.menuOpen && d.menuKind == 3; }},
    };
    for (const Case& c : cases) {
        // The snapshot proves that the press alone opens or grabs, and never edits the stage.
        const StageData before = ed.stage;
        ed.handleEvent(press(c.x, c.y, c.button));
        EXPECT_TRUE(c.happened(ed)) << c.what;
        EXPECT_TRUE(ed.stage == before) << c.what << ": the press changed the stage";
        // Any menu opened must target index 0, since each object here is the only one in its list.
        EXPECT_FALSE(ed.menuOpen && ed.menuTarget != 0) << c.what;
        ed.handleEvent(release(c.x, c.y, c.button));
        // Clearing the menu, dialog and drags keeps one case's state from catching the next case's
        // press.
        ed.menuOpen = false;
        ed.dialog = DIALOG_NONE;
        ed.finishDrags();
    }
    // A left press beside a shard or a decoration reaches the palette.
    ed.handleEvent(press(462, 290));
    // (462, 290) is the shard's own point in cell (40, 40); outside move mode a left press does
    // not grab a shard, so SOLID is painted there.
    EXPECT_EQ(ed.stage.tiles[40][40], 1);
}

TEST(MapClicks, DragsMoveByCellsAsOneUndoStepAndReportWhenTheyEnd) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.scrolls = {scrollAt("SC01", 100.0f, 100.0f)};  // (282, 110)
    ed.stage.movingPlatforms = {platform(500.0f, 500.0f, 700.0f, 500.0f)};  // A (522, 350)

    // A click that moves nothing is no change.
    click(ed, 283, 111);
    EXPECT_FALSE(ed.dirty);
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_EQ(logTexts().back(), "[UX]   Scroll drag end");

    ed.handleEvent(press(283, 111));
    // The 1 px grab offset is kept: 313 - 1 = 312 is column 15 and 123 - 1 = 122 is row 12, which
    // snap to (150, 120).
    ed.handleEvent(motion(313, 123));  // grabbed 1 px right and below its point
    EXPECT_EQ(ed.stage.scrolls[0].x, 150.0f);
    EXPECT_EQ(ed.stage.scrolls[0].y, 120.0f);
    ed.handleEvent(motion(343, 123));
    EXPECT_EQ(ed.stage.scrolls[0].x, 200.0f);
    // (100, 40) is off the map, so the scroll keeps its last position instead of being clamped.
    ed.handleEvent(motion(100, 40));  // off the map: the drag waits
    EXPECT_EQ(ed.stage.scrolls[0].x, 200.0f);
    ed.handleEvent(release(343, 123));
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.statusText, "Scroll moved");
    EXPECT_EQ(ed.undoStack.size(), 1u);
    // The whole drag is a single undo step, so one Ctrl+Z returns x to 100.
    ed.handleEvent(key(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(ed.stage.scrolls[0].x, 100.0f);

    // Platform ends move unsnapped.
    ed.handleEvent(press(523, 351));
    ASSERT_TRUE(ed.endpointDrag);
    ed.handleEvent(motion(530, 361));
    // The expected values are the mouse's own offset from the map origin, (308, 311), divided by
    // 0.6, with no snap and no grab offset.
    EXPECT_FLOAT_EQ(ed.stage.movingPlatforms[0].x0, 308.0f / 6.0f * 10.0f);
    EXPECT_FLOAT_EQ(ed.stage.movingPlatforms[0].y0, 311.0f / 6.0f * 10.0f);
    ed.handleEvent(release(530, 361));
    EXPECT_EQ(ed.statusText, "Platform endpoint moved");
    EXPECT_FALSE(ed.endpointDrag);
}

TEST(MapClicks, MoveModeDragsShardsAndDecorationsAndNeverPaints) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    b.select(0, 1);
    ed.stage.shards = {{"SH1", 105.0f, 105.0f}};                // (285, 113)
    ed.stage.decorations = {{"torch", 300.0f, 300.0f, true}};  // (402, 230)
    ed.handleEvent(key(SDLK_m));
    ASSERT_TRUE(ed.moveMode);

    ed.handleEvent(press(286, 113));
    ASSERT_TRUE(ed.shardDrag);
    ed.handleEvent(motion(300, 130));
    ed.handleEvent(release(300, 130));
    // (300 - 222) / 6 = 13 and (130 - 50) / 6 = 13.3 give cell (13, 13); the expected x 125 is
    // cell 12's middle, so the 1 px grab offset is kept (299 gives column 12), and the shard snaps
    // to the cell's middle, not its corner.
    EXPECT_EQ(ed.stage.shards[0].x, 125.0f);  // the middle of cell (12, 13)
    EXPECT_EQ(ed.stage.shards[0].y, 135.0f);
    EXPECT_EQ(ed.statusText, "Shard moved");

    ed.handleEvent(press(404, 228));
    ASSERT_TRUE(ed.decoDrag);
    ed.handleEvent(motion(428, 228));
    ed.handleEvent(release(428, 228));
    // The 24 px move is 40 world units, from 300 to 340, the left edge of column 34.
    EXPECT_EQ(ed.stage.decorations[0].x, 340.0f);
    EXPECT_EQ(ed.statusText, "Decoration moved");
    EXPECT_EQ(ed.undoStack.size(), 2u);

    // Nothing grabbed: no tile, no step, not while dragging either.
    ed.handleEvent(press(700, 500));
    ed.handleEvent(motion(720, 500));
    ed.handleEvent(release(720, 500));
    EXPECT_EQ(ed.undoStack.size(), 2u);
    // (700, 500) is cell (79, 75), where the press would have painted without move mode.
    EXPECT_EQ(ed.stage.tiles[75][79], 0);
}

TEST(MapClicks, DeleteTakesTheHoveredPlatformThenScrollThenShard) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.movingPlatforms = {platform(400.0f, 500.0f, 600.0f, 500.0f)};  // bar at (522, 350)
    ed.stage.scrolls = {scrollAt("SC07", 500.0f, 500.0f)};
    ed.stage.shards = {{"SH3", 500.0f, 505.0f}};
    // The bar, the scroll and the shard all lie within a few pixels of (522, 352), so all three
    // are under the mouse at once.
    ed.handleEvent(motion(522, 352));
    ASSERT_EQ(ed.hoveredPlatform, 0);

    // Each Delete removes one object, in the order platform, scroll, shard, and each makes its own
    // undo step.
    ed.handleEvent(key(SDLK_DELETE));
    EXPECT_TRUE(ed.stage.movingPlatforms.empty());
    EXPECT_EQ(ed.statusText, "Platform deleted");
    ed.handleEvent(key(SDLK_DELETE));
    EXPECT_TRUE(ed.stage.scrolls.empty());
    EXPECT_EQ(ed.statusText, "Scroll deleted");
    EXPECT_EQ(logTexts().back(), "[UX]   Scroll deleted (Del): SC07");
    ed.handleEvent(key(SDLK_BACKSPACE));
    EXPECT_TRUE(ed.stage.shards.empty());
    EXPECT_EQ(logTexts().back(), "[UX]   Shard deleted (Del): SH3");
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.undoStack.size(), 3u);
    ed.handleEvent(key(SDLK_DELETE));  // nothing left under the mouse
    EXPECT_EQ(ed.undoStack.size(), 3u);
    // The undo brings back only the shard, the last of the three deletions.
    ed.handleEvent(key(SDLK_z, KMOD_LCTRL));
    EXPECT_EQ(ed.stage.shards.size(), 1u);

    // A hover result that no longer names an element does nothing.
    ed.stage.scrolls.clear();
    // Index 4 is stale against the now empty list; E must check it before it opens anything.
    ed.hoveredScroll = 4;
    ed.handleEvent(key(SDLK_e));
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
}

TEST(MapClicks, KeyEOpensTheHoveredScrollAndItsLetterIsNotTyped) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.scrolls = {scrollAt("A", 0.0f, 0.0f), scrollAt("SC02", 500.0f, 500.0f)};
    ed.handleEvent(key(SDLK_e));  // nothing hovered
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    // This hovers the second scroll, at world (500, 500).
    ed.handleEvent(motion(522, 352));
    ed.handleEvent(key(SDLK_e));
    ASSERT_EQ(ed.dialog, DIALOG_SCROLL);
    EXPECT_EQ(ed.scrollEditIndex, 1);
    EXPECT_EQ(ed.scrollIdText, "SC02");
    EXPECT_EQ(ed.scrollLine3Text, "third");
    // The flag makes the editor drop the text event that follows the E key press.
    EXPECT_TRUE(ed.dropTextInput);
    ed.handleEvent(text("e"));  // the key's own letter
    EXPECT_FALSE(ed.dropTextInput);
    EXPECT_EQ(ed.scrollIdText, "SC02");
    ed.handleEvent(text("x"));  // what the user types next does reach the dialog
    EXPECT_EQ(ed.scrollIdText, "SC02x");
}

TEST(MapClicks, AChangeToTheListsEndsTheDragsOnThem) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.scrolls = {scrollAt("SC01", 100.0f, 100.0f)};
    ed.handleEvent(press(283, 111));
    ed.handleEvent(motion(313, 123));
    ASSERT_TRUE(ed.scrollDrag);
    // Undoing under the held button restores x 100 and ends the drag, so the motion below moves
    // nothing.
    ed.handleEvent(key(SDLK_z, KMOD_LCTRL));  // undo under the held button
    EXPECT_FALSE(ed.scrollDrag);
    EXPECT_EQ(ed.stage.scrolls[0].x, 100.0f);
    ed.handleEvent(motion(343, 123));
    EXPECT_EQ(ed.stage.scrolls[0].x, 100.0f);

    // A list emptied behind a drag's back ends it at the next move.
    ed.handleEvent(release(343, 123));
    ed.handleEvent(press(283, 111));
    ASSERT_TRUE(ed.scrollDrag);
    // The list is emptied without going through the editor; the next motion ends the drag instead
    // of using index 0.
    ed.stage.scrolls.clear();
    ed.handleEvent(motion(313, 123));
    EXPECT_FALSE(ed.scrollDrag);
}

TEST(MapClicks, ContextMenuIsHitWhereItIsDrawnNearTheEdges) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    ed.stage.scrolls = {scrollAt("SC01", 100.0f, 100.0f)};
    ed.menuOpen = true;
    ed.menuKind = 0;
    ed.menuTarget = 0;
    ed.menuX = 1200;
    ed.menuY = 690;  // drawn at (1116, 648): 44 px of rows must end above 692
    EXPECT_EQ(ed.contextMenuOrigin().x, 1116);
    EXPECT_EQ(ed.contextMenuOrigin().y, 648);
    struct Probe {
        int x, y, row;
    } probes[] = {{1120, 668, 0}, {1120, 689, 0}, {1120, 690, 1}, {1276, 711, 1}, {1120, 712, -1},
                  {1115, 670, -1}, {1277, 670, -1}, {1120, 667, -1}, {1200, 695, 1}};
    // Rows 648 to 667 are the title and hit no row; 668 to 689 are row 0, 690 to 711 row 1, and
    // 712 is below; x from 1116 to 1276 is inside.
    for (const Probe& p : probes) EXPECT_EQ(ed.contextMenuItemAt(p.x, p.y), p.row) << p.x << "," << p.y;

    ed.drawContextMenu();
    Uint32 title = 0;
    const SDL_Rect at{1117, 650, 1, 1};
    // One pixel of the drawn title bar is read back; the alpha byte is masked off so that only the
    // colour is compared.
    SDL_RenderReadPixels(w.window.renderer, &at, SDL_PIXELFORMAT_ABGR8888, &title, 4);
    EXPECT_EQ(title | 0xFF000000u, 0xFF102038u);  // the title bar (56, 32, 16)

    ed.handleEvent(motion(1130, 695));
    EXPECT_EQ(ed.menuHover, 1);
    ed.handleEvent(press(1130, 695, SDL_BUTTON_RIGHT));  // a right click only closes it
    EXPECT_FALSE(ed.menuOpen);
    EXPECT_EQ(ed.stage.scrolls.size(), 1u);
    ed.menuOpen = true;
    // Set to check that choosing a menu item clears the held button, so the press paints nothing
    // afterwards.
    ed.leftHeld = true;
    // Row 1 of a scroll's menu deletes it, and the deletion makes one undo step.
    ed.handleEvent(press(1130, 695));
    EXPECT_TRUE(ed.stage.scrolls.empty());
    EXPECT_EQ(ed.statusText, "Scroll deleted");
    EXPECT_EQ(ed.undoStack.size(), 1u);
    EXPECT_FALSE(ed.leftHeld);
    EXPECT_TRUE(ed.dirty);
}

TEST(MapClicks, ContextMenuItemsOfEachKind) {
    struct Case {
        int kind, row;
        std::function<bool(const LevelEditor&)> done;
    } cases[] = {
        {0, 0, [](const LevelEditor& d) { return d.dialog == DIALOG_SCROLL && d.scrollEditIndex == 0 && d.scrollLine1Text == "first"; }},
        {1, 0, [](const LevelEditor& d) { return d.stage.shards.empty() && d.statusText == "Shard deleted"; }},
        {2, 0, [](const LevelEditor& d) { return d.dialog == DIALOG_MOVING_PLATFORM && d.focus == 2; }},
        {2, 1, [](const LevelEditor& d) { return d.stage.movingPlatforms.empty() && d.statusText == "Platform deleted"; }},
        {3, 0, [](const LevelEditor& d) { return d.stage.decorations.empty() && d.statusText == "Decoration deleted"; }},
    };
    for (const Case& c : cases) {
        EditorBench b;
        LevelEditor& ed = b.editor;
        ed.stage.scrolls = {scrollAt("SC01", 0.0f, 0.0f)};
        ed.stage.shards = {{"SH1", 0.0f, 0.0f}};
        ed.stage.movingPlatforms = {platform(0.0f, 0.0f, 10.0f, 0.0f)};
        ed.stage.decorations = {{"torch", 0.0f, 0.0f, true}};
        ed.menuOpen = true;
        ed.menuKind = c.kind;
        ed.menuTarget = 0;
        ed.menuX = 400;
        ed.menuY = 300;
        // The menu at (400, 300) is not moved in from the edges: a 20 px title, 22 px rows, and 5
        // px into the chosen row.
        ed.handleEvent(press(410, 300 + 20 + 22 * c.row + 5));
        EXPECT_TRUE(c.done(ed)) << "kind " << c.kind << " row " << c.row;
        EXPECT_FALSE(ed.menuOpen);
    }
    // A target that is gone: the menu only closes.
    EditorBench b;
    b.editor.menuOpen = true;
    b.editor.menuKind = 1;
    // There is no shard 3, so a press on row 0 at y 325 only closes the menu, with no undo step.
    b.editor.menuTarget = 3;
    b.editor.menuX = 400;
    b.editor.menuY = 300;
    b.editor.handleEvent(press(410, 325));
    EXPECT_FALSE(b.editor.menuOpen);
    EXPECT_TRUE(b.editor.undoStack.empty());
    // Esc closes it and nothing else.
    b.editor.menuOpen = true;
    b.editor.handleEvent(key(SDLK_ESCAPE));
    EXPECT_FALSE(b.editor.menuOpen);
    // Esc closes only the menu; the editor keeps running.
    EXPECT_TRUE(b.editor.running);
}
