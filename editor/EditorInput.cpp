#include <algorithm>
#include <iterator>

#include "core/DataDir.h"
#include "editor/LevelEditor.h"
#include "editor/Scrollbar.h"
#include "editor/SidePanels.h"

// Every event of the editor's loop comes here, in a fixed order: the mouse
// position, the scrollbars' thumbs (before any dialog or menu), the context
// menu, an open dialog, then keys, the wheel and the buttons by region. The
// map's own clicks and drags are MapClicks.cpp's.

namespace {

struct ToolbarButton {
    int x, w;
    const char* label;  // as the action log names it
};

constexpr ToolbarButton kToolbar[] = {
    {366, 60, "NEW"},  {430, 60, "OPEN"}, {494, 60, "SAVE"},     {558, 60, "SAVE AS"},
    {640, 60, "UNDO"}, {704, 60, "REDO"}, {770, 88, "SETTINGS"}, {866, 24, "ZOOM-"},
    {894, 24, "ZOOM+"}, {922, 60, "EXIT"},
};
static_assert(std::size(kToolbar) == 10);

enum ToolbarAction : int {
    ACTION_NEW = 0, ACTION_OPEN, ACTION_SAVE, ACTION_SAVE_AS, ACTION_UNDO, ACTION_REDO,
    ACTION_SETTINGS, ACTION_ZOOM_OUT, ACTION_ZOOM_IN, ACTION_EXIT,
};

constexpr int kToolbarLeft = 356;  // px; the category tabs lie left of it
constexpr int kTopTabWidth = 88;   // px
constexpr int kArrowStepTiles = 5;
constexpr int kWheelStep = 18;     // px per notch

// Scrollbars, px: the bars (the map's width and height less the other
// bar) and a page; the thumbs lie as Scrollbar.h places them.
constexpr int kHBarTop = 686, kHBarBottom = 699, kHBarLeft = MAP_X, kHBarRight = 1023;
constexpr int kVBarLeft = 1024, kVBarRight = 1037, kVBarTop = MAP_Y, kVBarBottom = 685;
constexpr int kHPage = 612, kVPage = 487;

// The palette column, px.
constexpr int kPaletteTabW = 73;

// A category tab's click, in the top bar or the palette column: the list
// starts again at its first row, and move mode ends.
void showCategory(LevelEditor& ed, int category) {
    ed.category = category;
    ed.paletteIndex = 0;
    ed.paletteScroll = 0;
    ed.setMoveMode(false);
}

}  // namespace

int LevelEditor::maxScrollX() const { return scrollLimit(zoom * kStageCols, HSCROLL_TRACK); }
int LevelEditor::maxScrollY() const { return scrollLimit(zoom * kStageRows, VSCROLL_TRACK); }

void LevelEditor::updateHover() {
    int col = -1, row = -1;
    // Over an object that both buttons act on, or the scrollbars, no press
    // reaches the cell: it is not shown, nor counted on the status line.
    if (pressAtMouse(SDL_BUTTON_LEFT).what == MapPress::CELL || pressAtMouse(SDL_BUTTON_RIGHT).what == MapPress::CELL)
        screenToCell(mouseX, mouseY, col, row);
    hoverCol = col;
    hoverRow = row;
}

void LevelEditor::newStage() {
    stage = StageData();
    stage.name = "Untitled";
    stage.music.clear();
    filePath.clear();
    forgetReplacedStage();
    setStatus("New stage", true);
}

void LevelEditor::forgetReplacedStage() {
    dirty = false;
    undoStack.clear();
    redoStack.clear();
    minimapDirty = true;
    endpointPending = false;  // a platform's first point belonged to the stage replaced
    if (audio) audio->stopMusic();
    musicPlaying = false;
    onStageListsChanged();
}

