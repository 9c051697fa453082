#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "audio/Mp3Decoder.h"
#include "tests/support/GameCapture.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

namespace {

// Where `piece` plays in `capture`, lined up on their first sounds from `from` on.
size_t placeOf(const std::vector<int16_t>& capture, const std::vector<int16_t>& piece, size_t from) {
    const size_t lead = testsupport::firstSound(piece);
    const size_t at = testsupport::firstSound(capture, from);
    return at >= lead ? at - lead : capture.size();
}

}  // namespace

// A fresh clone heard: the game built in the clone and started from
// anywhere finds the shipped music; its output through SDL's disk driver
// is the splash sound, sample for sample, and then the title music.
TEST(StartUpMusic, SplashSoundThenTitleMusicAreHeard) {
    const fs::path binary = DREVIN_BINARY_DIR "/drevin";
    ASSERT_TRUE(fs::exists(binary)) << "build the game first: " << binary;
    testsupport::TempWorkDir dir;
    testsupport::ProgramDirectory program(DREVIN_SOURCE_DIR "/build/");
    std::vector<int16_t> splash, title;
    ASSERT_TRUE(loadMp3(DREVIN_SOURCE_DIR "/data/music/ravadi-zi-rovo.mp3", splash));
    ASSERT_TRUE(loadMp3(DREVIN_SOURCE_DIR "/data/music/Drevin-title.mp3", title));

    // About twice real time, 12 s of sound from the device's start: the
    // splash (4 s) and the title music that follows once the game notices.
    EXPECT_EQ(testsupport::runGameCapturingAudio(dir.path, 12 * 176400, 5), 0);
    std::vector<int16_t> captured;
    ASSERT_TRUE(testsupport::readCapture(dir.path, 32 * 1024 * 1024, captured));

    const size_t splashAt = placeOf(captured, splash, 0);
    ASSERT_LE(splashAt + splash.size(), captured.size()) << "the capture holds the whole splash sound";
    EXPECT_TRUE(std::equal(splash.begin(), splash.end(), captured.begin() + static_cast<std::ptrdiff_t>(splashAt)))
        << "the splash sound, nothing else";

    const size_t titleAt = placeOf(captured, title, splashAt + splash.size());
    const size_t heard = std::min<size_t>(3 * 88200, title.size());
    ASSERT_LE(titleAt + heard, captured.size()) << "the title music follows within the capture";
    EXPECT_TRUE(std::equal(title.begin(), title.begin() + static_cast<std::ptrdiff_t>(heard),
                           captured.begin() + static_cast<std::ptrdiff_t>(titleAt)))
        << "then the title music's first 3 s";
}
