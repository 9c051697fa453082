/*
 * Checks the question asked before unsaved work would be lost. Each way out of the editor in
 * kRoads is tried with every answer. PromptScript feeds the answers through the file-prompt
 * script, so no window input is needed. Other tests cover a failed save, NEW and OPEN asking
 * first, and a quit arriving while the question is up. The last test drives UnsavedQuestion
 * directly, with keys, clicks and text answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/UnsavedQuestion.h"
#include "tests/EditorEvents.h"

namespace fs = std::filesystem;
using editortest::click;
using editortest::key;
using editortest::logTexts;
using editortest::press;
using editortest::PromptScript;
using editortest::WindowedEditor;

namespace {

// The ways out of the editor: Esc, the toolbar's EXIT and the window's close
// button (a quit event in the editor's loop).
struct Road {
    const char* name;
    std::function<void(LevelEditor&)> take;
};

// Each road takes the editor out the way a user would, so the same checks apply to all three.
const Road kRoads[] = {
    {"Esc", [](LevelEditor& ed) { ed.handleEvent(key(SDLK_ESCAPE)); }},
    {"EXIT", [](LevelEditor& ed) { click(ed, 950, 20); }},
    {"close", [](LevelEditor& ed) {
         // The quit is pushed into SDL's queue and one frame is run, so it passes through the
         // editor's own event loop as a real window close would.
         SDL_Event quit{};
         quit.type = SDL_QUIT;
         SDL_PushEvent(&quit);
         ed.runFrame();
     }},
};

// The changed tile at (4, 4) shows later whether the stage survived an answer.
void makeUnsaved(LevelEditor& ed) {
    ed.stage.tiles[4][4] = 1;
    ed.dirty = true;
}

}  // namespace

TEST(UnsavedQuestion, EveryRoadOutAsksAndEachAnswerDoesWhatItSays) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        {
            WindowedEditor w;
            makeUnsaved(w.editor);
            // The script holds only CANCEL, so an empty remainder proves the question read exactly
            // one answer.
            PromptScript script("CANCEL\n");
            road.take(w.editor);
            EXPECT_TRUE(w.editor.running);
            EXPECT_TRUE(w.editor.dirty);
            EXPECT_EQ(w.editor.stage.tiles[4][4], 1);
            EXPECT_EQ(script.left(), "");
        }
        {
            WindowedEditor w;
            makeUnsaved(w.editor);
            PromptScript script("DISCARD\n");
            road.take(w.editor);
            EXPECT_FALSE(w.editor.running);
            // DISCARD leaves without writing the file that the SAVE case below produces.
            EXPECT_FALSE(fs::exists("data/left.dat"));
        }
        {
            WindowedEditor w;
            makeUnsaved(w.editor);
            // SAVE is followed by the path for the save prompt. The file lands with ".dat" added.
            PromptScript script("SAVE\ndata/left\n");
            road.take(w.editor);
            EXPECT_FALSE(w.editor.running);
            EXPECT_FALSE(w.editor.dirty);
            EXPECT_TRUE(fs::exists("data/left.dat"));
            // Exactly one log line records the answer and the reason it was asked.
            EXPECT_EQ(editortest::countLines(logTexts(), "[UX]   Unsaved changes: SAVE before leaving the editor"), 1);
        }
        {
            WindowedEditor w;  // saved: nothing to ask
            PromptScript script("CANCEL\n");
            road.take(w.editor);
            EXPECT_FALSE(w.editor.running);
            // With nothing unsaved the editor leaves at once, and the script is never read.
            EXPECT_EQ(script.left(), "CANCEL\n");
        }
    }
}

TEST(UnsavedQuestion, ASaveThatFailsKeepsTheEditorOpenAndTheStageUnsaved) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    makeUnsaved(ed);
    {
        // The save's path prompt is cancelled, so nothing is written and the editor stays open
        // with the stage still dirty.
        PromptScript script("SAVE\n<cancel>\n");  // the save prompt is cancelled
        ed.handleEvent(key(SDLK_ESCAPE));
        EXPECT_TRUE(ed.running);
        EXPECT_TRUE(ed.dirty);
    }
    // With filePath set, SAVE writes without asking for a path, so the script needs only one line.
    ed.filePath = "data";  // a folder: the write fails
    PromptScript script("SAVE\n");
    ed.handleEvent(key(SDLK_ESCAPE));
    EXPECT_TRUE(ed.running);
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.statusText, "SAVE FAILED");
    EXPECT_EQ(ed.stage.tiles[4][4], 1);
}

TEST(UnsavedQuestion, NewAndOpenAskFirst) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    makeUnsaved(ed);
    {
        PromptScript script("CANCEL\n");
        ed.handleEvent(key(SDLK_n, KMOD_LCTRL));
        EXPECT_EQ(ed.stage.tiles[4][4], 1);
        // The script is used up by this point. The question the editor asks here ends without
        // opening anything, and the stage survives.
        ed.handleEvent(key(SDLK_o, KMOD_LCTRL));  // no second line: no open prompt ran
    }
    EXPECT_EQ(ed.stage.tiles[4][4], 1);
    EXPECT_TRUE(ed.dirty);
    {
        PromptScript script("DISCARD\n");
        click(ed, 380, 20);  // NEW
        EXPECT_EQ(ed.stage.tiles[4][4], 0);
        EXPECT_EQ(ed.statusText, "New stage");
    }
    makeUnsaved(ed);
    // DISCARD answers the question, and "<cancel>" closes the Open Level prompt that follows. The
    // empty remainder shows both were read.
    PromptScript script("DISCARD\n<cancel>\n");
    click(ed, 450, 20);  // OPEN
    EXPECT_EQ(lastFilePromptRequest().title, "Open Level");
    EXPECT_EQ(script.left(), "");
}

TEST(UnsavedQuestion, AQuitWhileItIsAskedCancelsItAndIsHandledAfter) {
    WindowedEditor w;
    LevelEditor& ed = w.editor;
    makeUnsaved(ed);
    // Without the script variable, the question runs on window events.
    unsetenv(kFilePromptScriptVar);  // asked in the window
    // Empties the queue so that only the two events pushed below are in it.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    testsupport::pushKeyDown(SDLK_s);  // behind the quit: dropped with the question
    // The question answers a quit with Cancel and leaves the quit queued for the editor. The key
    // behind it is dropped, as the two peeks check.
    EXPECT_EQ(askUnsavedQuestion(w.window.renderer, "leaving the editor", [&] { ed.render(); }),
              UnsavedAnswer::Cancel);
    SDL_Event queued[4];
    EXPECT_EQ(SDL_PeepEvents(queued, 4, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    EXPECT_EQ(SDL_PeepEvents(queued, 4, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0);

    // The editor's loop then takes the quit (SDL may hand it over a frame
    // later): it asks again, and leaves.
    PromptScript script("DISCARD\n");
    // Up to two frames, since the quit may arrive a frame late.
    for (int frame = 0; frame < 2 && ed.running; ++frame) ed.runFrame();
    EXPECT_FALSE(ed.running);
}

TEST(UnsavedQuestion, KeysAndClicksChooseTheAnswer) {
    struct Case {
        std::vector<SDL_Event> events;
        UnsavedAnswer answer;
    } cases[] = {
        {{key(SDLK_RETURN)}, UnsavedAnswer::Save},
        {{key(SDLK_RIGHT), key(SDLK_RETURN)}, UnsavedAnswer::Discard},
        {{key(SDLK_LEFT), key(SDLK_KP_ENTER)}, UnsavedAnswer::Cancel},
        {{key(SDLK_TAB), key(SDLK_TAB), key(SDLK_TAB), key(SDLK_RETURN)}, UnsavedAnswer::Save},
        {{key(SDLK_TAB, KMOD_LSHIFT), key(SDLK_RETURN)}, UnsavedAnswer::Cancel},
        {{key(SDLK_d)}, UnsavedAnswer::Discard},
        {{key(SDLK_RIGHT), key(SDLK_s)}, UnsavedAnswer::Save},
        {{key(SDLK_ESCAPE)}, UnsavedAnswer::Cancel},
        {{press(640, 385, SDL_BUTTON_RIGHT), press(640, 385)}, UnsavedAnswer::Discard},  // the middle button
        {{press(500, 385)}, UnsavedAnswer::Save},
        {{editortest::motion(780, 385), key(SDLK_RETURN)}, UnsavedAnswer::Cancel},
    };
    // The clicks and motion show the button order from left to right: Save at x 500, Discard at
    // 640, Cancel at 780. Focus starts on Save and wraps at both ends, so Left gives Cancel, Right
    // gives Discard, three Tabs come back to Save, and Shift+Tab gives Cancel. Letter keys pick
    // their answer whatever has focus, a right click is ignored, and motion moves the focus.
    for (const Case& c : cases) {
        UnsavedQuestion q("leaving the editor");
        for (const SDL_Event& e : c.events) q.handleEvent(e);
        ASSERT_TRUE(q.answered()) << static_cast<int>(c.answer);
        EXPECT_EQ(q.answer(), c.answer);
    }
    UnsavedQuestion q("x");
    // A press off the buttons and a key with no meaning both leave the question open.
    q.handleEvent(press(640, 300));  // beside the buttons
    q.handleEvent(key(SDLK_a));
    EXPECT_FALSE(q.answered());
    // Matching ignores case, and an empty answer or "<cancel>" both count as Cancel.
    EXPECT_EQ(unsavedAnswerFromText("save"), UnsavedAnswer::Save);
    EXPECT_EQ(unsavedAnswerFromText("Discard"), UnsavedAnswer::Discard);
    EXPECT_EQ(unsavedAnswerFromText(""), UnsavedAnswer::Cancel);
    EXPECT_EQ(unsavedAnswerFromText("<cancel>"), UnsavedAnswer::Cancel);
}
