#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "core/Progress.h"
#include "tests/support/Headless.h"

using testsupport::TempWorkDir;
using testsupport::writeFile;

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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
    const std::pair<int, int> indices[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 1}, {3, 1}, {7, 1}};
    for (const auto& [index, row] : indices) {
        const DifficultyPreset p = getDifficultyPreset(index);
        const Row& want = rows[row];
        SCOPED_TRACE(index);
        EXPECT_EQ(p.id, want.id);
        EXPECT_EQ(p.name, want.name);
        EXPECT_EQ(p.continues, want.continues);
        EXPECT_EQ(p.playerHealth, want.playerHealth);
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
    EXPECT_EQ(getSavePath(), "duvezu_rede.riv");
    writeFile("data/1-1.dat", "# Drevin Level File v1\n");
    EXPECT_EQ(getSavePath(), "data/duvezu_rede.riv");
    fs::create_directories("a/b/c/d/e/f/g");
    fs::current_path("a/b/c/d/e/f");
    EXPECT_EQ(getSavePath(), "../../../../../../data/duvezu_rede.riv");
    fs::current_path("g");  // seven levels down: out of reach
    EXPECT_EQ(getSavePath(), "duvezu_rede.riv");
    fs::current_path(dir.path);
}

TEST(SaveFile, RoundTripWritesTheTenLines) {
    TempWorkDir dir;
    SaveData save;
    save.stage = 2;
    save.highestStage = 3;
    save.continues = 4;
    save.playTime = 125.9f;
    save.difficulty = 2;
    save.shards = {"SH1", "SH7"};
    ASSERT_TRUE(writeSave(save));
    EXPECT_TRUE(saveExists());

    const std::string text = readAll("duvezu_rede.riv");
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
    EXPECT_TRUE(save.valid);
    EXPECT_EQ(save.stage, 3);
    EXPECT_EQ(save.continues, 5);  // unreadable: the default stays
    EXPECT_TRUE(save.shards.empty());
}

TEST(SaveFile, OnlyAHeaderAndAReadableStageMakeASave) {
    TempWorkDir dir;
    const char* notSaves[] = {
        "LEVEL 1\nSTAGE 2\n",                         // no header
        "# Drevin Save File v1\nLEVEL 1\n",           // no stage
        "# Drevin Save File v1\nSTAGE two\n",         // stage does not read
        "",
    };
    for (const char* text : notSaves) {
        writeFile("duvezu_rede.riv", text);
        EXPECT_FALSE(loadSave().valid) << text;
    }
    fs::remove("duvezu_rede.riv");
    EXPECT_FALSE(saveExists());
    EXPECT_FALSE(loadSave().valid);
}

TEST(SaveFile, FailedWriteLeavesTheOldFileWhole) {
    TempWorkDir dir;
    SaveData first;
    first.stage = 1;
    ASSERT_TRUE(writeSave(first));
    const std::string before = readAll("duvezu_rede.riv");

    // The temporary file beside the save cannot be created.
    fs::create_directory("duvezu_rede.riv.tmp");
    SaveData second;
    second.stage = 3;
    EXPECT_FALSE(writeSave(second));
    EXPECT_EQ(readAll("duvezu_rede.riv"), before);
    EXPECT_EQ(loadSave().stage, 1);
}
