#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/MusicFiles.h"
#include "core/DataDir.h"
#include "core/StageFile.h"
#include "platform/Platform.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

using testsupport::ProgramDirectory;

TEST(DataDir, WorkingDirectoryDataComesFirst) {
    testsupport::TempWorkDir dir;
    fs::create_directory("data");  // even without a stage file in it
    EXPECT_EQ(findDataDir(), "data");
    EXPECT_EQ(stagePath(1, 3), "data/1-3.dat");
    EXPECT_EQ(stagePath(12, 10), "data/12-10.dat");
}

TEST(DataDir, ProgramDirectoryAndItsParentsAreSearched) {
    testsupport::TempWorkDir dir;
    const fs::path root = dir.path;
    fs::create_directories(root / "a/b/c/d/e/f/g");
    testsupport::writeFile(root / "a/b/c/d/e/f/g/data/readme.txt", "no stages here");
    testsupport::writeFile(root / "a/b/c/d/e/f/data", "a file, not a directory");
    testsupport::writeFile(root / "a/b/c/d/e/data/2-1.dat", "");
    testsupport::writeFile(root / "a/data/1-1.dat", "");

    const std::string prog = (root / "a/b/c/d/e/f/g").string();
    EXPECT_EQ(findDataDirFrom(prog + "/"), (root / "a/b/c/d/e/data").string());
    EXPECT_EQ(findDataDirFrom(prog), (root / "a/b/c/d/e/data").string());

    fs::remove(root / "a/b/c/d/e/data/2-1.dat");
    // a is the seventh directory counting g itself: beyond the search.
    EXPECT_EQ(findDataDirFrom(prog), "data");
    EXPECT_EQ(findDataDirFrom((root / "a/b/c").string()), (root / "a/data").string());
    EXPECT_EQ(findDataDirFrom((root / "a/b/m/n/o/p/q/").string()), "data");
    EXPECT_EQ(findDataDirFrom(""), "data");
}

TEST(DataDir, DataFileInTheWorkingDirectoryDoesNotMatch) {
    testsupport::TempWorkDir dir;
    testsupport::writeFile("data", "not a directory");
    testsupport::writeFile("a/data/1-1.dat", "");
    ProgramDirectory program((dir.path / "a/b").string() + "/");
    // The file is passed over and the search goes on from the program's directory.
    EXPECT_EQ(findDataDir(), (dir.path / "a/data").string());
}

TEST(DataDir, ProgramDirectoryIsTheOverrideWhenOneIsSet) {
    testsupport::TempWorkDir dir;
    testsupport::writeFile("top/data/1-1.dat", "");
    testsupport::writeFile("top/data/music/d1.mp3", "x");
    testsupport::writeFile("top/data/music/level1_s1.mus", "# song\n");
    fs::create_directories("top/bin/work");
    fs::current_path("top/bin/work");
    const std::string top = (dir.path / "top").string();
    {
        ProgramDirectory program(top + "/bin/");
        EXPECT_EQ(platformProgramDirectory(), top + "/bin/");
        EXPECT_EQ(findDataDir(), top + "/data");
        EXPECT_EQ(findMusicDir(), top + "/data/music/");
        // The working directory's parents come first for music files.
        EXPECT_EQ(findMusicPath("d1"), "../../data/music/d1.mp3");
    }
    fs::current_path(dir.path);
    {
        ProgramDirectory program(top + "/bin/");
        EXPECT_EQ(findMusicPath("d1"), top + "/data/music/d1.mp3");
    }
    {
        // Set but empty: no program directory, only the working directory counts.
        ProgramDirectory program("");
        EXPECT_EQ(platformProgramDirectory(), "");
        EXPECT_EQ(findDataDir(), "data");
        EXPECT_EQ(findMusicDir(), "data/music/");
        EXPECT_EQ(findMusicPath("d1"), "");
    }
    {
        // Unset, as in a player's game: SDL's answer.
        ProgramDirectory program(nullptr);
        char* base = SDL_GetBasePath();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(platformProgramDirectory(), base);
        SDL_free(base);
    }
}
// The suite runs as the test environment sets it up, outside any test's own
// folder: the data the repository ships must stay out of its reach.
TEST(DataDir, TheSuiteNeverSeesTheShippedData) {
    ASSERT_TRUE(fs::exists(DREVIN_SOURCE_DIR "/data/music/d1.mp3")) << "the check below needs a shipped file";
    EXPECT_EQ(findMusicPath("d1"), "");
    EXPECT_EQ(findMusicPath("ravadi-zi-rovo"), "");
    EXPECT_EQ(findDataDir(), "data");
    EXPECT_EQ(findMusicDir(), "data/music/");
}
