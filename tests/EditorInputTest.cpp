#include <gtest/gtest.h>

#include "tests/EditorEvents.h"

using editortest::click;
using editortest::key;
using editortest::logTexts;
using editortest::motion;
using editortest::press;
using editortest::PromptScript;
using editortest::release;
using editortest::wheel;
using editortest::WindowedEditor;

namespace {

const std::string kDash = "\xE2\x80\x94";

// Plays nothing; records what the editor asked and what its status line said
// at that moment.
class RecordingAudio : public LevelEditor::AudioSystemBase {
public:
    explicit RecordingAudio(const LevelEditor& ed, bool plays = true) : editor(ed), plays(plays) {}
    bool playSong(const std::string&) override { return false; }
    bool playMusicFile(const std::string& path) override {
        played = path;
        statusWhilePlaying = editor.statusText;
        return plays;
    }
    void stopMusic() override { ++stops; }
    const LevelEditor& editor;
    bool plays;
    std::string played, statusWhilePlaying;
    int stops = 0;
};

}  // namespace

TEST(EditorInput, HorizontalThumbFollowsTheMouseAndTheTrackPages) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    // Zoom 6: the map is 2688 px wide; thumb 239 px (802*802/2688); the bar
    // scrolls to 1886, a page is 612.
    ed.handleEvent(press(300, 690));
    ASSERT_TRUE(ed.hThumbDrag);
    EXPECT_FALSE(ed.leftHeld);  // the bar's press paints nothing
    ed.handleEvent(motion(400, 690));
    EXPECT_EQ(ed.scrollX, 334);  // 100 px of track = 100 * 1886/563
    ed.handleEvent(motion(2000, 690));
    EXPECT_EQ(ed.scrollX, 1886);
    // The drag goes on under a dialog: it runs before any dialog sees events.
    ed.dialog = DIALOG_SHARD;
    ed.handleEvent(motion(350, 690));
    EXPECT_EQ(ed.scrollX, 167);
    ed.handleEvent(release(350, 690));
    EXPECT_FALSE(ed.hThumbDrag);
    ed.dialog = DIALOG_NONE;
    ed.handleEvent(motion(600, 690));
    EXPECT_EQ(ed.scrollX, 167);

    ed.scrollX = 0;
    const int pages[] = {612, 1224, 1836, 1886};
    for (int expected : pages) {
        ed.handleEvent(press(1020, 690));
        EXPECT_EQ(ed.scrollX, expected);
    }
    ed.handleEvent(press(230, 690));  // left of the thumb
    EXPECT_EQ(ed.scrollX, 1274);
}

TEST(EditorInput, VerticalThumbAndTrackAndTheCornerBetweenTheBars) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    // Zoom 6: 1308 px tall; thumb 309 px; the bar scrolls to 672; a page is 487.
    ed.handleEvent(press(1030, 100));
    ASSERT_TRUE(ed.vThumbDrag);
    ed.handleEvent(motion(1030, 200));
    EXPECT_EQ(ed.scrollY, 205);  // 100 * 672/327
    ed.handleEvent(release(1030, 200));
    ed.scrollY = 0;
    ed.handleEvent(press(1030, 680));
    EXPECT_EQ(ed.scrollY, 487);
    ed.handleEvent(press(1030, 680));
    EXPECT_EQ(ed.scrollY, 672);
    // The square where the bars meet places nothing in the map under it.
    ed.category = 0;
    ed.paletteIndex = 1;  // SOLID
    click(ed, 1030, 693);
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_FALSE(ed.dirty);
}

