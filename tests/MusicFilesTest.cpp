/*
 * Checks how music files are located. findMusicPath looks under data/music in the working
 * directory and up to seven parents, probeMusicFile checks one prefix, and findMusicDir picks the
 * music folder by what data holds. Each case runs in its own TempWorkDir, so files written
 * relative to the working directory do not carry over between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/MusicFiles.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::TempWorkDir;
using testsupport::writeFile;

namespace {

// Makes `depth` nested directories under the working directory and enters them.
void enterNested(int depth) {
    fs::path p = fs::current_path();
    // The directories are named n0, n1 and so on, so at depth 7 the file sits seven levels above
    // and can be reached only through seven ../ steps.
    for (int i = 0; i < depth; ++i) p /= "n" + std::to_string(i);
    fs::create_directories(p);
    fs::current_path(p);
}

}  // namespace

TEST(MusicFiles, SearchFindsAFileSevenLevelsUpButNotEight) {
    // A name no directory above the temporary one will hold.
    const std::string name = "drevin-search-probe-7f3a";
    for (int depth : {0, 1, 7, 8}) {
        TempWorkDir dir;
        writeFile("data/music/" + name + ".mp3", "x");
        enterNested(depth);
        const std::string found = findMusicPath(name);
        // Depth 7 is the deepest that still finds the file, and the result is relative: seven ../
        // followed by data/music/.
        if (depth <= 7) {
            std::string expected;
            for (int i = 0; i < depth; ++i) expected += "../";
            EXPECT_EQ(found, expected + "data/music/" + name + ".mp3") << depth;
        } else {
            EXPECT_EQ(found, "") << depth;
        }
    }
}

TEST(MusicFiles, NameEndingInMp3IsTriedUnchangedAfterTheAppendedOne) {
    TempWorkDir dir;
    writeFile("data/music/theme.mp3", "x");
    // With only theme.mp3 present the unchanged name is the fallback; once theme.mp3.mp3 exists,
    // the appended form wins.
    EXPECT_EQ(findMusicPath("theme.mp3"), "data/music/theme.mp3");
    writeFile("data/music/theme.mp3.mp3", "x");
    EXPECT_EQ(findMusicPath("theme.mp3"), "data/music/theme.mp3.mp3");
    // Too short to carry the extension itself, and the wrong case is not it.
    writeFile("data/music/.mp3", "x");
    writeFile("data/music/tune.MP3", "x");
    EXPECT_FALSE(probeMusicFile("", ".mp3").found);
    EXPECT_FALSE(probeMusicFile("", "tune.MP3").found);
}

TEST(MusicFiles, ProbeUsesItsPrefixAndSkipsDirectories) {
    TempWorkDir dir;
    writeFile("deep/data/music/a.mp3", "x");
    fs::create_directories("data/music/b.mp3");
    MusicProbe probe = probeMusicFile("deep/", "a");
    EXPECT_TRUE(probe.found);
    EXPECT_EQ(probe.path, "deep/data/music/a.mp3");
    // Without the deep/ prefix a.mp3 is not found, and b.mp3 fails because it is a directory.
    EXPECT_FALSE(probeMusicFile("", "a").found);
    EXPECT_FALSE(probeMusicFile("", "b").found);
}

TEST(MusicFiles, MusicDirIsTheLocalOneWhenItHoldsSongsOrStages) {
    {
        TempWorkDir dir;
        writeFile("data/music/level1_s1.mus", "# song\n");
        // Either a .mus file in data/music or a .dat file in data is enough for the local folder
        // to be chosen.
        EXPECT_EQ(findMusicDir(), "data/music/");
        EXPECT_TRUE(dirHasMusFiles("data/music"));
        EXPECT_FALSE(dirHasDatFiles("data"));
    }
    {
        TempWorkDir dir;
        writeFile("data/1-1.dat", "# stage\n");
        EXPECT_EQ(findMusicDir(), "data/music/");
        EXPECT_TRUE(dirHasDatFiles("data"));
        EXPECT_FALSE(dirHasMusFiles("data/music"));
    }
}

TEST(MusicFiles, MusicDirAlwaysEndsInASlash) {
    TempWorkDir dir;
    const std::string found = findMusicDir();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back(), '/');
    EXPECT_FALSE(dirHasMusFiles("no/such/dir"));
    EXPECT_FALSE(dirHasDatFiles("no/such/dir"));
}
