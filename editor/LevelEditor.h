#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StageData.h"
#include "editor/EditorLayout.h"
#include "editor/MapTileBatch.h"

class AudioSystem;

// Which property dialog is open; one integer, as the dialogs switch on it.
enum EditorDialog : int32_t {
    DIALOG_NONE = 0,
    DIALOG_SCROLL = 1,
    DIALOG_SHARD = 2,
    DIALOG_STAGE_SETTINGS = 3,
    DIALOG_MOVING_PLATFORM = 6,
    DIALOG_DEMON_TRIGGER = 7,
    DIALOG_ENEMY = 8,
};

// One entry of the palette: what the list shows and what a click places.
struct PaletteEntry {
    std::string label;
    uint32_t colour = 0;   // packed, alpha 255
    uint8_t tileCode = 0;  // what a tile entry paints
    bool isTile = false;
    std::string key;       // what a non-tile entry places; empty for tiles
};

// What a press in the map acts on, found before it acts: an object of the
// stage with what becomes of it, the cell under the press (the palette's
// tool), or nothing at all (move mode away from anything it moves).
struct MapPress {
    enum What : int32_t { CELL, NOTHING, DRAG, DRAG_END_A, DRAG_END_B, EDIT, MENU };
    enum Object : int32_t { NO_OBJECT, SCROLL, SHARD, DECORATION, PLATFORM, TRIGGER, ENEMY };
    What what = CELL;
    Object object = NO_OBJECT;
    int32_t index = -1;
};

// One undo step: the whole stage as it was before an action, every list and
// every setting, so that undo brings back whatever the action changed.
struct EditorSnapshot {
    StageData stage;
};

// The level editor: one object holds the whole editing session. The game
// creates it from the main menu, hands it its audio bridge and calls `run`,
// which blocks in the editor's own loop until the user leaves.
class LevelEditor {
public:
    // How the editor asks the game for sound; the game forwards to its mixer.
    class AudioSystemBase {
    public:
        virtual ~AudioSystemBase() = default;
        virtual bool playSong(const std::string& name) = 0;
        virtual bool playMusicFile(const std::string& path) = 0;
        virtual void stopMusic() = 0;
    };

    LevelEditor(SDL_Renderer* renderer, SDL_Window* window);
    ~LevelEditor();
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // EditorSession.cpp: the session and its loop. `run` takes the dispatch's
    // frame argument and ignores it; it returns false when the session ends.
    bool run(float ignored = 0.0f);
    void beginSession();
    void runFrame();  // one pass of the loop: events, requests, one presented frame
    void endSession();
    void init();
    void setStatus(const std::string& text, bool ok);
    bool statusVisible() const;
    // OPEN MUSIC: the chosen file's name becomes the stage's music, one
    // undo step; a name the stage file cannot carry is refused.
    void browseMusic();
    // The file prompts that stand in for the desktop dialogs. The filter is
    // "Name|*.a;*.b|Name|*.*" pairs. Empty result: cancelled.
    std::string openFileDialog(const std::string& title, const std::string& filter,
                               const std::string& initialDir);
    std::string saveFileDialog(const std::string& title, const std::string& filter,
                               const std::string& dirHint);
    void dropQueuedInput();

