#include <gtest/gtest.h>

#include <filesystem>

#include "audio/AudioSystem.h"
#include "tests/AudioTestSounds.h"
#include "tests/support/Headless.h"

// Every game-thread audio operation, over and over, while the dummy driver's
// thread runs the mix callback. Built with -DDREVIN_TSAN=ON this is the race
// check; in any build it must neither crash nor stall.
TEST(AudioThreads, GameThreadOperationsAgainstTheRunningCallback) {
    testsupport::TempWorkDir dir;
    ASSERT_TRUE(audiotest::makeSounds(dir.path / "data/music", "short tone22k_mono random"));
    namespace fs = std::filesystem;
    fs::rename("data/music/short.mp3", "data/music/d3.mp3");
    fs::rename("data/music/tone22k_mono.mp3", "data/music/stage1.mp3");
    fs::copy_file("data/music/d3.mp3", "data/music/d4.mp3");

    AudioSystem audio;
    ASSERT_TRUE(audio.init());
    // A fixed count of rounds, however fast the machine: the short pauses
    // only let the callback run between the operations.
    constexpr int kRounds = 8;
    bool heardMusic = false;
    for (int round = 0; round < kRounds; ++round) {
        audio.playStageMusic(0, "");
        audio.rampMusicVolume(0.25f, 0.2f);
        audio.playDemonSoundChain("data/music/d3.mp3", "data/music/d4.mp3");
        audio.playShardChime();
        SDL_Delay(15);
        heardMusic = heardMusic || audio.isMusicPlaying();
        audio.pauseMusic();
        audio.resumeMusic();
        audio.playDemonSound("data/music/d4.mp3", true);
        audio.playStageClearJingle();
        audio.setSynthVolume(0.6f);
        audio.fadeOutSynth();
        SDL_Delay(10);
        audio.fadeOutAll(0.05f);
        audio.playMusicOnce("data/music/random.mp3");  // fails: the stream stays
        SDL_Delay(10);
        audio.stopDemonSound();
        audio.stopAll();
        audio.playTitleMusic();  // none here: stops the stream
    }
    audio.shutdown();
    EXPECT_TRUE(heardMusic);
    EXPECT_FALSE(audio.deviceOpen);
}
