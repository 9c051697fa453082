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
        {KMOD_NONE, -1, 0, 650, 0, 658, SDL_MOUSEWHEEL_NORMAL},     // 6*218 - 650
        {KMOD_LCTRL, -1, 1870, 0, 1872, 0, SDL_MOUSEWHEEL_NORMAL},  // 6*448 - 816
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
        {3, SDLK_RIGHT, 520, 0, 528, 0},   {3, SDLK_RIGHT, 528, 0, 528, 0},   {12, SDLK_RIGHT, 4555, 0, 4560, 0},
        {12, SDLK_LEFT, 10, 0, 0, 0},      {6, SDLK_LEFT, 100, 0, 70, 0},     {3, SDLK_DOWN, 0, 0, 0, 4},
        {12, SDLK_DOWN, 0, 2000, 0, 1966}, {6, SDLK_UP, 0, 40, 0, 10},        {6, SDLK_HOME, 300, 200, 0, 0},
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
    } spots[] = {{1048, 84, 0, 0}, {1160, 138, 936, 323}, {1271, 192, 1872, 658}};
    for (const Spot& s : spots) {
        ed.scrollX = ed.scrollY = 50;
        click(ed, s.x, s.y);
        EXPECT_EQ(ed.scrollX, s.scrollX) << s.x << "," << s.y;
        EXPECT_EQ(ed.scrollY, s.scrollY) << s.x << "," << s.y;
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