    // EditorInput.cpp (with MapClicks.cpp): events, keys, the toolbar, the
    // region handlers and the context menu.
    void handleEvent(const SDL_Event& e);
    void doToolbarAction(int id);
    void onTopBarClick(int x, int y);
    void onPaletteClick(int x, int y);
    void onOverviewClick(int x, int y);
    int contextMenuItemAt(int x, int y) const;
    void runContextMenuItem(int x, int y, int button);
    void newStage();
    // What a new or opened stage leaves behind of the one it replaces: no
    // unsaved changes, no undo history, no pending platform, no music.
    void forgetReplacedStage();
    // The hover cell: the cell under the mouse when a left or a right press
    // there acts on the cell, else (-1, -1).
    void updateHover();
    // Called whenever the stage's lists were replaced or changed under the
    // mouse (undo, redo, open, new, a delete): ends the drags and the held
    // buttons' strokes and forgets the hover results, which index those lists.
    void onStageListsChanged();
    int maxScrollX() const;
    int maxScrollY() const;
    // The scrollbars (EditorInput.cpp): a press that hits one is consumed.
    bool onScrollbarPress(int x, int y);
    void onThumbDrag(int x, int y);
    void onKey(const SDL_Keysym& key);
    void onWheel(int notches);  // notches away from the user
    void playOrStopMusic();
    // EditorAudio.cpp: sets musicMp3Found for the stage's music name now.
    void lookUpMusicFile();
    // MapClicks.cpp: the map's press cascade, drags, strokes while a button
    // is held, move mode, the context menu and the object dialogs' openers.
    void onMapPress(int x, int y, int button);
    MapPress pressTarget(int x, int y, int button) const;
    // What a press of `button` at the mouse would act on; nothing where no
    // press reaches the map. The hover cell, the hover results, the lit
    // markers and the hints all come from it, so they show what a press does.
    MapPress pressAtMouse(int button) const;
    MapPress deleteKeyTarget() const;  // what Delete removes, from the hover results
    void finishDrags();  // a button's release: the drags end and report
    // A move to (x, y) with a button held; (fromX, fromY) is where the mouse
    // was before it, so a stroke fills the cells in between.
    void onMapMotion(int fromX, int fromY, int x, int y);
    SDL_Point contextMenuOrigin() const;  // where the menu is drawn and hit
    void openContextMenu(int kind, int target);
    void openScrollEditor(int index);
    void openPlatformEditor(int index, int dialogFocus);
    void openTriggerEditor(int index);
    void openEnemyEditor(int index);
    bool deleteHovered();
    void setMoveMode(bool on);
    // UnsavedQuestion.cpp: asks SAVE / DISCARD / CANCEL while the stage is
    // unsaved; true when the caller may go on (saved, discarded, or nothing
    // to lose). `leaveEditor` is Esc's, EXIT's and the window close's road.
    bool settleUnsavedWork(const std::string& before);
    void leaveEditor();
    // MapOverlay.cpp: which shard, scroll and platform lie under the mouse:
    // those a left or a right press there acts on (pressAtMouse), which the
    // keys E and Delete then act on too. Each object's hint names what the
    // buttons and keys do to it ("L:DRAG R:MENU E:EDIT DEL:ERASE").
    void updateObjectHover();
    int scrollMarkerAt(int x, int y) const;  // the last scroll drawn under (x, y), or -1

    // MapTools.cpp: cells, painting, placement and the dialogs' commits.
    bool screenToCell(int x, int y, int& col, int& row) const;
    static bool inBounds(int col, int row);
    bool isInMapArea(int x, int y) const;
    // The part of the map area the scrollbars leave in view, and the bars
    // with the corner where they meet: no press there reaches the map.
    bool isInMapView(int x, int y) const;
    bool isOnScrollbars(int x, int y) const;
    void paintTile(int col, int row, uint8_t code);
    void placeAt(int col, int row);
    std::string nextScrollId() const;
    std::string nextShardId() const;
    // Commits.cpp: each stores its dialog's buffers and pushes one undo step
    // when that changed the stage. False when the buffers were refused (text
    // the stage file cannot carry; an error status says why) or name nothing.
    bool commitScroll();
    bool commitShard();
    bool commitMovingPlatform();
    bool commitEnemy();
    bool commitDemonTrigger();
    bool commitStageProps();
    // Whether `name` can be the stage's music; when not, an error status
    // says why. Stage Settings' OK and Browse and OPEN MUSIC all ask it.
    bool acceptMusicName(const std::string& name);
    void openStageSettings();  // loads the buffers commitStageProps stores
    // One user action, one undo step: a paint stroke or a drag takes its
    // snapshot at its first real change. `beginStroke` starts an action (every
    // press in the map does); `endStroke` ends it (a release, or the stage's
    // lists replaced: open, new, undo, redo), so that whatever paints next
    // takes a step of its own; `snapshotOnce` pushes the action's snapshot the
    // first time it is called within it; `strokeTile` paints a cell within the
    // action (snapshot only when the cell changes); `eraseAt` is the right
    // button's stroke.
    void beginStroke();
    void endStroke();
    void snapshotOnce();
    void strokeTile(int col, int row, uint8_t code);
    void eraseAt(int col, int row);
    // A held button's stroke along the mouse's straight path from (x0, y0) to
    // (x1, y1): paints `code`, or erases, every cell the path crosses in view.
    void strokeLine(int x0, int y0, int x1, int y1, uint8_t code, bool erase);

