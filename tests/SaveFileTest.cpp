#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

TEST(SaveFile, PresetsByIndex) {
    EXPECT_EQ(getDifficultyPreset(0).name, "EASY");
    EXPECT_EQ(getDifficultyPreset(0).continues, 10);
    EXPECT_EQ(getDifficultyPreset(2).name, "HARD");
    EXPECT_FLOAT_EQ(getDifficultyPreset(2).demonScanSpeed, 50.0f);
    EXPECT_EQ(getDifficultyPreset(7).name, "MEDIUM");
    EXPECT_EQ(getDifficultyPreset(-1).playerHealth, 5);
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