void LevelEditor::doToolbarAction(int id) {
    const bool known = id >= 0 && id < static_cast<int>(std::size(kToolbar));
    logUX(std::string("Action: ") + (known ? kToolbar[id].label : "?"));
    switch (id) {
        case ACTION_NEW:
            if (settleUnsavedWork("starting a new stage")) newStage();
            break;
        case ACTION_OPEN: {
            if (!settleUnsavedWork("opening another stage")) break;
            const std::string path =
                openFileDialog("Open Level", "Level Files|*.dat|All Files|*.*", findDataDir());
            if (!path.empty()) openFile(path);
            break;
        }
        case ACTION_SAVE: save(false); break;
        case ACTION_SAVE_AS: save(true); break;
        case ACTION_UNDO: undo(); break;
        case ACTION_REDO: redo(); break;
        case ACTION_SETTINGS: openStageSettings(); break;
        case ACTION_ZOOM_OUT:
        case ACTION_ZOOM_IN: {
            const int* begin = std::begin(kZoomSteps);
            const int* end = std::end(kZoomSteps);
            const int* at = std::find(begin, end, zoom);
            if (at == end) break;
            const int* next = id == ACTION_ZOOM_OUT ? (at == begin ? end : at - 1) : at + 1;
            if (next == end) break;
            zoom = *next;
            // The view keeps its place, within the map's new size.
            scrollX = std::min(scrollX, maxScrollX());
            scrollY = std::min(scrollY, maxScrollY());
            minimapDirty = true;
            setStatus("Zoom: " + std::to_string(zoom) + "px/tile", true);
            break;
        }
        case ACTION_EXIT: leaveEditor(); break;
        default: break;
    }
}

void LevelEditor::onTopBarClick(int x, int y) {
    if (x < kToolbarLeft) {
        const int tab = std::min(x / kTopTabWidth, 4);
        showCategory(*this, tab);
        logUX("Category tab: " + std::to_string(tab));
        return;
    }
    for (int i = 0; i < static_cast<int>(std::size(kToolbar)); ++i)
        if (x >= kToolbar[i].x && x < kToolbar[i].x + kToolbar[i].w) {
            doToolbarAction(i);
            return;
        }
    if (x >= 1078 && x <= 1165 && y >= 12 && y <= 37) {
        musicBrowseRequested = true;
    } else if (x >= 1172 && x <= 1231) {
        playOrStopMusic();
    }
}

void LevelEditor::playOrStopMusic() {
    if (musicPlaying) {
        if (audio) audio->stopMusic();
        musicPlaying = false;
        setStatus("Music stopped", true);
        return;
    }
    const std::string& name = stage.music;
    if (name.empty()) {
        setStatus("No music file set \xE2\x80\x94 use Browse or open a file", false);
        return;
    }
    if (!audio) {
        setStatus("No audio system connected", false);
        return;
    }
    const std::string path = musicFileFor(name);
    if (path.empty()) {
        setStatus("Music file not found: " + name, false);
        return;
    }
    // Decoding takes a moment: show why the editor stops answering.
    setStatus("Loading: " + name + ".mp3 ...", true);
    if (renderer) {
        render();
        SDL_RenderPresent(renderer);
    }
    musicPlaying = audio->playMusicFile(path);
    if (musicPlaying)
        setStatus("Playing: " + name, true);
    else
        setStatus("Failed to load: " + name, false);
}

void LevelEditor::onPaletteClick(int x, int y) {
    if (y < 50 || (y >= 90 && y < PALETTE_LIST_Y)) return;
    if (y < 90) {
        showCategory(*this, y < 70 ? std::min(2, x / kPaletteTabW) : (x < 110 ? 3 : 4));
        return;
    }
    // The MOVE ITEM button lies over the list's last strip and answers first.
    if (y >= MOVE_BUTTON_Y) {
        setMoveMode(!moveMode);
        return;
    }
    const int row = (y - PALETTE_LIST_Y + paletteScroll) / PALETTE_ROW_H;
    const std::vector<PaletteEntry> entries = buildPalette(category);
    if (row < 0 || row >= static_cast<int>(entries.size())) return;
    paletteIndex = row;
    if (entries[row].key == "stage_props") openStageSettings();
}

void LevelEditor::onOverviewClick(int x, int y) {
    const ZoomLine line = zoomLine(zoom);
    const SDL_Point at{x, y};
    if (SDL_PointInRect(&at, &line.minus)) {
        doToolbarAction(ACTION_ZOOM_OUT);
        return;
    }
    if (SDL_PointInRect(&at, &line.plus)) {
        doToolbarAction(ACTION_ZOOM_IN);
        return;
    }
    if (x < MINIMAP_X || x >= MINIMAP_X + MINIMAP_W || y < MINIMAP_Y || y >= MINIMAP_Y + MINIMAP_H) return;
    // The clicked point becomes the view's centre.
    const float fx = static_cast<float>(x - MINIMAP_X) / MINIMAP_W * kStageCols * zoom - MAP_W_PX / 2;
    const float fy = static_cast<float>(y - MINIMAP_Y) / MINIMAP_H * kStageRows * zoom - MAP_H_PX / 2;
    scrollX = std::clamp(static_cast<int>(fx), 0, maxScrollX());
    scrollY = std::clamp(static_cast<int>(fy), 0, maxScrollY());
}