    // Palette.cpp: the entries of each category, built afresh on every use.
    static std::vector<PaletteEntry> buildPalette(int category);
    static std::vector<PaletteEntry> buildTilePalette();
    static std::vector<PaletteEntry> buildItemPalette();
    static std::vector<PaletteEntry> buildTriggerPalette();
    static std::vector<PaletteEntry> buildDecorationPalette();
    static std::vector<PaletteEntry> buildEnemyPalette();

    // Undo.cpp: whole-stage snapshots.
    void pushUndo();
    // Pushes `before`, the stage as it was before an action that has just
    // run, unless the action left the stage as it was. True when it pushed.
    bool pushUndoIfChanged(StageData&& before);
    void undo();
    void redo();

    // OpenFile.cpp: replaces the stage with a stage file. False when the file
    // is missing or is not a stage file; the editor then keeps what it had.
    bool openFile(const std::string& path);

    // Dialogs: the open property dialog's events and drawing, one file per
    // pair of dialogs (DialogCommon.cpp dispatches).
    void handleDialogEvent(const SDL_Event& e);
    void drawScrollDialog();
    void drawShardDialog();
    void drawStageSettingsDialog();
    void drawMovingPlatformDialog();
    void drawDemonTriggerDialog();
    void drawEnemyDialog();
    // DialogCommon.cpp: what every dialog shares. `confirmDialog` is Enter
    // and the OK buttons (the open kind's commit, then close); `closeDialog`
    // ends any dialog; `finishDialogDelete` closes after a Delete button.
    void confirmDialog();
    void closeDialog();
    void advanceDialogFocus();
    void finishDialogDelete(bool deleted, const std::string& status);
    // Each dialog's own keys, text and clicks, after the common keys.
    void scrollDialogEvent(const SDL_Event& e);
    void shardDialogEvent(const SDL_Event& e);
    void movingPlatformDialogEvent(const SDL_Event& e);
    void demonTriggerDialogEvent(const SDL_Event& e);
    void enemyDialogEvent(const SDL_Event& e);
    void stageSettingsDialogEvent(const SDL_Event& e);
    void setStageSettingsFocus(int field);  // also loads the field's typing text
    void applyFireballsToAllLava();
    void browseStageMusic();

    // DecorationPreviews.cpp: the 14x14 icon of a decoration kind at (x, y).
    void drawDecorationPreview(const std::string& kind, int x, int y);

    // StageWriter.cpp: saving.
    void save(bool saveAs);
    void saveTo(const std::string& path);

    // ViewFrame.cpp: the frame.
    void render();
    void drawTopBar();
    void updateWindowTitle();
    std::string windowTitle() const;
    void drawPalette();  // SidePanels.cpp, with its rows and the MOVE ITEM button
    void drawPaletteRow(const PaletteEntry& entry, int top, bool selected);
    void drawMoveButton();
    void drawMapFrame();
    void drawMapTiles();
    void drawMapObjects();
    void drawMapHover();
    void drawScrollbars();
    void drawRightPanel();
    void drawMinimap();  // Minimap.cpp: the picture, rebuilt when dirty, and the view's frame
    void drawStatusBar();
    void drawContextMenu();
    void drawDialog();

