/*
 * Drives LevelEditor::openFile from a BusyEditor that holds unsaved work. A failed open (missing
 * path, content with no stage records, a directory) must leave every part of that work as it was.
 * A successful open must swap in the stage, clear the dirty flag and both undo stacks, and reset
 * the scroll while keeping the zoom and palette choice. Later cases check that a file's MUSIC name
 * survives an open and a save byte for byte, and that init falls back to an Untitled stage. The
 * log checks count exact lines from logTexts, so openFile's message wording is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/StageFile.h"
#include "editor/StageWriter.h"
#include "tests/EditorBench.h"

namespace fs = std::filesystem;
using editortest::countLines;
using editortest::EditorBench;
using editortest::logTexts;
using testsupport::writeFile;

namespace {

// Joins "SUCCESS" to the fields in openFile's success log line; lines are compared byte for byte,
// so these bytes must match what openFile writes.
const std::string kDash = "\xE2\x80\x94";
// Twenty bytes with embedded NULs, so the explicit length is required: built from the pointer
// alone, the string would stop at the first NUL. Used as content no reader should take for a
// stage.
const std::string kPngStart = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);

// An editor in the middle of work: a stage with unsaved changes, a path and
// undo history, the view scrolled and zoomed, a palette row chosen.
struct BusyEditor : EditorBench {
    BusyEditor() {
        fs::create_directories("data/music");
        editor.filePath = "data/mine.dat";
        select(1, 0);
        press(3, 4);  // a shard: dirty, one undo step
        editor.undo();
        press(5, 4);  // and one redo step gone, one undo step
        // Tracing the stacks as undo/redo: the first press gives 1/0, undo 0/1, the next press 1/0
        // (redo cleared), this press 2/0, and the undo below 1/1, which is what expectKept
        // requires.
        press(6, 4);
        editor.undo();
        // Non-default view values, so the successful open can show that scroll returns to 0 while
        // zoom stays at 10.
        editor.zoom = 10;
        editor.scrollX = 300;
        editor.scrollY = 120;
        editor.dialog = DIALOG_NONE;
        // The snapshot is taken after every edit, so expectKept compares the whole stage by value
        // against exactly what the failed open started from.
        kept = editor.stage;
    }
    // statusOk must read false, since a failed open reports its failure even though nothing else
    // changes.
    void expectKept() {
        EXPECT_EQ(editor.stage, kept);
        EXPECT_EQ(editor.filePath, "data/mine.dat");
        EXPECT_TRUE(editor.dirty);
        EXPECT_EQ(editor.undoStack.size(), 1u);
        EXPECT_EQ(editor.redoStack.size(), 1u);
        EXPECT_EQ(editor.scrollX, 300);
        EXPECT_FALSE(editor.statusOk);
    }
    StageData kept;
};

}  // namespace

// Exactly one attempt line and one exists line are expected, so openFile logs each of them once
// per call.
TEST(OpenFile, AMissingFileKeepsEverything) {
    BusyEditor b;
    EXPECT_FALSE(b.editor.openFile("data/none.dat"));
    EXPECT_EQ(b.editor.statusText, "File not found");
    b.expectKept();
    const auto log = logTexts();
    EXPECT_EQ(countLines(log, "[INFO] openFile(): attempting path = data/none.dat"), 1);
    EXPECT_EQ(countLines(log, "[INFO] openFile(): fs::exists = false"), 1);
}

TEST(OpenFile, AFileWithNothingOfAStageInItKeepsEverything) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"picture.dat", kPngStart + "\0\0garbage\nmore garbage\n"},
        {"empty.dat", ""},
        {"notes.dat", "# shopping list\nEGGS 12\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyEditor b;
        writeFile(std::string("data/") + c.name, c.text);
        EXPECT_FALSE(b.editor.openFile(std::string("data/") + c.name));
        // The status message carries only the file name, not the folder.
        EXPECT_EQ(b.editor.statusText, std::string("Not a stage file: ") + c.name);
        b.expectKept();
    }
    // fs::exists is true for a directory, so this case gets past the not-found branch and ends in
    // the same "Not a stage file" message.
    BusyEditor b;  // a folder opens as a file but holds no stage
    fs::create_directory("data/folder.dat");
    EXPECT_FALSE(b.editor.openFile("data/folder.dat"));
    EXPECT_EQ(b.editor.statusText, "Not a stage file: folder.dat");
    b.expectKept();
}

TEST(OpenFile, ReplacesTheStageAndResetsTheEditingStateButNotTheView) {
    BusyEditor b;
    LevelEditor& ed = b.editor;
    StageData s;
    s.level = 2;
    s.stage = 3;
    s.name = "Ash Road";
    s.tiles[1][1] = 1;
    s.tiles[2][2] = 6;
    s.shards.push_back({"SH1", 15, 15});
    s.enemies.push_back({7, 0, 40, 50});
    ASSERT_TRUE(writeLevelFile(s, "data/2-3.dat"));
    // Set just before the open to show that the chosen palette row survives; category 1 comes from
    // the fixture's select.
    ed.paletteIndex = 1;
    ed.dialog = DIALOG_NONE;

    ASSERT_TRUE(ed.openFile("data/2-3.dat"));
    EXPECT_EQ(ed.stage.name, "Ash Road");
    EXPECT_EQ(ed.stage.enemies, s.enemies);
    EXPECT_EQ(ed.filePath, "data/2-3.dat");
    EXPECT_FALSE(ed.dirty);
    EXPECT_TRUE(ed.minimapDirty);
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_TRUE(ed.redoStack.empty());
    EXPECT_EQ(ed.scrollX, 0);
    EXPECT_EQ(ed.scrollY, 0);
    EXPECT_EQ(ed.zoom, 10);
    EXPECT_EQ(ed.category, 1);
    EXPECT_EQ(ed.paletteIndex, 1);
    EXPECT_EQ(ed.statusText, "Opened: 2-3.dat");
    EXPECT_TRUE(ed.statusOk);
    const auto log = logTexts();
    EXPECT_EQ(countLines(log, "[INFO] openFile(): fs::exists = true"), 1);
    // tiles=2 counts the two non-zero tiles set above.
    EXPECT_EQ(countLines(log, "[INFO] openFile(): SUCCESS " + kDash +
                                  " level=2 stage=3 name=Ash Road music=level1_s1 tiles=2 shards=1 scrolls=0"),
              1);
    // Undo right after the open reports nothing to undo and leaves the loaded stage, showing the
    // stacks were emptied.
    ed.undo();
    EXPECT_EQ(ed.statusText, "Nothing to undo");
    EXPECT_EQ(ed.stage.name, "Ash Road");

    // A file holding only the header line is an empty stage, not a stranger.
    writeFile("data/blank.dat", "# Drevin Level File v1\n");
    // The header alone counts as one recognised record, so it opens, taking the default name "New
    // Stage" rather than init's "Untitled" fallback.
    ASSERT_TRUE(ed.openFile("data/blank.dat"));
    EXPECT_EQ(ed.stage.name, "New Stage");
    EXPECT_EQ(ed.statusText, "Opened: blank.dat");
}

TEST(OpenFile, KeepsTheMusicNameTheFileHoldsWhateverMp3FilesThereAre) {
    struct Case {
        const char* music;  // the file's MUSIC
        bool namedMp3;      // data/music/<music>.mp3 exists
        bool stemMp3;       // data/music/1-2.mp3 exists
        const char* log;    // the music line after "[FILE] music: "
    } cases[] = {
        {"crypt", true, true, "found crypt.mp3"},
        {"crypt", true, false, "found crypt.mp3"},
        {"crypt", false, true, "no MP3 found for crypt \xE2\x80\x94 name kept"},
        {"crypt", false, false, "no MP3 found for crypt \xE2\x80\x94 name kept"},
        {"", false, true, "none named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music) + (c.namedMp3 ? " named" : "") + (c.stemMp3 ? " stem" : ""));
        EditorBench b;
        fs::create_directories("data/music");
        if (c.namedMp3) writeFile(std::string("data/music/") + c.music + ".mp3", "");
        if (c.stemMp3) writeFile("data/music/1-2.mp3", "");
        StageData s;
        s.music = c.music;
        ASSERT_TRUE(writeLevelFile(s, "data/1-2.dat"));
        ASSERT_TRUE(b.editor.openFile("data/1-2.dat"));
        EXPECT_EQ(b.editor.stage.music, c.music);
        EXPECT_FALSE(b.editor.dirty);
        // True when the named mp3 exists or the name is empty; an mp3 named after the stage file
        // (1-2.mp3) never counts and never replaces the name.
        EXPECT_EQ(b.editor.musicMp3Found, c.namedMp3 || !*c.music);
        EXPECT_EQ(countLines(logTexts(), std::string("[INFO] [FILE] music: ") + c.log), 1);
        // What a save writes back is what the file held.
        b.editor.saveTo("data/again.dat");
        EXPECT_TRUE(testsupport::readFile("data/again.dat") == testsupport::readFile("data/1-2.dat"));
    }
}

TEST(OpenFile, StartingOnAFileThatIsNoStageGivesAnUntitledStage) {
    EditorBench b;
    writeFile("data/1-1.dat", kPngStart);
    // init opens data/1-1.dat; content that is not a stage leaves an Untitled stage with an empty
    // filePath.
    b.editor.init();
    EXPECT_EQ(b.editor.stage.name, "Untitled");
    EXPECT_TRUE(b.editor.filePath.empty());
    EXPECT_EQ(b.editor.statusText, "Not a stage file: 1-1.dat");
}

TEST(OpenFile, TheReaderCountsWhatItRecognised) {
    struct Case {
        std::string text;
        int recognised;
    } cases[] = {
        {"", 0},
        {kPngStart, 0},
        {"# Drevin Level File v1\n", 1},
        {"# Drevin Level File v1\r\n", 1},
        {"# Drevin Save File v1\nHIGHEST_LEVEL 2\n", 0},
        {"LEVEL 2\nBOGUS 1\nNAME x\n", 2},
        {"MAP\nSS\n# note\nEND_MAP\n", 3},
        {"LAVAPT 1 2\n", 1},
    };
    for (const Case& c : cases) {
        StageData s;
        // The cases show which inputs count as records. An unknown keyword (BOGUS) is skipped, so
        // LEVEL and NAME give 2. A header with a trailing CR still counts, while a header of
        // another file kind counts 0 and stops the line after it from counting.
        EXPECT_EQ(readStageText(c.text, s).recordsRecognised, c.recognised) << c.text;
    }
    testsupport::TempWorkDir dir;
    writeFile("x.dat", "LEVEL 1\nSTAGE 2\n");
    StageData s;
    StageReadNotes notes;
    // loadStageFile reports the same count through its optional notes argument.
    ASSERT_TRUE(loadStageFile("x.dat", s, &notes));
    EXPECT_EQ(notes.recordsRecognised, 2);
}
