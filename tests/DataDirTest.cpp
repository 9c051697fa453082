#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/DataDir.h"
#include "core/StageFile.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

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
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    const std::string programDir(base);
    SDL_free(base);
    // The file is passed over and the search goes on from the program's directory.
    EXPECT_EQ(findDataDir(), findDataDirFrom(programDir));
}