    // UiKit.cpp: the drawing kit bound to this editor's renderer and mouse.
    void drawRectOutline(int x, int y, int w, int h, uint32_t colour);
    void drawRect(int x, int y, int w, int h, uint32_t colour, bool filled);
    void setClip(int x, int y, int w, int h);
    void drawText(const std::string& text, int x, int y, uint32_t colour, int scale = 1);
    void drawButton(int x, int y, int w, int h, const std::string& label, bool active,
                    uint32_t colour);
    void drawTextField(SDL_Renderer* r, int x, int y, int w, const std::string& label,
                       const std::string& value, bool focused);

    // --- members, by group ---
    // Connections (not owned).
    AudioSystemBase* audio = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;

    StageData stage;

    // File state.
    std::string filePath;  // empty: no file yet
    bool dirty = false;
    bool running = true;

    std::deque<std::unique_ptr<EditorSnapshot>> undoStack;
    std::deque<std::unique_ptr<EditorSnapshot>> redoStack;

    // Selection and mouse.
    int32_t category = 0;
    int32_t paletteIndex = 0;
    int32_t mouseX = 0, mouseY = 0;
    bool leftHeld = false, rightHeld = false;
    int32_t hoverCol = -1, hoverRow = -1;

    // Dialog state.
    int32_t dialog = DIALOG_NONE;
    int32_t pendingCol = 0, pendingRow = 0;

    // Dialog text buffers.
    std::string scrollIdText, scrollLine1Text, scrollLine2Text, scrollLine3Text;
    std::string shardIdText, stageNameText, stageMusicText;

    // Stage settings buffers.
    int32_t demonEnabledValue = 0;
    int32_t demonScansValue = 0;
    float demonWaitValue = 1000.0f;
    int32_t legacyTriggerOn = 0;
    float legacyTriggerXValue = -1.0f;
    int32_t demonRandomValue = 0;
    std::string waitText = "999";
    std::string legacyTriggerText = "-1";

    // Enemy dialog buffers, with the spawn defaults.
    int32_t enemyEditIndex = -1;
    bool enemyReverseAtEdge = true;
    bool enemyFiresFireballs = false;
    int32_t enemyFireballSpeedClass = 0;
    int32_t enemyFireballsPerSecond = 1;
    int32_t enemyFireballDirection = 6;
    int32_t enemyFireballSize = 0;
    float enemyHoundDuration = 3.0f;
    int32_t enemyHoundCycles = 2;

    // Demon trigger dialog buffers.
    int32_t triggerEditIndex = -1;
    int32_t triggerMode = 0;
    float triggerSeconds = 30.0f;
    bool triggerRandom = false;
    std::string secondsText = "30";
    int32_t triggerLevel = 1;

    int32_t shardsNeededValue = 0;
    int32_t focus = 0;  // the focused dialog field
    std::string shardsNeededText;

    // Fireball and boss buffers of the stage settings.
    bool fireballEnabled = true;
    int32_t fireballHeight = 4;
    float fireballPeriod = 2.0f;
    float fireballSpeed = 1.0f;
    bool bossPresent = false;
    int32_t bossVariant = 0;
    float bossEntryDelay = 10.0f;
    int32_t bossEntryMode = 0;
    int32_t bossHitPoints = 5;
    std::string bossEntryDelayText = "10";
    int32_t backgroundValue = 0;
    // What the typed stage settings fields hold while they are edited; the
    // dialog loads each from its value when the field takes the focus.
    std::string fireballHeightText = "4";
    std::string fireballPeriodText = "2.0";
    std::string fireballSpeedText = "1.0";
    std::string bossHitPointsText = "5";
    // Why the dialog last refused typed text (a blank or bar the stage file
    // cannot carry); shown by the field until the next accepted keystroke.
    std::string dialogRefusal;

