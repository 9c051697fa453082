/*
 * Drives FilePrompt with synthetic SDL key and text events and checks the result through its
 * field, listed entries, message, state and result. Each test builds a scratch working directory,
 * with PromptFolder or TempWorkDir, so relative paths such as "data/" resolve to known files.
 * levelRequest supplies an Open or Save request filtered to .dat files. The tests cover filter
 * parsing, list order and prefix filtering, folder navigation, Save's extension and overwrite
 * question, names holding control bytes, quit, scripted answers read from an environment variable,
 * and one run inside a headless window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/FilePrompt.h"
#include "tests/EditorSurface.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::TempWorkDir;
using testsupport::writeFile;

namespace {

// Starts from a zeroed event and sets only sym and mod, so any other key field the prompt reads is
// zero.
SDL_Event key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
}

// SDL_strlcpy truncates to the fixed text buffer and always null-terminates it.
SDL_Event text(const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, t, sizeof e.text.text);
    return e;
}

// Sends one SDL_TEXTINPUT per byte, the way a user types, so every keystroke gets its own
// handling. A multibyte UTF-8 character would be split across events.
void type(FilePrompt& p, const std::string& s) {
    for (char c : s) {
        const char one[2] = {c, 0};
        p.handleEvent(text(one));
    }
}

// A "/" is appended to folders, so one vector comparison checks both the order and which entries
// are folders.
std::vector<std::string> names(const FilePrompt& p) {
    std::vector<std::string> out;
    for (const auto& e : p.entries()) out.push_back(e.name + (e.folder ? "/" : ""));
    return out;
}

// Filter 0 is "Level Files" (*.dat) and filter 1 is "All Files". The F3 step in the listing test
// relies on that second entry.
FilePromptRequest levelRequest(FilePromptMode mode) {
    FilePromptRequest r;
    r.mode = mode;
    r.title = mode == FilePromptMode::Save ? "Save Level File" : "Open Level";
    r.filters = parseFileFilter("Level Files|*.dat|All Files|*.*");
    r.folder = "data";
    return r;
}

// data/ with two stages, a note, a hidden file and a folder.
struct PromptFolder {
    // Constructed before the constructor body runs, so it is in place before the relative
    // writeFile paths below are created.
    TempWorkDir dir;
    PromptFolder() {
        // Each file tests one rule. The upper-case .DAT checks that extension matching ignores
        // case. The leading dot checks that hidden files are left out. notes.txt shows up only
        // under All Files. music/ gives the tests a subfolder to enter.
        writeFile("data/1-1.dat", "x");
        writeFile("data/1-2.DAT", "x");
        writeFile("data/notes.txt", "x");
        writeFile("data/.hidden.dat", "x");
        writeFile("data/music/theme.mp3", "x");
    }
};

}  // namespace

TEST(FilePrompt, FiltersParseIntoNamesAndPatterns) {
    // "|" separates names from pattern lists and ";" separates patterns within one list, giving
    // three filters here.
    const auto f = parseFileFilter("Music Files|*.mp3;*.mus|MP3|*.mp3|All|*.*");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].name, "Music Files");
    EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.mp3", "*.mus"}));
    EXPECT_TRUE(filterMatches(f[0], "song.MUS"));
    EXPECT_FALSE(filterMatches(f[1], "song.mus"));
    EXPECT_TRUE(filterMatches(f[2], "anything"));
    // ".mp3x" fails because "*.mp3" has to match up to the end of the name.
    EXPECT_FALSE(filterMatches(f[0], ".mp3x"));
}

TEST(FilePrompt, ListsFoldersThenMatchingFilesAndFiltersByTypedStart) {
    PromptFolder folder;
    FilePrompt p(levelRequest(FilePromptMode::Open));
    // The field starts as the request folder with a trailing slash.
    EXPECT_EQ(p.field(), "data/");
    // "../" comes first, then folders, then matching files. .hidden.dat and notes.txt are left
    // out.
    EXPECT_EQ(names(p), (std::vector<std::string>{"../", "music/", "1-1.dat", "1-2.DAT"}));
    type(p, "1-2");
    EXPECT_EQ(names(p), (std::vector<std::string>{"1-2.DAT"}));
    // The three backspaces remove "1-2", so the full list is back before the filter changes.
    p.handleEvent(key(SDLK_BACKSPACE));
    p.handleEvent(key(SDLK_BACKSPACE));
    p.handleEvent(key(SDLK_BACKSPACE));
    p.handleEvent(key(SDLK_F3));  // All Files
    EXPECT_EQ(names(p), (std::vector<std::string>{"../", "music/", "1-1.dat", "1-2.DAT", "notes.txt"}));
}

TEST(FilePrompt, ArrowsAndEnterWalkFoldersAndChooseAFile) {
    PromptFolder folder;
    FilePrompt p(levelRequest(FilePromptMode::Open));
    // Nothing is selected at first: the first DOWN selects "../" (row 0) and the second selects
    // "music/" (row 1). Entering a folder clears the selection again, so one DOWN inside music/
    // reaches "../", and back in data/ three DOWNs reach 1-1.dat at row 2.
    p.handleEvent(key(SDLK_DOWN));
    p.handleEvent(key(SDLK_DOWN));  // music/
    p.handleEvent(key(SDLK_RETURN));
    EXPECT_EQ(p.field(), "data/music/");
    EXPECT_EQ(p.state(), FilePrompt::State::Open);
    p.handleEvent(key(SDLK_DOWN));  // ../
    p.handleEvent(key(SDLK_RETURN));
    EXPECT_EQ(p.field(), "data/");
    p.handleEvent(key(SDLK_DOWN));
    p.handleEvent(key(SDLK_DOWN));
    p.handleEvent(key(SDLK_DOWN));  // 1-1.dat
    p.handleEvent(key(SDLK_RETURN));
    EXPECT_EQ(p.state(), FilePrompt::State::Accepted);
    EXPECT_EQ(p.result(), "data/1-1.dat");
}

TEST(FilePrompt, OpenRefusesAMissingFileAndEscCancels) {
    PromptFolder folder;
    FilePrompt p(levelRequest(FilePromptMode::Open));
    // No 9-9.dat exists, so in Open mode Enter leaves the prompt open and shows the missing name.
    type(p, "9-9.dat");
    p.handleEvent(key(SDLK_RETURN));
    EXPECT_EQ(p.state(), FilePrompt::State::Open);
    EXPECT_EQ(p.message(), "FILE NOT FOUND: 9-9.dat");
    p.handleEvent(key(SDLK_ESCAPE));
    EXPECT_EQ(p.state(), FilePrompt::State::Cancelled);
    EXPECT_EQ(p.result(), "");
}

TEST(FilePrompt, MissingStartFolderFallsBackToItsNearestParent) {
    PromptFolder folder;
    FilePromptRequest r = levelRequest(FilePromptMode::Open);
    // Starting from a missing nested folder, the prompt falls back to the nearest ancestor that
    // exists. "gone" has no ancestor other than the working directory, which is shown as "./".
    r.folder = "data/sounds/extra";
    EXPECT_EQ(FilePrompt(r).field(), "data/");
    r.folder = "gone";
    EXPECT_EQ(FilePrompt(r).field(), "./");
}

TEST(FilePrompt, TabCompletesTheCommonStart) {
    PromptFolder folder;
    FilePrompt p(levelRequest(FilePromptMode::Open));
    // "m" matches only music/, so Tab completes the whole name and adds the slash because it is a
    // folder.
    type(p, "m");
    p.handleEvent(key(SDLK_TAB));
    EXPECT_EQ(p.field(), "data/music/");
}

TEST(FilePrompt, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    PromptFolder folder;
    {
        FilePrompt p(levelRequest(FilePromptMode::Save));
        // The typed name has no extension, so Save appends .dat from the active filter.
        type(p, "2-1");
        p.handleEvent(key(SDLK_RETURN));
        EXPECT_EQ(p.state(), FilePrompt::State::Accepted);
        EXPECT_EQ(p.result(), "data/2-1.dat");
    }
    {
        FilePrompt p(levelRequest(FilePromptMode::Save));
        type(p, "1-1");
        p.handleEvent(key(SDLK_RETURN));
        EXPECT_TRUE(p.confirmingOverwrite());
        // Enter answers with the focused choice, so the prompt goes back to Open with the field
        // unchanged.
        p.handleEvent(key(SDLK_RETURN));  // the focused answer is "keep"
        EXPECT_FALSE(p.confirmingOverwrite());
        EXPECT_EQ(p.state(), FilePrompt::State::Open);
        p.handleEvent(key(SDLK_RETURN));
        // The "n" text event only answers the question. The field staying "data/1-1" shows the
        // letter was not typed into the path.
        p.handleEvent(text("n"));  // "n" answers and is not typed into the path
        EXPECT_EQ(p.field(), "data/1-1");
        p.handleEvent(key(SDLK_RETURN));
        p.handleEvent(text("y"));
        EXPECT_EQ(p.state(), FilePrompt::State::Accepted);
        EXPECT_EQ(p.result(), "data/1-1.dat");
    }
    {
        // A folder's name enters the folder instead of naming "music.dat".
        FilePrompt p(levelRequest(FilePromptMode::Save));
        // "music" names an existing folder, so in Save mode Enter goes into it instead of saving a
        // file.
        type(p, "music");
        p.handleEvent(key(SDLK_RETURN));
        EXPECT_EQ(p.state(), FilePrompt::State::Open);
        EXPECT_EQ(p.field(), "data/music/");
        type(p, "3-1");
        p.handleEvent(key(SDLK_RETURN));
        EXPECT_EQ(p.state(), FilePrompt::State::Accepted);
        EXPECT_EQ(p.result(), "data/music/3-1.dat");
    }
    {
        FilePrompt p(levelRequest(FilePromptMode::Save));
        type(p, "nowhere/x");
        p.handleEvent(key(SDLK_RETURN));
        EXPECT_EQ(p.state(), FilePrompt::State::Open);
        // rfind(…, 0) == 0 is a starts-with check, so the rest of the message can name the folder
        // freely.
        EXPECT_EQ(p.message().rfind("FOLDER NOT FOUND", 0), 0u);
    }
}

TEST(FilePrompt, ANameWithAControlCharacterIsListedAsDrawnButNeverEntersThePathField) {
    TempWorkDir dir;
    // The escape byte in the name is the control character under test.
    const std::string file = "esc\x1bname.mp3";
    writeFile("data/music/" + file, "x");
    // The literal is split in two because a \x escape keeps reading hex digits and would swallow
    // the 'd'.
    fs::create_directories("data/esc\x1b" "dir");
    auto noControl = [](const std::string& s) {
        // The lambda returns true when no byte is below 32 or equal to 127.
        return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
    };

    FilePromptRequest music;
    music.title = "Select Music File";
    music.filters = parseFileFilter("Music Files|*.mp3");
    music.folder = "data/music";
    FilePrompt p(music);
    ASSERT_EQ(names(p), (std::vector<std::string>{"../", file}));
    // Row 1 of the list, the byte drawn as the kit draws any byte it has no glyph for.
    EditorSurface s;
    p.draw(s.w.renderer);
    // The name is drawn with '*' where the escape byte is, while the list still holds the raw
    // name.
    EXPECT_TRUE(s.showsText("esc*name.mp3", 400, 249, uicolor::kText, packColor(28, 12, 4)));

    // Completion stops just before the control byte and sets a message instead of copying the byte
    // into the field.
    p.handleEvent(key(SDLK_TAB));  // completes up to the byte, not past it
    EXPECT_EQ(p.field(), "data/music/esc");
    EXPECT_FALSE(p.message().empty());
    // A control byte typed directly is ignored too.
    p.handleEvent(text("\x1b"));
    EXPECT_EQ(p.field(), "data/music/esc");
    p.handleEvent(key(SDLK_DOWN));
    p.handleEvent(key(SDLK_TAB));  // the chosen row's name as well
    EXPECT_EQ(p.field(), "data/music/esc");
    // Choosing the row in the list accepts the exact name on disk, control byte included.
    p.handleEvent(key(SDLK_RETURN));  // chosen in the list, the file is the answer
    EXPECT_EQ(p.state(), FilePrompt::State::Accepted);
    EXPECT_EQ(p.result(), "data/music/" + file);

    FilePrompt up(levelRequest(FilePromptMode::Open));
    // "esc\x1bdir/" sorts before "music/".
    ASSERT_EQ(names(up), (std::vector<std::string>{"../", "esc\x1b" "dir/", "music/"}));
    up.handleEvent(key(SDLK_DOWN));
    up.handleEvent(key(SDLK_DOWN));
    // Entering a folder whose name has a control byte leaves the field free of control bytes,
    // keeps the prompt open and reports a message.
    up.handleEvent(key(SDLK_RETURN));  // a folder is entered through the field
    EXPECT_TRUE(noControl(up.field())) << up.field();
    EXPECT_EQ(up.state(), FilePrompt::State::Open);
    EXPECT_FALSE(up.message().empty());
}

TEST(FilePrompt, QuitCancelsAndIsPassedOn) {
    PromptFolder folder;
    FilePrompt p(levelRequest(FilePromptMode::Open));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Besides cancelling, SDL_QUIT sets quitRequested so the caller can pass the quit on.
    p.handleEvent(quit);
    EXPECT_EQ(p.state(), FilePrompt::State::Cancelled);
    EXPECT_TRUE(p.quitRequested());
}

TEST(FilePrompt, ScriptedAnswersAreTakenInOrder) {
    PromptFolder folder;
    // Answers are separated by newlines and each runFilePrompt call takes the next one. "<cancel>"
    // returns an empty result. Save still appends .dat to "data/new". The scripted Open answer
    // data/x.txt is returned even though that file is not in PromptFolder. A fourth call, after
    // the script is used up, returns an empty result.
    setenv(kFilePromptScriptVar, "data/new\n<cancel>\ndata/x.txt\n", 1);
    EXPECT_EQ(runFilePrompt(nullptr, levelRequest(FilePromptMode::Save), {}), "data/new.dat");
    EXPECT_EQ(runFilePrompt(nullptr, levelRequest(FilePromptMode::Save), {}), "");
    EXPECT_EQ(runFilePrompt(nullptr, levelRequest(FilePromptMode::Open), {}), "data/x.txt");
    EXPECT_EQ(runFilePrompt(nullptr, levelRequest(FilePromptMode::Open), {}), "");
    // Unset here so later prompts read real events.
    unsetenv(kFilePromptScriptVar);
}

TEST(FilePrompt, RunsInTheWindowUntilEnter) {
    PromptFolder folder;
    unsetenv(kFilePromptScriptVar);
    testsupport::HeadlessWindow w(1280, 720);
    SDL_RenderSetLogicalSize(w.renderer, 1280, 720);
    // Both events are queued before the call. Typing "x" and pressing Enter in Save mode gives
    // data/x.dat.
    SDL_Event e = text("x");
    SDL_PushEvent(&e);
    e = key(SDLK_RETURN);
    SDL_PushEvent(&e);
    int backdrops = 0;
    EXPECT_EQ(runFilePrompt(w.renderer, levelRequest(FilePromptMode::Save), [&] { ++backdrops; }), "data/x.dat");
    EXPECT_EQ(backdrops, 0);  // both events came in the first pass

    // Drawn: the dialog's title bar over whatever was there.
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    FilePrompt(levelRequest(FilePromptMode::Open)).draw(w.renderer);
    Uint32 p = 0;
    const SDL_Rect at{345, 145, 1, 1};
    // With ABGR8888, red sits in the lowest byte, so the expected value packs r | g<<8 | b<<16.
    // The mask drops alpha.
    SDL_RenderReadPixels(w.renderer, &at, SDL_PIXELFORMAT_ABGR8888, &p, 4);
    EXPECT_EQ(p & 0xFFFFFFu, 56u | (26u << 8) | (10u << 16));
}