bool LevelEditor::onScrollbarPress(int x, int y) {
    if (y >= kHBarTop && y <= kHBarBottom && x >= kHBarLeft && x <= kHBarRight) {
        const Scrollbar b = scrollbar(zoom * kStageCols, HSCROLL_TRACK, scrollX);
        const int thumbX = kHBarLeft + b.offset;
        if (x >= thumbX && x < thumbX + b.thumb) {
            hThumbDrag = true;
            dragStartMouse = x;
            dragStartScroll = scrollX;
        } else {
            scrollX = std::clamp(scrollX + (x < thumbX ? -kHPage : kHPage), 0, maxScrollX());
        }
        return true;
    }
    if (x >= kVBarLeft && x <= kVBarRight && y >= kVBarTop && y <= kVBarBottom) {
        const Scrollbar b = scrollbar(zoom * kStageRows, VSCROLL_TRACK, scrollY);
        const int thumbY = kVBarTop + b.offset;
        if (y >= thumbY && y < thumbY + b.thumb) {
            vThumbDrag = true;
            dragStartMouse = y;
            dragStartScroll = scrollY;
        } else {
            scrollY = std::clamp(scrollY + (y < thumbY ? -kVPage : kVPage), 0, maxScrollY());
        }
        return true;
    }
    // The square where the bars meet hides the map as they do.
    return isOnScrollbars(x, y);
}

void LevelEditor::onThumbDrag(int x, int y) {
    // The thumb follows the mouse: a pixel of track is this many of scroll.
    auto follow = [this](int content, int track, int mouse) {
        const Scrollbar b = scrollbar(content, track, 0);
        const float s = static_cast<float>(b.max) / static_cast<float>(std::max(1, track - b.thumb));
        return std::clamp(dragStartScroll + static_cast<int>(s * static_cast<float>(mouse - dragStartMouse)), 0,
                          scrollLimit(content, track));
    };
    if (hThumbDrag) scrollX = follow(zoom * kStageCols, HSCROLL_TRACK, x);
    if (vThumbDrag) scrollY = follow(zoom * kStageRows, VSCROLL_TRACK, y);
}

namespace {

// Clears the held buttons when the event opened or closed a dialog or the
// menu, so that the click that did it never paints or erases.
class HeldButtonsGuard {
public:
    explicit HeldButtonsGuard(LevelEditor& editor)
        : editor_(editor), dialog_(editor.dialog), menu_(editor.menuOpen) {}
    ~HeldButtonsGuard() {
        if (editor_.dialog == dialog_ && editor_.menuOpen == menu_) return;
        editor_.leftHeld = editor_.rightHeld = false;
        editor_.finishDrags();
    }
    HeldButtonsGuard(const HeldButtonsGuard&) = delete;
    HeldButtonsGuard& operator=(const HeldButtonsGuard&) = delete;

private:
    LevelEditor& editor_;
    int dialog_;
    bool menu_;
};

}  // namespace