TEST(EditorInput, ARightPressOnTheScrollbarsTouchesNothingBeneath) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    // Zoom 6, scroll (0, 0): every cell solid, a decoration hidden under the
    // corner where the bars meet.
    ed.stage.decorations = {{"torch", 1345.0f, 1070.0f, true}};  // (1029, 692)
    struct Case {
        int x, y;
        const char* where;
    } cases[] = {
        {500, 690, "horizontal track"}, {300, 690, "horizontal thumb"},
        {1030, 300, "vertical track"},  {1030, 693, "corner"},
    };
    const int allCells = kStageCols * kStageRows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        for (auto& row : ed.stage.tiles) row.fill(1);
        ed.undoStack.clear();
        ed.dirty = false;
        ed.menuOpen = false;
        ed.scrollX = ed.scrollY = 0;
        ed.handleEvent(press(c.x, c.y, SDL_BUTTON_RIGHT));
        EXPECT_EQ(ed.scrollX + ed.scrollY, 0);  // only the left button pages or drags
        EXPECT_FALSE(ed.menuOpen);
        // Held on into the map, the button still erases nothing.
        ed.handleEvent(motion(500, 300));
        ed.handleEvent(motion(520, 320));
        ed.handleEvent(release(520, 320, SDL_BUTTON_RIGHT));
        EXPECT_EQ(filledCellCount(ed.stage.tiles), allCells);
        EXPECT_TRUE(ed.undoStack.empty());
        EXPECT_FALSE(ed.dirty);
    }
}

TEST(EditorInput, WheelScrollsTheMapDownOrSidewaysAndThePaletteList) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Case {
        Uint16 mod;
        int notches, startX, startY, x, y;
        SDL_MouseWheelDirection direction;
    } cases[] = {
        {KMOD_NONE, -1, 0, 0, 0, 18, SDL_MOUSEWHEEL_NORMAL},
        {KMOD_LCTRL, -1, 0, 0, 18, 0, SDL_MOUSEWHEEL_NORMAL},
        {KMOD_RSHIFT, -1, 0, 0, 18, 0, SDL_MOUSEWHEEL_NORMAL},
        {KMOD_NONE, 1, 0, 0, 0, 0, SDL_MOUSEWHEEL_NORMAL},
        {KMOD_NONE, 1, 0, 0, 0, 18, SDL_MOUSEWHEEL_FLIPPED},
        {KMOD_NONE, -1, 0, 660, 0, 672, SDL_MOUSEWHEEL_NORMAL},     // 6*218 - 636
        {KMOD_LCTRL, -1, 1880, 0, 1886, 0, SDL_MOUSEWHEEL_NORMAL},  // 6*448 - 802
        {KMOD_NONE, 2, 0, 100, 0, 64, SDL_MOUSEWHEEL_NORMAL},
    };
    ed.handleEvent(motion(500, 300));
    for (const Case& c : cases) {
        ed.scrollX = c.startX;
        ed.scrollY = c.startY;
        SDL_SetModState(static_cast<SDL_Keymod>(c.mod));
        SDL_Event e = wheel(c.notches);
        e.wheel.direction = c.direction;
        ed.handleEvent(e);
        EXPECT_EQ(ed.scrollX, c.x) << c.mod << " " << c.notches << " from " << c.startX;
        EXPECT_EQ(ed.scrollY, c.y) << c.mod << " " << c.notches << " from " << c.startY;
    }
    SDL_SetModState(KMOD_NONE);

    // The list of 80 enemies (3200 px) stops with its last row above MOVE ITEM.
    ed.handleEvent(motion(100, 300));
    ed.category = 4;
    ed.handleEvent(wheel(-1));
    EXPECT_EQ(ed.paletteScroll, 18);
    ed.paletteScroll = 2620;
    ed.handleEvent(wheel(-1));
    EXPECT_EQ(ed.paletteScroll, 2628);  // 3200 - 572
    ed.handleEvent(wheel(200));
    EXPECT_EQ(ed.paletteScroll, 0);
    ed.category = 0;  // nine tiles fit: nothing to scroll
    ed.handleEvent(wheel(-1));
    EXPECT_EQ(ed.paletteScroll, 0);
}

