#include <algorithm>

#include "core/DataDir.h"
#include "editor/LevelEditor.h"

// Keyboard and mouse. This first cut covers the keys and the top bar: the
// toolbar, the shortcuts, leaving, scrolling and zooming the view. The map
// tools, palette, dialogs and context menu hook in at the marked places.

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

constexpr int kToolbarLeft = 356;  // px; the category tabs lie left of it
constexpr int kArrowStepTiles = 5;
constexpr int kWheelStep = 18;  // px per notch

}  // namespace

int LevelEditor::maxScrollX() const { return zoom * kStageCols - MAP_W_PX; }
int LevelEditor::maxScrollY() const { return zoom * kStageRows - MAP_H_PX; }

void LevelEditor::updateHover() {
    int col = -1, row = -1;
    if (isInMapArea(mouseX, mouseY)) screenToCell(mouseX, mouseY, col, row);
    if (!isInMapArea(mouseX, mouseY)) col = row = -1;
    hoverCol = col;
    hoverRow = row;
}

void LevelEditor::newStage() {
    stage = StageData();
    stage.name = "Untitled";
    stage.music.clear();
    filePath.clear();
    dirty = false;
    undoStack.clear();
    redoStack.clear();
    minimapDirty = true;
    if (audio) audio->stopMusic();
    musicPlaying = false;
    setStatus("New stage", true);
}

void LevelEditor::doToolbarAction(int id) {
    const bool known = id >= 0 && id < static_cast<int>(std::size(kToolbar));
    logUX(std::string("Action: ") + (known ? kToolbar[id].label : "?"));
    switch (id) {
        case 0: newStage(); break;
        case 1: {
            const std::string path =
                openFileDialog("Open Level", "Level Files|*.dat|All Files|*.*", findDataDir());
            if (!path.empty()) openFile(path);
            break;
        }
        case 2: save(false); break;
        case 3: save(true); break;
        case 4: undo(); break;
        case 5: redo(); break;
        case 6: openStageSettings(); break;
        case 7:
        case 8: {
            const int* begin = std::begin(kZoomSteps);
            const int* end = std::end(kZoomSteps);
            const int* at = std::find(begin, end, zoom);
            if (at == end) break;
            const int* next = id == 7 ? (at == begin ? end : at - 1) : at + 1;
            if (next == end) break;
            zoom = *next;
            minimapDirty = true;
            setStatus("Zoom: " + std::to_string(zoom) + "px/tile", true);
            break;
        }
        case 9: running = false; break;
        default: break;
    }
}

void LevelEditor::onTopBarClick(int x, int y) {
    if (x >= kToolbarLeft) {
        for (int i = 0; i < static_cast<int>(std::size(kToolbar)); ++i)
            if (x >= kToolbar[i].x && x < kToolbar[i].x + kToolbar[i].w) {
                doToolbarAction(i);
                return;
            }
    }
    if (x >= 1078 && x <= 1165 && y >= 12 && y <= 37) musicBrowseRequested = true;
}

void LevelEditor::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            mouseX = e.motion.x;
            mouseY = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseX = e.button.x;
            mouseY = e.button.y;
            break;
        default: break;
    }

    if (menuOpen) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
            menuOpen = false;
            leftHeld = rightHeld = false;
        }
        return;
    }
    if (dialog != DIALOG_NONE) {
        handleDialogEvent(e);
        return;
    }

    if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        bool handled = false;
        if (ctrl) {
            handled = true;
            switch (key) {
                case SDLK_z: undo(); break;
                case SDLK_y: redo(); break;
                case SDLK_s: save(shift); break;
                case SDLK_n: doToolbarAction(0); break;
                case SDLK_o: doToolbarAction(1); break;
                default: handled = false; break;
            }
        }
        if (!handled) {
            switch (key) {
                case SDLK_ESCAPE:
                    if (endpointPending) {
                        endpointPending = false;
                        dialog = DIALOG_MOVING_PLATFORM;
                        focus = 0;
                    } else {
                        running = false;
                    }
                    break;
                case SDLK_HOME: scrollX = scrollY = 0; break;
                case SDLK_LEFT: scrollX = std::clamp(scrollX - kArrowStepTiles * zoom, 0, std::max(0, maxScrollX())); break;
                case SDLK_RIGHT: scrollX = std::clamp(scrollX + kArrowStepTiles * zoom, 0, std::max(0, maxScrollX())); break;
                case SDLK_UP: scrollY = std::clamp(scrollY - kArrowStepTiles * zoom, 0, std::max(0, maxScrollY())); break;
                case SDLK_DOWN: scrollY = std::clamp(scrollY + kArrowStepTiles * zoom, 0, std::max(0, maxScrollY())); break;
                default: break;
            }
        }
    } else if (e.type == SDL_MOUSEWHEEL) {
        if (isInMapArea(mouseX, mouseY)) {
            const bool sideways = (SDL_GetModState() & (KMOD_SHIFT | KMOD_CTRL)) != 0;
            if (sideways)
                scrollX = std::clamp(scrollX - kWheelStep * e.wheel.y, 0, std::max(0, maxScrollX()));
            else
                scrollY = std::clamp(scrollY - kWheelStep * e.wheel.y, 0, std::max(0, maxScrollY()));
        }
    } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (e.button.button == SDL_BUTTON_LEFT) leftHeld = true;
        if (e.button.button == SDL_BUTTON_RIGHT) rightHeld = true;
        if (e.button.y < TOPBAR_H) onTopBarClick(e.button.x, e.button.y);
    } else if (e.type == SDL_MOUSEBUTTONUP) {
        if (e.button.button == SDL_BUTTON_LEFT) leftHeld = false;
        if (e.button.button == SDL_BUTTON_RIGHT) rightHeld = false;
    }
    updateHover();
}

// --- not yet written: palette, minimap and context menu ---
void LevelEditor::onPaletteClick(int, int) {}
void LevelEditor::onOverviewClick(int, int) {}
int LevelEditor::contextMenuItemAt(int, int) const { return -1; }
void LevelEditor::runContextMenuItem(int, int, int) { menuOpen = false; }
void LevelEditor::onStageListsChanged() {}
