#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/AudioTestSounds.h"
#include "tests/support/GameCapture.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

// The whole game, started from a working directory that holds only a splash
// sound, writes its real output through SDL's disk driver; the splash MP3
// must be heard in that capture.
TEST(AudioCapture, SplashSoundIsHeardInTheGamesOutput) {
    const fs::path binary = DREVIN_BINARY_DIR "/drevin";
    ASSERT_TRUE(fs::exists(binary)) << "build the game first: " << binary;
    testsupport::TempWorkDir dir;
    ASSERT_TRUE(audiotest::makeSounds(dir.path / "made", "tone44k_stereo"));
    fs::create_directories("data/music");
    fs::copy_file(dir.path / "made" / "tone44k_stereo.mp3", "data/music/ravadi-zi-rovo.mp3");
    // A silent start-up song keeps the synthesiser out of the measurement.
    testsupport::writeFile("data/music/level1_s1.mus", "# silent\n");

    // Once the game has started its splash sound, 2.5 s more of its output.
    EXPECT_EQ(testsupport::runGameCapturingAudio(dir.path, 441000), 0);
    std::vector<int16_t> pcm;  // the first 95 s of sound at most
    ASSERT_TRUE(testsupport::readCapture(dir.path, 8 * 1024 * 1024, pcm));
    ASSERT_GT(pcm.size(), 2u * 44100);

    // The log line that follows the splash sound's start.
    std::ifstream log(dir.path / "game.log");
    const std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("Audio: OK (44100Hz)"), std::string::npos) << logText;

    // The tone is 1 s at half scale (440 Hz left, 660 Hz right); nothing else sounds.
    size_t loud = 0;
    size_t first = pcm.size();
    for (size_t i = 0; i < pcm.size(); ++i) {
        if (std::abs(pcm[i]) > 1000) {
            ++loud;
            first = std::min(first, i);
        }
    }
    EXPECT_GT(loud, 80000u);
    EXPECT_LT(loud, 88201u);
    EXPECT_NEAR(audiotest::peakOf(pcm), 16384, 800);
    const size_t start = first / 2 + 4410;
    EXPECT_NEAR(audiotest::toneFrequency(pcm, 0, start, start + 22050), 440.0, 4.0);
    EXPECT_NEAR(audiotest::toneFrequency(pcm, 1, start, start + 22050), 660.0, 4.0);
}
