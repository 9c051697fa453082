#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/Sequencer.h"
#include "audio/SongFile.h"
#include "audio/Synth.h"
#include "tests/support/GameCapture.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

// The whole game, started from a working directory that holds only the shipped
// start-up song, writes its output through SDL's disk driver: the capture must
// be that song, sample for sample as the synthesiser renders it on its own.
TEST(StartUpSong, WholeGameCaptureIsLevel1S1) {
    const fs::path binary = DREVIN_BINARY_DIR "/drevin";
    ASSERT_TRUE(fs::exists(binary)) << "build the game first: " << binary;
    testsupport::TempWorkDir dir;
    fs::create_directories("data/music");
    fs::copy_file(DREVIN_SOURCE_DIR "/data/songs/level1_s1.mus", "data/music/level1_s1.mus");

    // About 5 s of the game's output once it is up.
    EXPECT_EQ(testsupport::runGameCapturingAudio(dir.path, 882000), 0);
    std::vector<int16_t> captured;
    ASSERT_TRUE(testsupport::readCapture(dir.path, 16 * 1024 * 1024, captured));

    // The song alone, rendered here in whole 512-frame blocks for about 2 s.
    Song song;
    ASSERT_TRUE(parseMusFile("data/music/level1_s1.mus", song));
    Synth synth;
    synth.loadDefaultInstruments();
    Sequencer sequencer(&synth);
    ScheduledSong next = scheduleSong(song);
    sequencer.begin(next);
    const int frames = 172 * 512;
    std::vector<int16_t> expected(2 * frames);
    for (int f = 0; f < frames; f += 512) {
        sequencer.tick(512);
        synth.render(expected.data() + 2 * f, 512);
    }

    // The device runs before the song starts: line the two up on their first sound.
    const size_t lead = testsupport::firstSound(expected);
    const size_t start = testsupport::firstSound(captured);
    ASSERT_LT(lead, expected.size());
    ASSERT_LT(start, captured.size()) << "the capture is silent";
    ASSERT_GE(start, lead);
    ASSERT_LE(start - lead + expected.size(), captured.size()) << "the capture ends inside the song's first 2 s";
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), captured.begin() + static_cast<std::ptrdiff_t>(start - lead)))
        << "the capture is level1_s1";
    EXPECT_GT(*std::max_element(expected.begin(), expected.end()), 4000) << "and the song is heard";
}