TEST(EditorInput, ArrowsHomeAndTheMinimapMoveTheView) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Case {
        int zoom;
        SDL_Keycode sym;
        int startX, startY, x, y;
    } cases[] = {
        {3, SDLK_RIGHT, 535, 0, 542, 0},   {3, SDLK_RIGHT, 542, 0, 542, 0},   {12, SDLK_RIGHT, 4570, 0, 4574, 0},
        {12, SDLK_LEFT, 10, 0, 0, 0},      {6, SDLK_LEFT, 100, 0, 70, 0},     {3, SDLK_DOWN, 0, 0, 0, 15},
        {3, SDLK_DOWN, 0, 10, 0, 18},      {12, SDLK_DOWN, 0, 1970, 0, 1980}, {6, SDLK_UP, 0, 40, 0, 10},
        {6, SDLK_HOME, 300, 200, 0, 0},
    };
    for (const Case& c : cases) {
        ed.zoom = c.zoom;
        ed.scrollX = c.startX;
        ed.scrollY = c.startY;
        ed.handleEvent(key(c.sym));
        EXPECT_EQ(ed.scrollX, c.x) << "zoom " << c.zoom << " key " << c.sym;
        EXPECT_EQ(ed.scrollY, c.y) << "zoom " << c.zoom << " key " << c.sym;
    }

    // The minimap centres the view on the clicked point.
    ed.zoom = 6;
    struct Spot {
        int x, y, scrollX, scrollY;
    } spots[] = {{1048, 84, 0, 0}, {1160, 138, 936, 323}, {1271, 192, 1886, 672}};
    for (const Spot& s : spots) {
        ed.scrollX = ed.scrollY = 50;
        click(ed, s.x, s.y);
        EXPECT_EQ(ed.scrollX, s.scrollX) << s.x << "," << s.y;
        EXPECT_EQ(ed.scrollY, s.scrollY) << s.x << "," << s.y;
    }
}

TEST(EditorInput, EveryWayOfScrollingStopsWhereTheLastColumnAndRowShowWhole) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    auto toTheEnd = [&](const char* how) {
        const std::string h = how;
        if (h == "keys") {
            for (int i = 0; i < 400; ++i) {
                ed.handleEvent(key(SDLK_RIGHT));
                ed.handleEvent(key(SDLK_DOWN));
            }
        } else if (h == "wheel") {
            ed.handleEvent(motion(500, 300));
            ed.handleEvent(wheel(-400));
            SDL_SetModState(KMOD_LSHIFT);
            ed.handleEvent(wheel(-400));
            SDL_SetModState(KMOD_NONE);
        } else if (h == "thumbs") {
            ed.handleEvent(press(224, 690));
            ed.handleEvent(motion(3000, 690));
            ed.handleEvent(release(3000, 690));
            ed.handleEvent(press(1030, 52));
            ed.handleEvent(motion(1030, 3000));
            ed.handleEvent(release(1030, 3000));
        } else if (h == "tracks") {
            for (int i = 0; i < 10; ++i) {
                click(ed, 1023, 690);  // the tracks' last pixels
                click(ed, 1030, 685);
            }
        } else if (h == "minimap") {
            click(ed, 1271, 192);
        }
    };
    // The last column ends at the vertical bar's edge (x 1024) and the last
    // row at the horizontal bar's (y 686): both whole, nothing beyond them.
    auto expectEndShowsWhole = [&](const std::string& what) {
        const int z = ed.zoom;
        int col = 0, row = 0;
        ed.screenToCell(1024 - z, 686 - z, col, row);
        EXPECT_EQ(col, kStageCols - 1) << what << " at zoom " << z;
        EXPECT_EQ(row, kStageRows - 1) << what << " at zoom " << z;
        ed.screenToCell(1023 - z, 685 - z, col, row);
        EXPECT_EQ(col, kStageCols - 2) << what << " at zoom " << z;
        EXPECT_EQ(row, kStageRows - 2) << what << " at zoom " << z;
    };
    for (const int z : kZoomSteps) {
        for (const char* how : {"keys", "wheel", "thumbs", "tracks", "minimap"}) {
            ed.zoom = z;
            ed.scrollX = ed.scrollY = 0;
            toTheEnd(how);
            expectEndShowsWhole(how);
            // Going on never moves the view back.
            const int x = ed.scrollX, y = ed.scrollY;
            ed.handleEvent(key(SDLK_RIGHT));
            ed.handleEvent(key(SDLK_DOWN));
            EXPECT_EQ(ed.scrollX, x) << how << " at zoom " << z;
            EXPECT_EQ(ed.scrollY, y) << how << " at zoom " << z;
        }
    }
    // Zooming out at the far end keeps the view within the smaller map.
    ed.zoom = 12;
    toTheEnd("keys");
    for (int z = 12; z > 3;) {
        ed.doToolbarAction(7);  // ZOOM-
        ASSERT_LT(ed.zoom, z);
        z = ed.zoom;
        expectEndShowsWhole("zoom out");
    }
}

