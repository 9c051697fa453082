/*
 * Drives a full LevelEditor session through queued SDL events and runFrame or run, then checks its
 * stage, status line, window title, pixels, on-disk files and the text in editor.log. Each
 * EditorSession test gets a temp working folder containing "data" and a headless 1280x720 window.
 * File prompts answer from a script set in an environment variable, where "<cancel>" cancels.
 * Tests call beginSession before frames and endSession after; endSession puts back the 320x180
 * logical size and the plain "Drevin" title. Some tests build the editor with no renderer and
 * inject a clock instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/FilePrompt.h"
#include "editor/LevelEditor.h"
#include "editor/StageWriter.h"
#include "tests/EditorEvents.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::HeadlessWindow;
using testsupport::TempWorkDir;
using testsupport::pushKeyDown;

namespace {

// A temp working folder with its own "data", a 1280x720 headless window and
// a scripted file prompt; the environment is put back afterwards.
struct EditorSession : ::testing::Test {
    // Members are set up in declaration order, so the working folder exists before the window, and
    // "data" is made inside it.
    TempWorkDir dir;
    HeadlessWindow window{1280, 720};
    EditorSession() {
        fs::create_directory("data");
        // Clears any script left by an earlier test, so a prompt only answers from this test's
        // script.
        unsetenv(kFilePromptScriptVar);
    }
    ~EditorSession() override {
        unsetenv(kFilePromptScriptVar);
        // Drops events a test queued but never consumed, so they cannot reach the next test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The overwrite flag 1 replaces any earlier script.
    void script(const std::string& answers) { setenv(kFilePromptScriptVar, answers.c_str(), 1); }
};

void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e = editortest::button(type, x, y, button);
    SDL_PushEvent(&e);
}

void pushClick(int x, int y) {
    // Queues the press and release together, so one runFrame sees a whole click.
    pushButton(SDL_MOUSEBUTTONDOWN, x, y);
    pushButton(SDL_MOUSEBUTTONUP, x, y);
}

std::string title(SDL_Window* w) { return SDL_GetWindowTitle(w); }

bool endsWith(const std::string& s, const std::string& tail) {
    // The size check comes first, so the subtraction in compare cannot wrap.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The log's texts, each without its "HH:MM:SS  " stamp.
std::vector<std::string> logTexts() {
    std::ifstream in("editor.log");
    std::vector<std::string> out;
    // The stamp "HH:MM:SS  " is 10 characters; a shorter line is kept whole.
    for (std::string l; std::getline(in, l);) out.push_back(l.size() >= 10 ? l.substr(10) : l);
    return out;
}

SDL_Color pixelAt(SDL_Renderer* r, int x, int y) {
    Uint32 p = 0;
    const SDL_Rect rect{x, y, 1, 1};
    // Reads one pixel of the current target as a packed ABGR8888 value with a pitch of 4. Red is
    // the low byte, then green and blue, and alpha is always reported as 255.
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ABGR8888, &p, 4);
    return {static_cast<Uint8>(p & 255), static_cast<Uint8>((p >> 8) & 255), static_cast<Uint8>((p >> 16) & 255), 255};
}

// Plays nothing and counts stopMusic calls, so a test can check how often the editor stops music.
class RecordingAudio : public LevelEditor::AudioSystemBase {
public:
    bool playSong(const std::string&) override { return false; }
    bool playMusicFile(const std::string&) override { return false; }
    void stopMusic() override { ++stops; }
    int stops = 0;
};

constexpr const char* kDash = "\xE2\x80\x94";

}  // namespace

TEST_F(EditorSession, StartsUntitledWithoutDefaultStageAndLogsTheSession) {
    const std::string programDir = (dir.path / "bin").string() + "/";
    testsupport::ProgramDirectory program(programDir);
    LevelEditor editor(window.renderer, window.window);
    RecordingAudio audio;
    editor.audio = &audio;
    pushKeyDown(SDLK_ESCAPE);
    // Escape ends run, which returns false here. The stage is then the untitled default with no
    // music, and music was stopped once on opening.
    EXPECT_FALSE(editor.run());
    EXPECT_EQ(editor.stage.name, "Untitled");
    EXPECT_TRUE(editor.stage.music.empty());
    EXPECT_EQ(audio.stops, 1);

    const auto log = logTexts();
    // The three unprefixed lines plus eight expected lines make 11, and the guard keeps the
    // indexing below in range.
    ASSERT_GE(log.size(), 10u);
    EXPECT_EQ(log[0], "=== Editor session started ===");
    EXPECT_EQ(log[1], "CWD: " + fs::current_path().string());
    EXPECT_EQ(log[2], "EXE dir: " + programDir);
    const std::vector<std::string> rest(log.begin() + 3, log.end());
    const std::vector<std::string> expected = {
        "[INFO] === Editor session started ===",
        std::string("[INFO] Editor started ") + kDash + " logical size reset to 1280x720",
        "[INFO] Editor open: music stopped",
        "[INFO] init(): resolved default path = data/1-1.dat",
        "[INFO] init(): fs::exists = false",
        "[INFO] Layout: MAP_X=222 MAP_Y=50 MAP_W_PX=816 MAP_H_PX=650 RPANEL_X=1040 TOPBAR_H=50",
        "[INFO] === Editor session ended ===",
        "=== Editor session ended ===",
    };
    EXPECT_EQ(rest, expected);

    // A second session appends to the same log.
    LevelEditor again(window.renderer, window.window);
    pushKeyDown(SDLK_ESCAPE);
    again.run();
    // With the first log at 11 lines, the second session adds 10, for 21 in total.
    EXPECT_EQ(logTexts().size(), 2 * log.size() - 1);  // no audio: no music line
}

TEST_F(EditorSession, OpensTheDefaultStageAndKeepsItsMusicWithoutAnMp3) {
    StageData s;
    s.name = "Ash Road";
    s.music = "no_such_song";
    s.tiles[5][5] = 1;
    // The music name has no matching MP3, so opening must keep the name but report musicMp3Found
    // false, and leave the stage clean.
    ASSERT_TRUE(writeLevelFile(s, "data/1-1.dat"));
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    EXPECT_EQ(editor.stage.name, "Ash Road");
    EXPECT_EQ(editor.stage.tiles[5][5], 1);
    EXPECT_EQ(editor.stage.music, "no_such_song");
    EXPECT_FALSE(editor.musicMp3Found);
    EXPECT_FALSE(editor.dirty);
    EXPECT_EQ(editor.filePath, "data/1-1.dat");
    EXPECT_EQ(editor.statusText, "Opened: 1-1.dat");
    editor.endSession();
    const auto log = logTexts();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        std::string("[INFO] openFile(): SUCCESS ") + kDash +
                            " level=1 stage=1 name=Ash Road music=no_such_song tiles=1 shards=0 scrolls=0"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(),
                        std::string("[INFO] [FILE] music: no MP3 found for no_such_song ") + kDash + " name kept"),
              log.end());
}

TEST_F(EditorSession, CtrlSOnTheShippedFirstStageWritesItBackUnchanged) {
    const std::string shipped = DREVIN_SOURCE_DIR "/data/1-1.dat";
    // Confirms the shipped file really has the MUSIC line before the copy, so the round trip
    // covers music. Ctrl+S must then write it back byte-for-byte.
    ASSERT_NE(testsupport::readFile(shipped).find("\nMUSIC stage1\n"), std::string::npos);
    fs::copy_file(shipped, "data/1-1.dat");
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    EXPECT_EQ(editor.stage.music, "stage1");
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    editor.runFrame();
    EXPECT_EQ(editor.statusText, "Saved: 1-1.dat");
    const std::string saved = testsupport::readFile("data/1-1.dat");
    EXPECT_NE(saved.find("\nMUSIC stage1\n"), std::string::npos);
    // EXPECT_TRUE on == reports only the message on failure, instead of printing both whole files.
    EXPECT_TRUE(saved == testsupport::readFile(shipped)) << "the save differs from the shipped file";
    editor.endSession();
}

TEST_F(EditorSession, DrawsTheFrameAndRestoresTheGameViewOnLeaving) {
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(window.renderer, &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    editor.runFrame();
    // The pixels are read after render but before a present, so the probes see this frame's
    // drawing.
    editor.render();
    struct Probe {
        int x, y;
        SDL_Color c;
    };
    const Probe probes[] = {
        {0, 0, {40, 20, 8, 255}},          // top of the bar's gradient
        {504, 8, {255, 187, 34, 255}},     // SAVE's stripe
        {225, 303, {18, 8, 3, 255}},       // map background between grid lines
        {100, 400, {34, 18, 8, 255}},      // palette column
        {1200, 400, {34, 18, 8, 255}},     // right panel
        {300, 712, {24, 10, 4, 255}},      // status line
        {1030, 693, {58, 32, 10, 255}},    // scrollbar corner
    };
    for (const Probe& p : probes) {
        const SDL_Color got = pixelAt(window.renderer, p.x, p.y);
        EXPECT_EQ(got.r, p.c.r) << p.x << "," << p.y;
        EXPECT_EQ(got.g, p.c.g) << p.x << "," << p.y;
        EXPECT_EQ(got.b, p.c.b) << p.x << "," << p.y;
    }
    EXPECT_EQ(title(window.window), std::string("Drevin  ") + kDash + "  Level Editor  " + kDash + "  untitled.dat");

    pushKeyDown(SDLK_ESCAPE);
    editor.runFrame();
    EXPECT_FALSE(editor.running);
    editor.endSession();
    SDL_RenderGetLogicalSize(window.renderer, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    EXPECT_EQ(title(window.window), "Drevin");
}

TEST_F(EditorSession, SavesThroughThePromptAndTitleShowsUnsavedChanges) {
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    editor.stage.tiles[10][10] = 2;
    editor.dirty = true;
    // One frame after the stage is marked dirty, the title gains the "  *" suffix.
    editor.runFrame();
    EXPECT_TRUE(endsWith(title(window.window), "untitled.dat  *"));

    // The answer has no extension; the save adds ".dat", as the status line and the file check
    // show.
    script("data/my_stage\n");
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    editor.runFrame();
    EXPECT_EQ(lastFilePromptRequest().title, "Save Level File");
    EXPECT_EQ(lastFilePromptRequest().folder, "data");
    EXPECT_EQ(editor.statusText, "Saved: my_stage.dat");
    EXPECT_FALSE(editor.dirty);
    EXPECT_TRUE(endsWith(title(window.window), "  my_stage.dat"));
    ASSERT_TRUE(fs::exists("data/my_stage.dat"));

    // With a path, Ctrl+S saves without asking; a cancelled Save As does nothing.
    editor.dirty = true;
    script("<cancel>\n");
    // Ctrl+Shift+S asks even when a path is known; cancelling leaves both dirty and filePath as
    // they were.
    pushKeyDown(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);
    editor.runFrame();
    EXPECT_TRUE(editor.dirty);
    EXPECT_EQ(editor.filePath, "data/my_stage.dat");
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    editor.runFrame();
    EXPECT_FALSE(editor.dirty);

    // The toolbar's EXIT leaves.
    pushClick(950, 20);
    editor.runFrame();
    EXPECT_FALSE(editor.running);
    editor.endSession();
}

TEST_F(EditorSession, InputQueuedBehindAPromptIsDropped) {
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    script("data/a.dat\n");
    // The press comes before Ctrl+S and Escape after it. Afterwards the editor is still running
    // with no button held, while the save made through the prompt still happened.
    pushButton(SDL_MOUSEBUTTONDOWN, 500, 300);  // held over the map
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    pushKeyDown(SDLK_ESCAPE);                       // typed while the prompt was up
    editor.runFrame();
    EXPECT_TRUE(editor.running);
    EXPECT_FALSE(editor.leftHeld);
    EXPECT_TRUE(fs::exists("data/a.dat"));
    editor.endSession();
}

TEST_F(EditorSession, QuitEndsTheLoopAndLeavesLaterEventsQueued) {
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pushKeyDown(SDLK_HOME);
    editor.runFrame();
    EXPECT_FALSE(editor.running);
    SDL_Event left[4];
    // SDL_QUIT stops event handling, so the HOME key stays queued. Peeking counts it without
    // removing it; the fixture's destructor flushes it.
    EXPECT_EQ(SDL_PeepEvents(left, 4, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    editor.endSession();
}

TEST(EditorStatus, ShowsForThreeSecondsAfterItIsSet) {
    // Null renderer and window are enough here, as only the status timing is used, with time taken
    // from the injected clock.
    LevelEditor editor(nullptr, nullptr);
    double now = 100.0;
    editor.clock = [&] { return now; };
    EXPECT_FALSE(editor.statusVisible());
    editor.setStatus("Saved: a.dat", true);
    // At 102.9, 2.9 s after the first message, it still shows. The second message restarts the
    // time, so it shows at 105.8 and is hidden at 106.0, 3.1 s after it was set.
    now += 2.9;
    EXPECT_TRUE(editor.statusVisible());
    editor.setStatus("SAVE FAILED", false);  // a new message restarts the time
    now += 2.9;
    EXPECT_TRUE(editor.statusVisible());
    EXPECT_FALSE(editor.statusOk);
    now += 0.2;
    EXPECT_FALSE(editor.statusVisible());
}

TEST(EditorAudio, BridgeWithoutMixerDoesNothing) {
    // With no mixer, both play calls report failure and stopMusic just returns.
    EditorAudioBridge bridge;
    EXPECT_FALSE(bridge.playSong("level1_s1"));
    EXPECT_FALSE(bridge.playMusicFile("x.mp3"));
    bridge.stopMusic();
}

TEST_F(EditorSession, MusicBrowseTakesTheFileNameAndDropsQueuedInput) {
    LevelEditor editor(window.renderer, window.window);
    editor.beginSession();
    script("data/music/theme.mp3\n");
    // The click opens a prompt on data/music with three filters. The stage takes only the file's
    // stem, so "data/music/theme.mp3" gives "theme". The click's held state is also cleared.
    pushClick(1100, 20);  // OPEN MUSIC
    editor.runFrame();
    EXPECT_EQ(lastFilePromptRequest().title, "Select Music File");
    EXPECT_EQ(lastFilePromptRequest().folder, "data/music");
    ASSERT_EQ(lastFilePromptRequest().filters.size(), 3u);
    EXPECT_EQ(editor.stage.music, "theme");
    EXPECT_TRUE(editor.dirty);
    EXPECT_EQ(editor.statusText, "Music: theme");
    EXPECT_FALSE(editor.leftHeld);

    // Cancelled: nothing changes.
    editor.dirty = false;
    script("<cancel>\n");
    pushClick(1100, 20);
    editor.runFrame();
    EXPECT_EQ(editor.stage.music, "theme");
    EXPECT_FALSE(editor.dirty);
    editor.endSession();
}
