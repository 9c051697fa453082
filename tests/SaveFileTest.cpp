/*
 * Tests the save and progress functions: difficulty presets, where the save path resolves, writing
 * and reading the line-based save text, and how comments, unknown keys, unreadable and
 * out-of-range values, non-saves and failed writes are handled. Each test that touches files runs
 * inside a TempWorkDir, so the relative save name resolves in a scratch directory. readSaveText
 * and formatSave are called directly where only parsing and formatting matter, with no file
 * involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "core/Progress.h"
#include "tests/LogCapture.h"
#include "tests/support/Headless.h"

using testsupport::TempWorkDir;
using testsupport::writeFile;

namespace {

namespace fs = std::filesystem;

}  // namespace

TEST(SaveFile, PresetsHoldTheirWholeRowAndAnyOtherIndexIsMedium) {
    struct Row {
        int id;
        const char* name;
        int continues, playerHealth;
        float demonInterval, demonScanSpeed;
        bool flag0, flag1, flag2, flag3;
    };
    const Row rows[] = {
        {0, "EASY", 10, 7, 30.0f, 25.0f, true, false, true, true},
        {1, "MEDIUM", 5, 5, 18.0f, 35.0f, false, true, false, false},
        {2, "HARD", 3, 4, 10.0f, 50.0f, false, false, false, false},
    };
    // Pairs of (index passed to getDifficultyPreset, row of `rows` expected); -1, 3 and 7 lie
    // outside 0..2 and must all give the MEDIUM row.
    const std::pair<int, int> indices[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 1}, {3, 1}, {7, 1}};
    for (const auto& [index, row] : indices) {
        const DifficultyPreset p = getDifficultyPreset(index);
        const Row& want = rows[row];
        // Tags any failure below with the index, so the failing case can be told apart.
        SCOPED_TRACE(index);
        EXPECT_EQ(p.id, want.id);
        EXPECT_EQ(p.name, want.name);
        EXPECT_EQ(p.continues, want.continues);
        EXPECT_EQ(p.playerHealth, want.playerHealth);
        // Exact float equality is meant here: the presets are literal constants, so no rounding is
        // expected.
        EXPECT_EQ(p.demonInterval, want.demonInterval);
        EXPECT_EQ(p.demonScanSpeed, want.demonScanSpeed);
        EXPECT_EQ(p.flag0, want.flag0);
        EXPECT_EQ(p.flag1, want.flag1);
        EXPECT_EQ(p.flag2, want.flag2);
        EXPECT_EQ(p.flag3, want.flag3);
    }
}

TEST(SaveFile, PathFollowsTheStageFilesUpToSixLevels) {
    TempWorkDir dir;
    // With no data/1-1.dat reachable, the path falls back to the bare name in the current
    // directory.
    EXPECT_EQ(getSavePath(), "duvezu_rede.riv");
    writeFile("data/1-1.dat", "# Drevin Level File v1\n");
    EXPECT_EQ(getSavePath(), "data/duvezu_rede.riv");
    fs::create_directories("a/b/c/d/e/f/g");
    fs::current_path("a/b/c/d/e/f");
    // From six levels below the temp root, data/1-1.dat is found by climbing six parents, so the
    // path carries six "../" parts.
    EXPECT_EQ(getSavePath(), "../../../../../../data/duvezu_rede.riv");
    fs::current_path("g");  // seven levels down: out of reach
    EXPECT_EQ(getSavePath(), "duvezu_rede.riv");
    // Returns to the temp root before the directory object goes out of scope.
    fs::current_path(dir.path);
}

TEST(SaveFile, RoundTripWritesTheTenLines) {
    TempWorkDir dir;
    SaveData save;
    save.stage = 2;
    save.highestStage = 3;
    save.continues = 4;
    // Written as PLAY_TIME 125: the fraction is dropped, not rounded, as the read-back check below
    // confirms.
    save.playTime = 125.9f;
    save.difficulty = 2;
    save.shards = {"SH1", "SH7"};
    ASSERT_TRUE(writeSave(save));
    EXPECT_TRUE(saveExists());

    const std::string text = testsupport::readFile("duvezu_rede.riv");
    // rfind(prefix, 0) is 0 only when the text starts with the prefix, so this checks the first
    // nine lines and the SAVE_TIME key without its value; LEVEL and HIGHEST_LEVEL read 1 though
    // never set here, so they come from SaveData's defaults.
    EXPECT_EQ(text.rfind("# Drevin Save File v1\nLEVEL 1\nSTAGE 2\nHIGHEST_LEVEL 1\nHIGHEST_STAGE 3\n"
                         "CONTINUES 4\nPLAY_TIME 125\nDIFFICULTY 2\nSHARDS SH1 SH7\nSAVE_TIME ",
                         0),
              0u);

    const SaveData back = loadSave();
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.stage, 2);
    EXPECT_EQ(back.highestStage, 3);
    EXPECT_EQ(back.continues, 4);
    EXPECT_FLOAT_EQ(back.playTime, 125.0f);
    EXPECT_EQ(back.difficulty, 2);
    EXPECT_EQ(back.shards, save.shards);
}

TEST(SaveFile, UnknownKeysCommentsAndBadValues) {
    TempWorkDir dir;
    // A comment, a blank line, an unknown key, an unreadable number and a SHARDS line with no
    // values: loading must skip the first three, keep the default for the bad number and give an
    // empty shard list.
    writeFile("duvezu_rede.riv",
              "# Drevin Save File v1\n"
              "LEVEL 1\n"
              "# a note\n"
              "\n"
              "FAVOURITE_COLOUR red\n"
              "STAGE 3\n"
              "CONTINUES lots\n"
              "SHARDS\n");
    const SaveData save = loadSave();
    // Still valid, because the header and a readable STAGE line are present.
    EXPECT_TRUE(save.valid);
    EXPECT_EQ(save.stage, 3);
    EXPECT_EQ(save.continues, 5);  // unreadable: the default stays
    EXPECT_TRUE(save.shards.empty());
}

TEST(SaveFile, OnlyAHeaderAndAReadableStageMakeASaveAndTheRestIsReported) {
    TempWorkDir dir;
    const struct {
        const char* text;
        const char* why;
    } notSaves[] = {
        {"LEVEL 1\nSTAGE 2\n", "the first line is not"},
        {"# Drevin Save File v1\nLEVEL 1\n", "no STAGE line"},
        {"# Drevin Save File v1\nSTAGE two\n", "no STAGE line"},
        {"", "the first line is not"},
    };
    // Each text here must be rejected, with its reason and the "not a save, ignored" wording both
    // counted once.
    for (const auto& c : notSaves) {
        writeFile("duvezu_rede.riv", c.text);
        testsupport::LogCapture log;
        EXPECT_FALSE(loadSave().valid) << c.text;
        EXPECT_EQ(log.count(c.why), 1) << c.text;
        EXPECT_EQ(log.count("not a save, ignored"), 1) << c.text;
        // The main menu reads the save every frame, quietly.
        EXPECT_FALSE(loadSave(false).valid);
        // One log line carries both the reason and the "not a save" wording, and the quiet call
        // adds none.
        EXPECT_EQ(log.lines.size(), 1u);
    }
    fs::remove("duvezu_rede.riv");
    EXPECT_FALSE(saveExists());
    testsupport::LogCapture log;
    EXPECT_FALSE(loadSave().valid);
    EXPECT_TRUE(log.lines.empty());  // no save yet is nothing to report

    // A directory at the save's path exists but cannot be read as a file; unlike a missing file,
    // this is reported in the same capture, which held no lines before.
    fs::create_directory("duvezu_rede.riv");
    EXPECT_FALSE(loadSave().valid);
    EXPECT_EQ(log.count("cannot be read; ignored"), 1);
}

TEST(SaveFile, ValuesOutsideTheGamesRangesAreHeldAtTheirEnds) {
    // Both sides of each bound: stage and highest stage 0..4 (four stages and
    // the clear of the last), continues 0..10 (EASY's count), difficulty 0..2
    // (anything else reads as MEDIUM, as the presets do), play time >= 0.
    const struct {
        const char* line;
        // Pointer to the int member of SaveData that this case checks, read back with save.*field.
        int SaveData::*field;
        int expected;
        bool reported;
    } cases[] = {
        {"STAGE -1", &SaveData::stage, 0, true},
        {"STAGE 0", &SaveData::stage, 0, false},
        {"STAGE 4", &SaveData::stage, 4, false},
        {"STAGE 5", &SaveData::stage, 4, true},
        {"HIGHEST_STAGE -2147483648", &SaveData::highestStage, 0, true},
        {"HIGHEST_STAGE 4", &SaveData::highestStage, 4, false},
        {"HIGHEST_STAGE 2147483647", &SaveData::highestStage, 4, true},
        {"CONTINUES -1", &SaveData::continues, 0, true},
        {"CONTINUES 0", &SaveData::continues, 0, false},
        {"CONTINUES 10", &SaveData::continues, 10, false},
        {"CONTINUES 11", &SaveData::continues, 10, true},
        {"DIFFICULTY -1", &SaveData::difficulty, 1, true},
        {"DIFFICULTY 0", &SaveData::difficulty, 0, false},
        {"DIFFICULTY 2", &SaveData::difficulty, 2, false},
        {"DIFFICULTY 3", &SaveData::difficulty, 1, true},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        // Each case starts with the header and STAGE 1 so the text is a valid save and only the
        // tested line can add a log line.
        const SaveData save = readSaveText(std::string("# Drevin Save File v1\nSTAGE 1\n") + c.line + "\n");
        EXPECT_TRUE(save.valid) << c.line;
        EXPECT_EQ(save.*c.field, c.expected) << c.line;
        // Each clamped value is reported as one log line; in-range values log nothing.
        EXPECT_EQ(log.lines.size(), c.reported ? 1u : 0u) << c.line;
    }

    const struct {
        const char* line;
        float expected;
    } times[] = {{"PLAY_TIME -1", 0.0f}, {"PLAY_TIME 0", 0.0f}, {"PLAY_TIME 2147483647", 2147483647.0f}};
    for (const auto& t : times) {
        const SaveData save = readSaveText(std::string("# Drevin Save File v1\nSTAGE 1\n") + t.line + "\n");
        EXPECT_EQ(save.playTime, t.expected) << t.line;
    }
}

TEST(SaveFile, WhatWasReadIsWrittenAndReadBackTheSame) {
    // A CRLF header, LEVEL -7, STAGE 9, two SHARDS lines, a control byte in a shard name and an
    // unreadable SAVE_TIME: this must still read as a valid save.
    const SaveData first = readSaveText(
        "# Drevin Save File v1\r\nLEVEL -7\nSTAGE 9\nHIGHEST_LEVEL 2147483647\nPLAY_TIME 2147483647\n"
        "SHARDS a\x01 b\nSHARDS c\nSAVE_TIME x\n");
    ASSERT_TRUE(first.valid);
    // The parsed data is rendered back to text by formatSave and parsed again.
    const SaveData back = readSaveText(formatSave(first, 0));
    ASSERT_TRUE(back.valid);
    EXPECT_EQ(back.level, first.level);
    // STAGE 9 was held at 4 on the first read, and 4 survives the round trip.
    EXPECT_EQ(back.stage, 4);
    EXPECT_EQ(back.highestLevel, first.highestLevel);
    EXPECT_EQ(back.playTime, first.playTime);
    // Shards from both SHARDS lines are kept in order, and the control byte stays part of its
    // name.
    EXPECT_EQ(back.shards, (std::vector<std::string>{"a\x01", "b", "c"}));
}

TEST(SaveFile, FailedWriteLeavesTheOldFileWhole) {
    TempWorkDir dir;
    SaveData first;
    first.stage = 1;
    ASSERT_TRUE(writeSave(first));
    const std::string before = testsupport::readFile("duvezu_rede.riv");

    // The temporary file beside the save cannot be created.
    fs::create_directory("duvezu_rede.riv.tmp");
    SaveData second;
    second.stage = 3;
    // The write goes through a temporary file beside the save, so blocking that name with a
    // directory makes writeSave report false.
    EXPECT_FALSE(writeSave(second));
    EXPECT_EQ(testsupport::readFile("duvezu_rede.riv"), before);
    // Loading still gives the first save's stage, not the second's.
    EXPECT_EQ(loadSave().stage, 1);
}