TEST(EditorInput, ToolbarButtonsRunTheirActionsAndLogThem) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    PromptScript script("<cancel>\n<cancel>\n<cancel>\n");
    struct Button {
        int x;
        const char* label;
        const char* status;  // "" when the action sets none
    } buttons[] = {
        {380, "NEW", "New stage"},     {450, "OPEN", ""},          {500, "SAVE", ""},
        {600, "SAVE AS", ""},          {650, "UNDO", "Nothing to undo"}, {760, "REDO", "Nothing to redo"},
        {870, "ZOOM-", "Zoom: 4px/tile"}, {917, "ZOOM+", "Zoom: 6px/tile"},
    };
    for (const Button& b : buttons) {
        ed.statusText.clear();
        click(ed, b.x, 20);
        EXPECT_EQ(logTexts().back(), std::string("[UX]   Action: ") + b.label);
        EXPECT_EQ(ed.statusText, b.status) << b.label;
    }
    EXPECT_EQ(script.left(), "");  // OPEN, SAVE and SAVE AS each asked for a file
    EXPECT_EQ(lastFilePromptRequest().title, "Save Level File");

    click(ed, 800, 20);
    EXPECT_EQ(logTexts().back(), "[UX]   Action: SETTINGS");
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    ed.dialog = DIALOG_NONE;
    ed.doToolbarAction(10);
    EXPECT_EQ(logTexts().back(), "[UX]   Action: ?");
    ed.handleEvent(key(SDLK_z, KMOD_RCTRL));  // shortcuts share the actions
    EXPECT_EQ(logTexts().back(), "[UX]   Action: UNDO");
    click(ed, 950, 20);
    EXPECT_EQ(logTexts().back(), "[UX]   Action: EXIT");
    EXPECT_FALSE(ed.running);
}

TEST(EditorInput, ZoomStopsAtTheEndsOfItsListAndKeepsTheScroll) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Case {
        int zoom, action, after;
        bool status;
    } cases[] = {{12, 8, 12, false}, {3, 7, 3, false}, {3, 8, 4, true}, {12, 7, 10, true}, {5, 8, 5, false}};
    for (const Case& c : cases) {
        ed.zoom = c.zoom;
        ed.scrollX = 77;
        ed.statusText = "before";
        ed.doToolbarAction(c.action);
        EXPECT_EQ(ed.zoom, c.after) << c.zoom;
        EXPECT_EQ(ed.scrollX, 77);
        EXPECT_EQ(ed.statusText != "before", c.status) << c.zoom;
    }
}