void LevelEditor::handleEvent(const SDL_Event& e) {
    const int fromX = mouseX, fromY = mouseY;  // a held stroke paints on from here
    int x = mouseX, y = mouseY;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            x = mouseX = e.motion.x;
            y = mouseY = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            x = mouseX = e.button.x;
            y = mouseY = e.button.y;
            break;
        default: break;
    }
    const HeldButtonsGuard guard(*this);

    // The letter of the key that just opened a text dialog is not typed into it.
    if (e.type == SDL_TEXTINPUT && dropTextInput) {
        dropTextInput = false;
        return;
    }
    if (e.type == SDL_KEYDOWN) dropTextInput = false;

    const bool leftDown = e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT;
    const bool leftUp = e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT;
    if (e.type == SDL_MOUSEMOTION && (hThumbDrag || vThumbDrag)) {
        onThumbDrag(x, y);
        return;
    }
    if (leftDown && onScrollbarPress(x, y)) return;
    if (leftUp && (hThumbDrag || vThumbDrag)) {
        hThumbDrag = vThumbDrag = false;
        return;
    }

    if (menuOpen) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
            menuOpen = false;
            menuHover = -1;
        } else if (e.type == SDL_MOUSEBUTTONDOWN) {
            runContextMenuItem(x, y, e.button.button);
        } else if (e.type == SDL_MOUSEMOTION) {
            menuHover = contextMenuItemAt(x, y);
        }
        return;
    }
    if (dialog != DIALOG_NONE) {
        handleDialogEvent(e);
        return;
    }

    switch (e.type) {
        case SDL_KEYDOWN: onKey(e.key.keysym); break;
        case SDL_MOUSEWHEEL: {
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            onWheel(notches);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (y < TOPBAR_H)
                onTopBarClick(x, y);
            else if (x >= RPANEL_X)
                onOverviewClick(x, y);
            else if (x < PALETTE_W && y < STATUS_Y)
                onPaletteClick(x, y);
            else if (isInMapView(x, y))  // not under the bars, whatever the button
                onMapPress(x, y, e.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) leftHeld = false;
            if (e.button.button == SDL_BUTTON_RIGHT) rightHeld = false;
            finishDrags();
            break;
        case SDL_MOUSEMOTION:
            if (leftHeld || rightHeld) onMapMotion(fromX, fromY, x, y);
            break;
        default: break;
    }
    updateHover();
    updateObjectHover();
}

void LevelEditor::onKey(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // Ctrl shortcuts share the toolbar's actions; other Ctrl keys act as plain.
    if (ctrl) {
        switch (key.sym) {
            case SDLK_z: doToolbarAction(ACTION_UNDO); return;
            case SDLK_y: doToolbarAction(ACTION_REDO); return;
            case SDLK_s: doToolbarAction(shift ? ACTION_SAVE_AS : ACTION_SAVE); return;
            case SDLK_n: doToolbarAction(ACTION_NEW); return;
            case SDLK_o: doToolbarAction(ACTION_OPEN); return;
            default: break;
        }
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
            if (endpointPending) {
                // The end keeps its default; the dialog takes the rest.
                endpointPending = false;
                focus = 0;
                dialog = DIALOG_MOVING_PLATFORM;
            } else {
                leaveEditor();
            }
            break;
        case SDLK_HOME: scrollX = scrollY = 0; break;
        case SDLK_F2:
            openStageSettings();
            dropTextInput = true;
            break;
        case SDLK_DELETE:
        case SDLK_BACKSPACE: deleteHovered(); break;
        case SDLK_e:
            if (hoveredScroll >= 0 && hoveredScroll < static_cast<int>(stage.scrolls.size())) {
                openScrollEditor(hoveredScroll);
                dropTextInput = true;
            }
            break;
        case SDLK_m: setMoveMode(!moveMode); break;
        // The keys the panel's controls list names, "=" being "+" unshifted.
        case SDLK_MINUS:
        case SDLK_KP_MINUS: doToolbarAction(ACTION_ZOOM_OUT); break;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: doToolbarAction(ACTION_ZOOM_IN); break;
        case SDLK_LEFT: scrollX = std::clamp(scrollX - kArrowStepTiles * zoom, 0, maxScrollX()); break;
        case SDLK_RIGHT: scrollX = std::clamp(scrollX + kArrowStepTiles * zoom, 0, maxScrollX()); break;
        case SDLK_UP: scrollY = std::clamp(scrollY - kArrowStepTiles * zoom, 0, maxScrollY()); break;
        case SDLK_DOWN: scrollY = std::clamp(scrollY + kArrowStepTiles * zoom, 0, maxScrollY()); break;
        default: break;
    }
}

void LevelEditor::onWheel(int notches) {
    if (isInMapArea(mouseX, mouseY)) {
        if ((SDL_GetModState() & (KMOD_SHIFT | KMOD_CTRL)) != 0)
            scrollX = std::clamp(scrollX - kWheelStep * notches, 0, maxScrollX());
        else
            scrollY = std::clamp(scrollY - kWheelStep * notches, 0, maxScrollY());
    } else if (mouseX < PALETTE_W && mouseY >= PALETTE_LIST_Y && mouseY < STATUS_Y) {
        // The list stops where its last row shows whole above MOVE ITEM.
        const int rows = static_cast<int>(buildPalette(category).size());
        paletteScroll = std::clamp(paletteScroll - kWheelStep * notches, 0, paletteScrollMax(rows));
    }
}
