/*
 * Exercises AudioSystem's music streams without an audio device by reading its public fields. It
 * covers loading and loop points, failed loads, stage and title fallbacks, pause and stop, and
 * volume ramps advanced through mixBlock. MusicDir builds the test sounds in dir/made for each
 * test and copies them into data/music under the names that test needs, so lookups by name see
 * only those files.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioSystem.h"
#include "audio/Mp3Decoder.h"
#include "tests/AudioTestSounds.h"
#include "tests/support/Headless.h"

using testsupport::TempWorkDir;

namespace {

// A working directory whose data/music holds the named test sounds under new names.
class MusicDir : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audiotest::makeSounds(dir.path / "made", "tone44k_stereo short random")); }
    void install(const std::string& made, const std::string& as) {
        std::filesystem::create_directories("data/music");
        // copy_file with default options fails when the target exists, so each name can be
        // installed only once per test.
        std::filesystem::copy_file(dir.path / "made" / (made + ".mp3"), "data/music/" + as + ".mp3");
    }
    static std::vector<int16_t> decoded(const std::string& path) {
        std::vector<int16_t> pcm;
        EXPECT_TRUE(loadMp3(path, pcm));
        return pcm;
    }

    TempWorkDir dir;
};

}  // namespace

TEST_F(MusicDir, WithoutDeviceStreamsStillUpdateTheirFields) {
    install("tone44k_stereo", "song");
    AudioSystem audio;
    ASSERT_TRUE(audio.playMusicLoop("data/music/song.mp3"));
    EXPECT_EQ(audio.musicPcm.size(), 2u * 44100);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicLoopStart, 0);

    ASSERT_TRUE(audio.playMusicOnce("data/music/song.mp3"));
    EXPECT_EQ(audio.musicLoopStart, -1);

    // Loop points: 15 s is past this 1 s file, so the whole file loops.
    ASSERT_TRUE(audio.playMusicLoopFrom("data/music/song.mp3", 15.0f));
    EXPECT_EQ(audio.musicLoopStart, 0);
    ASSERT_TRUE(audio.playMusicLoopFrom("data/music/song.mp3", 0.5f));
    // The loop start counts interleaved samples: 0.5 s at 44,100 Hz in stereo is 0.5 * 44100 * 2 =
    // 44100.
    EXPECT_EQ(audio.musicLoopStart, 44100);
    ASSERT_TRUE(audio.playMusicLoopFrom("data/music/song.mp3", -2.0f));
    // A negative start is clamped to the beginning, like a start past the end.
    EXPECT_EQ(audio.musicLoopStart, 0);
}

TEST_F(MusicDir, BrokenFileLeavesTheCurrentStreamPlaying) {
    install("tone44k_stereo", "song");
    install("random", "noise");
    AudioSystem audio;
    ASSERT_TRUE(audio.playMusicLoopFrom("data/music/song.mp3", 0.5f));
    audio.musicPos = 1234;
    audio.musicVolume = 0.25f;
    const std::vector<int16_t> before = audio.musicPcm;
    EXPECT_FALSE(audio.playMusicOnce("data/music/noise.mp3"));
    EXPECT_FALSE(audio.playMusicLoop("data/music/missing.mp3"));
    EXPECT_FALSE(audio.playMusicLoopFrom("data/music/noise.mp3", 1.0f));
    // Each failed call, whether the file is undecodable or missing, leaves the samples, position,
    // loop start and volume as they were.
    EXPECT_EQ(audio.musicPcm, before);
    EXPECT_EQ(audio.musicPos, 1234);
    EXPECT_EQ(audio.musicLoopStart, 44100);
    EXPECT_EQ(audio.musicVolume, 0.25f);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(MusicDir, StageMusicFallsBackToTheStageNumber) {
    install("tone44k_stereo", "stage3");
    install("short", "1-3");
    AudioSystem audio;
    audio.playStageMusic(2, "1-3");
    EXPECT_EQ(audio.musicPcm, decoded("data/music/1-3.mp3"));
    audio.playStageMusic(2, "missing");
    // Stage index 2 falls back to stage3, so the fallback name uses the index plus one.
    EXPECT_EQ(audio.musicPcm, decoded("data/music/stage3.mp3"));
    EXPECT_EQ(audio.musicLoopStart, 0);  // 15 s lies past the end
    // Neither the custom name nor stage5: the current music goes on.
    audio.playStageMusic(4, "missing");
    EXPECT_EQ(audio.musicPcm, decoded("data/music/stage3.mp3"));
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(MusicDir, TitleMusicTakesTheFirstNameFoundElseStops) {
    AudioSystem audio;
    install("short", "splash");
    ASSERT_TRUE(audio.playMusicOnce("data/music/splash.mp3"));
    audio.playTitleMusic();
    // When no title file is found, the current music stops rather than going on.
    EXPECT_FALSE(audio.isMusicPlaying());

    install("tone44k_stereo", "Drevin-title");
    install("short", "drevin-title");
    audio.playTitleMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Of the two installed names, the lowercase one is the one decoded.
    EXPECT_EQ(audio.musicPcm, decoded("data/music/drevin-title.mp3"));
    EXPECT_EQ(audio.musicLoopStart, 0);
}

TEST_F(MusicDir, PauseResumeAndStopAll) {
    install("tone44k_stereo", "song");
    AudioSystem audio;
    audio.pauseMusic();  // nothing plays: nothing to resume later
    // Pausing when nothing plays sets no paused flag, so a later resume has nothing to restart.
    EXPECT_FALSE(audio.musicPaused);
    ASSERT_TRUE(audio.playMusicLoop("data/music/song.mp3"));
    audio.musicPos = 5000;
    audio.musicVolume = 0.25f;
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.musicPaused);
    audio.musicPos = 9;
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // Resume restores the position saved at pause, not the value written meanwhile, and sets full
    // volume rather than the 0.25 in use before.
    EXPECT_EQ(audio.musicPos, 5000);
    EXPECT_EQ(audio.musicVolume, 1.0f);

    // A stop forgets a paused stream: resuming afterwards stays silent.
    audio.pauseMusic();
    audio.stopAll();
    EXPECT_FALSE(audio.musicPaused);
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(MusicDir, RampWhileIdleSetsTheVolumeAndWhileFadingCancelsTheFade) {
    install("tone44k_stereo", "song");
    AudioSystem audio;
    audio.musicVolume = 0.3f;
    audio.rampMusicVolume(1.0f, 0.0f);
    EXPECT_EQ(audio.musicVolume, 1.0f);
    EXPECT_FALSE(audio.musicRamping);

    ASSERT_TRUE(audio.playMusicLoop("data/music/song.mp3"));
    audio.fadeOutAll(0.8f);
    EXPECT_TRUE(audio.musicFadingOut);
    // The fade moves the volume by 1/(0.8 * 44100), about 0.0000283, per step.
    EXPECT_FLOAT_EQ(audio.musicStep, 1.0f / (0.8f * 44100.0f));
    EXPECT_TRUE(audio.sequencer.fading);
    EXPECT_EQ(audio.sequencer.fadeTarget, 0.0f);
    audio.musicVolume = 0.5f;
    // A zero-length ramp during a fade drops the fade at once; the volume itself reaches 1.0 only
    // at the next mixBlock.
    audio.rampMusicVolume(1.0f, 0.0f);
    EXPECT_FALSE(audio.musicFadingOut);
    std::vector<int16_t> out(4);
    audio.mixBlock(out.data(), 2);
    EXPECT_EQ(audio.musicVolume, 1.0f);
    EXPECT_FALSE(audio.musicRamping);
}

TEST_F(MusicDir, DemonDuckTakesHalfItsSecondsOfSound) {
    install("tone44k_stereo", "song");
    AudioSystem audio;
    ASSERT_TRUE(audio.playMusicLoop("data/music/song.mp3"));
    audio.rampMusicVolume(0.25f, 4.0f);
    // The step moves twice a frame: 4 s asked for is 2 s of sound (float sums
    // drift a little, so look at 1.9 s and 2.1 s).
    std::vector<int16_t> out(2 * 441);
    // 190 blocks of 441 frames are 83,790 frames, or 1.9 s; at two steps a frame the ramp needs
    // 88,200 frames, which is 200 blocks.
    for (int block = 0; block < 190; ++block) audio.mixBlock(out.data(), 441);
    EXPECT_TRUE(audio.musicRamping);
    EXPECT_GT(audio.musicVolume, 0.25f);
    // 20 more blocks reach 2.1 s, past the 200 blocks the ramp needs.
    for (int block = 0; block < 20; ++block) audio.mixBlock(out.data(), 441);
    EXPECT_FALSE(audio.musicRamping);
    EXPECT_EQ(audio.musicVolume, 0.25f);
}