TEST(EditorInput, ZoomKeysAndTheZoomLinesMarksActAsTheZoomButtons) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Key {
        SDL_Keycode sym;
        Uint16 mod;
        int after;
    } keys[] = {
        {SDLK_MINUS, KMOD_NONE, 4}, {SDLK_KP_MINUS, KMOD_NONE, 4}, {SDLK_PLUS, KMOD_NONE, 8},
        {SDLK_EQUALS, KMOD_NONE, 8}, {SDLK_EQUALS, KMOD_LSHIFT, 8}, {SDLK_KP_PLUS, KMOD_NONE, 8},
    };
    for (const Key& k : keys) {
        ed.zoom = 6;
        ed.handleEvent(key(k.sym, k.mod));
        EXPECT_EQ(ed.zoom, k.after) << SDL_GetKeyName(k.sym);
        EXPECT_EQ(logTexts().back(), k.after < 6 ? "[UX]   Action: ZOOM-" : "[UX]   Action: ZOOM+");
    }

    // "Zoom: 100%  [-] [+]" at (1048, 58), 6 px a character: the marks move
    // with the number of digits ("Zoom: 67%  [-] [+]").
    struct Click {
        int zoom, x, y, after;
    } clicks[] = {
        {6, 1128, 61, 4},  {6, 1152, 61, 8}, {12, 1121, 59, 10}, {4, 1122, 61, 3}, {4, 1146, 61, 6},
        {3, 1140, 64, 4},  {3, 1122, 61, 3},                      // the smallest zoom has no step below
        {6, 1140, 61, 6},  {4, 1134, 61, 4},                      // the blank between the marks
        {6, 1128, 68, 6},  {6, 1128, 54, 6}, {6, 1060, 61, 6},     // below, above, the label
    };
    for (const Click& c : clicks) {
        ed.zoom = c.zoom;
        click(ed, c.x, c.y);
        EXPECT_EQ(ed.zoom, c.after) << "zoom " << c.zoom << " at " << c.x << "," << c.y;
    }
}

TEST(EditorInput, CategoryTabsAndPaletteRowsAndTheMoveButton) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Tab {
        int x, y, category;
    } tabs[] = {{100, 20, 1}, {353, 20, 4}, {0, 20, 0}, {150, 60, 2}, {72, 60, 0}, {109, 80, 3}, {110, 80, 4}};
    for (const Tab& t : tabs) {
        ed.moveMode = true;
        ed.paletteIndex = 5;
        ed.paletteScroll = 40;
        click(ed, t.x, t.y);
        EXPECT_EQ(ed.category, t.category) << t.x << "," << t.y;
        EXPECT_EQ(ed.paletteIndex, 0);
        EXPECT_EQ(ed.paletteScroll, 0);
        EXPECT_FALSE(ed.moveMode);
    }
    ed.category = 4;
    click(ed, 100, 20);
    EXPECT_EQ(logTexts().back(), "[UX]   Category tab: 1");

    // Rows of 40 px from y 94, scrolled with the list.
    ed.category = 4;
    ed.paletteScroll = 80;
    click(ed, 50, 100);
    EXPECT_EQ(ed.paletteIndex, 2);
    click(ed, 50, 667);
    EXPECT_EQ(ed.paletteIndex, 16);
    // The strip of the MOVE ITEM button answers as the button.
    click(ed, 50, 668);
    EXPECT_TRUE(ed.moveMode);
    EXPECT_EQ(ed.paletteIndex, 16);
    click(ed, 219, 699);
    EXPECT_FALSE(ed.moveMode);
    ed.handleEvent(key(SDLK_m));
    EXPECT_TRUE(ed.moveMode);
    ed.handleEvent(key(SDLK_m));
    EXPECT_FALSE(ed.moveMode);
    // Nothing between the tabs and the list.
    click(ed, 50, 92);
    EXPECT_EQ(ed.paletteIndex, 16);
    // The stage settings row opens its dialog.
    ed.category = 2;
    ed.paletteScroll = 0;
    click(ed, 50, 100);
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
}