    // View.
    bool minimapDirty = true;
    SDL_Texture* minimapTexture = nullptr;  // made on the first frame, destroyed with the editor
    int32_t minimapW = 0, minimapH = 0;
    std::string statusText;
    // The status line shows until this time (s on `clock`): an expiry time,
    // so a message set right after a long file prompt still gets its 3 s.
    double statusExpiresAt = 0.0;
    int32_t scrollX = 0, scrollY = 0;  // px of the zoomed map
    bool musicPlaying = false;
    bool musicBrowseRequested = false;
    // Whether PLAY would find an MP3 for the music name `musicLookedUp`: the
    // panel marks a name without one (the name itself is kept). The frame
    // looks again whenever the stage's music differs from that name.
    std::string musicLookedUp;
    bool musicMp3Found = true;
    int32_t hoveredShard = -1, hoveredScroll = -1, hoveredPlatform = -1;
    int32_t scrollEditIndex = -1;
    int32_t zoom = 6;  // px per tile

    // Drags, context menu and move mode.
    int32_t paletteScroll = 0;
    bool hThumbDrag = false, vThumbDrag = false;
    int32_t dragStartMouse = 0, dragStartScroll = 0;
    bool endpointDrag = false;
    int32_t endpointDragIndex = -1, endpointDragWhich = 0;
    bool scrollDrag = false, shardDrag = false, decoDrag = false;
    int32_t scrollDragIndex = -1, shardDragIndex = -1, decoDragIndex = -1;
    int32_t grabDX = 0, grabDY = 0, grabMouseX = 0, grabMouseY = 0;
    bool menuOpen = false;
    int32_t menuX = 0, menuY = 0, menuKind = 0, menuTarget = -1, menuHover = -1;
    bool moveMode = false;
    bool strokeSnapshotTaken = false;
    bool strokeAtPress = false;  // the next stroke cell is the press's own (MapTools.cpp)
    bool dragMoved = false;      // the running drag has moved its object
    bool dropTextInput = false;  // the key that opened a text dialog also types
    MapTileBatch tileBatch;      // MapView.cpp: the tiles' draw lists

    int32_t newEnemyPattern = 0;

    // Moving platform buffers.
    int32_t platformEditIndex = -1;
    bool endpointPending = false;
    float pointAX = 0.0f, pointAY = 0.0f, pointBX = 0.0f, pointBY = 0.0f;
    float platformSpeed = 30.0f;
    int32_t platformWidth = 3;
    std::string speedText = "30";
    std::string widthText = "3";

    bool statusOk = true;

    // Seconds of a monotonic clock; tests hand in their own.
    std::function<double()> clock;
};

// The game's side of the editor's audio: forwards to the game's mixer, and
// does nothing (false for the two bool operations) without one.
class EditorAudioBridge : public LevelEditor::AudioSystemBase {
public:
    explicit EditorAudioBridge(AudioSystem* audio = nullptr) : audio(audio) {}
    bool playSong(const std::string& name) override;
    bool playMusicFile(const std::string& path) override;
    void stopMusic() override;
    AudioSystem* audio = nullptr;
};

// EditorAudio.cpp: the MP3 that PLAY plays for a music name; empty when
// none is found.
std::string musicFileFor(const std::string& name);

// EditorLog.cpp: "editor.log", one process-wide stream, open only during a
// session. Every line is "%H:%M:%S", two blanks and the text, flushed at once.
void openEditorLog();
void closeEditorLog();
bool editorLogOpen();
std::string editorLogPath();
void logLine(const std::string& text);
void logInfo(const std::string& text);
void logUX(const std::string& text);

// ViewFrame.cpp: the editor's colour of a tile code (packed, red lowest).
uint32_t tileColor(int code);
