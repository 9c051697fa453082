/*
 * Runs the editor as a self-contained loop inside the game's window. beginSession switches the
 * renderer to the editor's 1280x720 logical size, opens the log, stops music and loads a default
 * stage. runFrame then pumps events, renders and presents until running turns false. endSession
 * sets the logical size to 320x180 and the window title, then closes the log. File dialogs go
 * through the modal file prompt, with the editor drawn as its backdrop; queued input is discarded
 * afterwards.
 */
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/DataDir.h"
#include "editor/FilePrompt.h"
#include "editor/LevelEditor.h"

namespace fs = std::filesystem;

namespace {

constexpr double kStatusSeconds = 3.0;
constexpr Uint32 kFrameDelayMs = 14;  // after each presented frame

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

LevelEditor::LevelEditor(SDL_Renderer* renderer, SDL_Window* window)
    : renderer(renderer), window(window), clock([] { return SDL_GetTicks64() / 1000.0; }) {}

LevelEditor::~LevelEditor() {
    if (minimapTexture) SDL_DestroyTexture(minimapTexture);
}

// Blocks until the session ends, and always returns false.
bool LevelEditor::run(float) {
    beginSession();
    while (running) runFrame();
    endSession();
    return false;
}

void LevelEditor::beginSession() {
    // Every renderer and window call in this file is guarded, so a null renderer still runs the
    // session without drawing.
    if (renderer) SDL_RenderSetLogicalSize(renderer, EDITOR_W, EDITOR_H);
    openEditorLog();
    logInfo("=== Editor session started ===");
    logInfo("Editor started \xE2\x80\x94 logical size reset to " + std::to_string(EDITOR_W) + "x" +
            std::to_string(EDITOR_H));
    if (audio) {
        audio->stopMusic();
        logInfo("Editor open: music stopped");
    }
    // init runs after the log is open, so its path and layout lines are recorded.
    init();
    running = true;
}

void LevelEditor::runFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A quit (the window's close button) leaves as Esc does, asking
        // first about unsaved work; what queued behind it stays.
        if (e.type == SDL_QUIT) {
            // leaveEditor decides whether running turns false. The break stops polling, so events
            // after the quit wait for the next frame.
            leaveEditor();
            break;
        }
        handleEvent(e);
    }
    // The music browser opens here rather than inside handleEvent, because the file prompt runs
    // its own modal event loop.
    if (musicBrowseRequested) {
        musicBrowseRequested = false;
        browseMusic();
    }
    if (renderer) {
        render();
        SDL_RenderPresent(renderer);
    }
    // A 14 ms pause after each frame caps the loop at about 71 frames a second, before render time
    // is counted.
    SDL_Delay(kFrameDelayMs);
}

void LevelEditor::endSession() {
    if (musicPlaying && audio) audio->stopMusic();
    musicPlaying = false;
    if (renderer) SDL_RenderSetLogicalSize(renderer, 320, 180);
    if (window) SDL_SetWindowTitle(window, "Drevin");
    logInfo("=== Editor session ended ===");
    closeEditorLog();
}

void LevelEditor::init() {
    const std::string dataDir = findDataDir();
    // An empty data directory falls back to the relative "data/1-1.dat".
    const std::string path = (dataDir.empty() ? std::string("data") : dataDir) + "/1-1.dat";
    logInfo("init(): resolved default path = " + path);
    const bool exists = fileExists(path);
    logInfo(std::string("init(): fs::exists = ") + (exists ? "true" : "false"));
    // openFile runs only when the file exists. A missing file or a failed open leaves a blank
    // stage named "Untitled" with no music.
    if (!exists || !openFile(path)) {
        stage = StageData();
        stage.name = "Untitled";
        stage.music.clear();
    }
    musicPlaying = false;
    logInfo("Layout: MAP_X=" + std::to_string(MAP_X) + " MAP_Y=" + std::to_string(MAP_Y) +
            " MAP_W_PX=" + std::to_string(MAP_W_PX) + " MAP_H_PX=" + std::to_string(MAP_H_PX) +
            " RPANEL_X=" + std::to_string(RPANEL_X) + " TOPBAR_H=" + std::to_string(TOPBAR_H));
}

void LevelEditor::setStatus(const std::string& text, bool ok) {
    statusText = text;
    statusOk = ok;
    // Each call restarts the window. A status set at 10.0 s stays visible until the clock reaches
    // 13.0.
    statusExpiresAt = clock() + kStatusSeconds;
}

bool LevelEditor::statusVisible() const { return clock() < statusExpiresAt; }

void LevelEditor::browseMusic() {
    const std::string dir = findDataDir() + "/music";
    const std::string path =
        openFileDialog("Select Music File", "Music Files|*.mp3;*.mus|MP3|*.mp3|All|*.*", dir);
    if (path.empty()) return;
    // stem drops both folder and extension, so ".../music/theme.mp3" gives "theme".
    const std::string name = fs::path(path).stem().string();
    if (!acceptMusicName(name)) return;
    // The whole stage is copied before the change so pushUndoIfChanged can compare against it.
    // dirty is set only when that call returns true.
    StageData before = stage;
    stage.music = name;
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    setStatus("Music: " + name, true);
}

void LevelEditor::dropQueuedInput() {
    SDL_PumpEvents();
    // Discards every queued event type from key presses through multi-gesture, which spans
    // keyboard, text, mouse, joystick, controller and touch. The held-button flags are cleared so
    // a drag does not carry on once the prompt closes.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    leftHeld = false;
    rightHeld = false;
}

std::string LevelEditor::openFileDialog(const std::string& title, const std::string& filter,
                                        const std::string& initialDir) {
    FilePromptRequest request;
    request.mode = FilePromptMode::Open;
    request.title = title;
    request.filters = parseFileFilter(filter);
    request.folder = initialDir;
    // render is passed as the prompt's backdrop, so the editor stays drawn behind it.
    const std::string path = runFilePrompt(renderer, request, [this] { render(); });
    dropQueuedInput();
    return path;
}

std::string LevelEditor::saveFileDialog(const std::string& title, const std::string& filter,
                                        const std::string& dirHint) {
    FilePromptRequest request;
    request.mode = FilePromptMode::Save;
    request.title = title;
    request.filters = parseFileFilter(filter);
    request.folder = dirHint;
    const std::string path = runFilePrompt(renderer, request, [this] { render(); });
    dropQueuedInput();
    return path;
}