// The first and last pixel of every tab: the top bar's five of 88 px (the
// last runs on to the toolbar at 356); the palette's first row, three tabs of
// 73 px with the last taking the rest, and its second row, split at 110. Each
// click starts from a category it has to change.
TEST(EditorInput, CategoryTabsChangeAtEveryBoundary) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    struct Point {
        int x, y, category;
    };
    // clang-format off
    const Point points[] = {
        {0, 0, 0},   {87, 49, 0},  {88, 0, 1},   {175, 20, 1}, {176, 20, 2},
        {263, 20, 2}, {264, 20, 3}, {351, 49, 3}, {352, 20, 4}, {355, 20, 4},
        {0, 50, 0},  {72, 69, 0},  {73, 50, 1},  {145, 60, 1}, {146, 60, 2}, {219, 69, 2},
        {0, 70, 3},  {109, 89, 3}, {110, 70, 4}, {219, 89, 4},
    };
    // clang-format on
    for (const Point& p : points) {
        ed.category = (p.category + 2) % 5;
        click(ed, p.x, p.y);
        EXPECT_EQ(ed.category, p.category) << p.x << "," << p.y;
    }
}

TEST(EditorInput, PlayLooksForTheMusicAndShowsLoadingBeforeItDecodes) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    ed.stage.music.clear();
    click(ed, 1200, 20);
    EXPECT_EQ(ed.statusText, "No music file set " + kDash + " use Browse or open a file");
    EXPECT_FALSE(ed.statusOk);
    ed.stage.music = "theme";
    click(ed, 1200, 20);
    EXPECT_EQ(ed.statusText, "No audio system connected");

    RecordingAudio audio(ed);
    ed.audio = &audio;
    click(ed, 1200, 20);
    EXPECT_EQ(ed.statusText, "Music file not found: theme");
    EXPECT_TRUE(audio.played.empty());

    testsupport::writeFile("data/music/theme.mp3", "not really");
    click(ed, 1200, 20);
    EXPECT_EQ(audio.played, "data/music/theme.mp3");
    EXPECT_EQ(audio.statusWhilePlaying, "Loading: theme.mp3 ...");
    EXPECT_EQ(ed.statusText, "Playing: theme");
    EXPECT_TRUE(ed.musicPlaying);
    click(ed, 1200, 20);
    EXPECT_EQ(ed.statusText, "Music stopped");
    EXPECT_FALSE(ed.musicPlaying);
    EXPECT_EQ(audio.stops, 1);

    audio.plays = false;
    click(ed, 1200, 20);
    EXPECT_EQ(ed.statusText, "Failed to load: theme");
    EXPECT_FALSE(ed.statusOk);
    EXPECT_FALSE(ed.musicPlaying);
}

TEST(EditorInput, EscClosesTheMenuThenTheDialogThenEndsThePendingEndpointThenLeaves) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    ed.stage.tiles[3][3] = 1;
    ed.dirty = true;
    ed.menuOpen = true;
    ed.dialog = DIALOG_SHARD;
    ed.endpointPending = true;
    ed.pointBX = 130.0f;

    ed.handleEvent(key(SDLK_ESCAPE));
    EXPECT_FALSE(ed.menuOpen);
    EXPECT_EQ(ed.dialog, DIALOG_SHARD);
    ed.handleEvent(key(SDLK_ESCAPE));
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_TRUE(ed.endpointPending);
    ed.handleEvent(key(SDLK_ESCAPE));
    EXPECT_FALSE(ed.endpointPending);
    EXPECT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
    EXPECT_EQ(ed.pointBX, 130.0f);  // the default end stays
    ed.dialog = DIALOG_NONE;
    EXPECT_TRUE(ed.running);

    {
        PromptScript script("CANCEL\n");
        ed.handleEvent(key(SDLK_ESCAPE));
        EXPECT_TRUE(ed.running);
        EXPECT_TRUE(ed.dirty);
        EXPECT_EQ(ed.stage.tiles[3][3], 1);
    }
    PromptScript script("DISCARD\n");
    ed.handleEvent(key(SDLK_ESCAPE));
    EXPECT_FALSE(ed.running);
}
